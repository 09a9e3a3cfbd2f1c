#include "core/localfiles.h"

#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QRegularExpression>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>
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

std::optional<QByteArray> LocalFiles::read(const QString &path, qint64 maxSize)
{
    if (path.isEmpty())
        return std::nullopt;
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

bool LocalFiles::write(const QString &path, const QByteArray &content, Access access)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The permissions are set on the temporary file before any byte is
    // written, so the content is never readable by others, not even briefly.
    if (access == Access::OwnerOnly
        && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
