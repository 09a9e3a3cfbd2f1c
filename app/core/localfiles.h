#pragma once
// The one place that forms local file paths and reads or writes files.
// Files are read and written whole; a write replaces the file atomically, so
// a crash leaves either the old content or the new one, never a mix.

#include "appexport.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class PathService;
class QObject;

class APP_EXPORT LocalFiles {
public:
    enum class Access { Normal, OwnerOnly };
    // Refuse: a file that is a symbolic link is not read (as if missing),
    // and a write replaces the link itself, never the file it points to.
    enum class Links { Follow, Refuse };

    // Small settings and token files are never larger than this; anything
    // bigger is treated as unreadable rather than loaded into memory.
    static constexpr qint64 kMaxSmallFile = 64 * 1024;

    explicit LocalFiles(PathService *paths);

    // Letters, digits, "-" and "_" only, at most 64: the only identifiers
    // from outside that may become part of a file name.
    static bool namaPolos(const QString &id);

    // "" when the directory cannot be determined.
    QString documentPath(const QString &name) const;
    QString temporaryPath(const QString &name) const;
    QString cachePath(const QString &name) const;

    // nullopt when missing, unreadable, a directory or larger than maxSize.
    static std::optional<QByteArray> read(const QString &path, qint64 maxSize = kMaxSmallFile,
                                          Links links = Links::Follow);
    // False when any of it failed (the old content then stays whole); the
    // failure reaches the log, and a full disk the candidate, once a run.
    static bool write(const QString &path, const QByteArray &content, Access access = Access::Normal,
                      Links links = Links::Follow);
    // The disk that holds `path` has no room for `size` more bytes.
    static bool noRoomFor(const QString &path, qint64 size);
    // write() on a thread for files, away from the window (a book of a
    // hundred megabytes takes seconds to write and commit). `done` then runs
    // on the application's thread with the outcome, unless `context` has gone
    // by then; the file is written all the same. Writes run one at a time, in
    // the order asked, and the program waits for them at exit.
    static void writeInBackground(const QString &path, const QByteArray &content, Access access, QObject *context,
                                  std::function<void(bool ok)> done);
    static bool exists(const QString &path);
    // The size of a file in bytes; -1 when it is missing or not a file.
    static qint64 ukuran(const QString &path);
    static bool remove(const QString &path);
    // `dir`, made if missing, as a folder of this account's own that nobody
    // else may enter (0700); "" when it cannot be made so (a link, or a
    // folder that belongs to another account).
    static QString folderPribadi(const QString &dir);

    // A write killed before it ended leaves its temporary beside the file,
    // named "<name>.XXXXXX". Removes those in `dir` whose <name> `ours`
    // accepts and that are older than a minute (another instance's write may
    // still be on its way); returns how many went.
    static int hapusSisaTulisan(const QString &dir, const std::function<bool(const QString &name)> &ours);

private:
    PathService *m_paths;
};
