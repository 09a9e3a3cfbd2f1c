/*
 * Copies the program's log messages into a file for the current run by taking the place of Qt's
 * message handler, and hands them on to the handler that was installed before. Starting a run
 * creates the file, removes the oldest ones and only then installs the handler; stopping puts the
 * earlier handler back before the file is closed. One mutex guards the file pointer and its
 * counters, because messages may come from several threads.
 */
#include "core/catatanjalan.h"

#include "core/localfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <memory>
#include <mutex>

namespace {

std::mutex g_kunci;
QFile *g_berkas = nullptr;        // guarded by g_kunci
qint64 g_ditulis = 0;             // guarded by g_kunci
int g_lost = 0;                   // lines the disk took no room for; guarded by g_kunci
QtMessageHandler g_sebelumnya = nullptr;

const char *jenis(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

void tulis(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt's own debug lines, when switched on, would fill the log in a minute
    // and crowd out the program's steps: they go to the error output only.
    const bool ours = context.category && qstrncmp(context.category, "zevanta.", 8) == 0;
    // A debug line from a category such as qt.qml ends here, while a warning from the same
    // category still reaches the file.
    if (type == QtDebugMsg && !ours) {
        if (g_sebelumnya)
            g_sebelumnya(type, context, message);
        return;
    }
    {
        std::lock_guard lock(g_kunci);
        if (g_berkas && g_ditulis < CatatanJalan::kBatas) {
            QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' '
                + jenis(type) + ' ' + (context.category ? context.category : "default") + ": "
                + message.toUtf8() + '\n';
            if (g_ditulis + line.size() >= CatatanJalan::kBatas)
                line = "... the log of this run is full\n";
            if (g_lost > 0)
                line.prepend("... " + QByteArray::number(g_lost) + " lines lost: the log could not be written\n");
            // Unbuffered: what a crash leaves is what support reads.
            const qint64 written = g_berkas->write(line);
            if (written == line.size()) {
                g_ditulis += written;
                g_lost = 0;
            } else if (g_lost++ == 0) {
                // Only the first of a row of failures is reported; a line written whole sets the
                // count back to 0. It goes straight to stderr, since a Qt warning from here would
                // re-enter this handler and wait for the mutex it already holds.
                std::fprintf(stderr, "zevanta: the run log %s cannot be written: %s\n",
                             qPrintable(g_berkas->fileName()), qPrintable(g_berkas->errorString()));
            }
        }
    }
    if (g_sebelumnya)
        g_sebelumnya(type, context, message);
}

} // namespace

QString CatatanJalan::folderBawaan()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is ignored just like an unset one: "state" gives ~/.local/state/zevanta.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zevanta");
}

bool CatatanJalan::mulai(const QString &folder)
{
    // An earlier run has to end first: otherwise tulis would be saved as its own previous handler
    // and call itself without end.
    selesai();
    if (LocalFiles::folderPribadi(folder).isEmpty())
        return false;
    // Named by the time it started, so that names sort as runs do.
    const QString nama = QStringLiteral("zevanta-%1-%2.log")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                             .arg(QCoreApplication::applicationPid());
    auto berkas = std::make_unique<QFile>(folder + u'/' + nama);
    if (!berkas->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)
        || !berkas->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // The oldest runs go; this one counts.
    QStringList runs = QDir(folder).entryList({QStringLiteral("zevanta-*.log")}, QDir::Files, QDir::Name);
    // The new file is already in the list, so five old logs make six names and the first, the
    // oldest, goes.
    while (runs.size() > kDisimpan)
        QFile::remove(folder + u'/' + runs.takeFirst());
    {
        std::lock_guard lock(g_kunci);
        g_berkas = berkas.release();
        g_ditulis = 0;
        g_lost = 0;
    }
    g_sebelumnya = qInstallMessageHandler(tulis);
    return true;
}

void CatatanJalan::selesai()
{
    std::lock_guard lock(g_kunci);
    // With no file open the handler stays untouched, so a second call does nothing.
    if (!g_berkas)
        return;
    qInstallMessageHandler(g_sebelumnya);
    g_sebelumnya = nullptr;
    delete g_berkas;
    g_berkas = nullptr;
}

QString CatatanJalan::berkas()
{
    std::lock_guard lock(g_kunci);
    return g_berkas ? g_berkas->fileName() : QString();
}
