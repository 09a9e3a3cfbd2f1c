#include "core/localfiles.h"

#include "core/feedback.h"
#include "core/log.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QRegularExpression>
#include <QPointer>
#include <QSaveFile>
#include <QStorageInfo>
#include <QThreadPool>
#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace {
QString joined(const QString &dir, const QString &name)
{
    if (dir.isEmpty() || name.isEmpty())
        return {};
    return dir + u'/' + name;
}
} // namespace

bool LocalFiles::namaPolos(const QString &id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    for (const QChar c : id) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
                        || c == u'_';
        if (!ok)
            return false;
    }
    return true;
}

LocalFiles::LocalFiles(PathService *paths)
    : m_paths(paths)
{
}

QString LocalFiles::documentPath(const QString &name) const
{
    return m_paths ? joined(m_paths->documentsDirectory(), name) : QString();
}

QString LocalFiles::temporaryPath(const QString &name) const
{
    return m_paths ? joined(m_paths->temporaryDirectory(), name) : QString();
}

QString LocalFiles::cachePath(const QString &name) const
{
    return m_paths ? joined(m_paths->cacheDirectory(), name) : QString();
}

std::optional<QByteArray> LocalFiles::read(const QString &path, qint64 maxSize, Links links)
{
    if (path.isEmpty())
        return std::nullopt;
    if (links == Links::Refuse && QFileInfo(path).isSymLink()) {
        qCWarning(lcCore).noquote() << "not read, a symbolic link:" << QFileInfo(path).fileName();
        return std::nullopt;
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > maxSize)
        return std::nullopt;
    QByteArray content = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError || content.size() > maxSize)
        return std::nullopt;
    return content;
}

namespace {
const QString kDiskFull = QStringLiteral("Penyimpanan perangkat penuh. Ujian dan waktunya tetap berjalan, tetapi "
                                         "kosongkan sebagian ruang penyimpanan agar data tersimpan.");

// A failed write reaches the run log with the file's name and why; a full
// disk is told to the candidate too, once a run, on the application's thread.
void failed(const QString &path, const QString &reason, qint64 size)
{
    qCWarning(lcCore).noquote() << "write failed:" << QFileInfo(path).fileName() << "-" << reason;
    if (!LocalFiles::noRoomFor(path, size))
        return;
    static std::atomic<bool> told{false};
    if (told.exchange(true))
        return;
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { Feedback::get().noResult(kDiskFull, {}); }, Qt::QueuedConnection);
}
} // namespace

bool LocalFiles::noRoomFor(const QString &path, qint64 size)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    // A file takes at least a block, and its temporary twin one more.
    return storage.isValid() && storage.bytesAvailable() < size + 2 * 4096;
}

bool LocalFiles::write(const QString &path, const QByteArray &content, Access access, Links links)
{
    if (path.isEmpty())
        return false;
    // The link goes, the file it names is left alone.
    if (links == Links::Refuse && QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        failed(path, QStringLiteral("a symbolic link that cannot be removed"), content.size());
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, so a full disk fails the write itself; Qt 6.4's commit()
    // reports success when its own final flush fails, and would replace a
    // good file with an empty one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failed(path, file.errorString(), content.size());
        return false;
    }
    // The permissions are set on the temporary file before any byte is
    // written, so the content is never readable by others, not even briefly.
    if (access == Access::OwnerOnly
        && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        failed(path, file.errorString(), content.size());
        file.cancelWriting();
        return false;
    }
    // Every byte on the disk before the temporary takes the file's place.
    if (file.write(content) != content.size() || ::fsync(file.handle()) != 0 || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
        file.cancelWriting();
        failed(path, reason, content.size());
        return false;
    }
    if (!file.commit() || file.error() != QFileDevice::NoError) {
        failed(path, file.errorString(), content.size());
        return false;
    }
    return true;
}

void LocalFiles::writeInBackground(const QString &path, const QByteArray &content, Access access, QObject *context,
                                   std::function<void(bool)> done)
{
    // One thread, kept for the process's life: its destructor waits for the
    // writes still under way.
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        pool.setObjectName(QStringLiteral("files"));
        return true;
    }();
    Q_UNUSED(once);
    const QPointer<QObject> target(context);
    pool.start([path, content, access, target, done = std::move(done)] {
        const bool ok = write(path, content, access);
        // Checked on the application's thread, where the context lives;
        // none once the application has ended.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [target, done, ok] {
                    if (target)
                        done(ok);
                },
                Qt::QueuedConnection);
    });
}

bool LocalFiles::exists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

qint64 LocalFiles::ukuran(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() ? info.size() : -1;
}

int LocalFiles::hapusSisaTulisan(const QString &dir, const std::function<bool(const QString &name)> &ours)
{
    if (dir.isEmpty())
        return 0;
    static const QRegularExpression sisa(QStringLiteral(R"(^(.+)\.[A-Za-z0-9]{6}$)"));
    const QDateTime sebelum = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &info : entries) {
        const QRegularExpressionMatch m = sisa.match(info.fileName());
        if (m.hasMatch() && ours(m.captured(1)) && info.lastModified().toUTC() < sebelum
            && QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

bool LocalFiles::remove(const QString &path)
{
    return !path.isEmpty() && QFile::remove(path);
}

QString LocalFiles::folderPribadi(const QString &dir)
{
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return {};
    const QFileInfo info(dir);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return {};
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if ((info.permissions() & others)
        && !QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    return info.absoluteFilePath();
}
