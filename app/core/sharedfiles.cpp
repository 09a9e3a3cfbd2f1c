/*
 * Keeps the application's small state in files: the sign-in token, two on/off switches and the
 * notification messages. Loading copies file content into the Link and Fungsi singletons, and
 * saving takes it from the caller or from Link. Reads and writes go through LocalFiles with links
 * refused. tkload() belongs before tksimpan(), because it decides whether the store file may be
 * overwritten. The name checks tell the start-up cleaning which files it may touch in each folder.
 */
#include "core/sharedfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

#include "core/fungsi.h"
#include "core/link.h"
#include "core/log.h"
#include "platform/platformservices.h"

SharedFiles::SharedFiles()
    : m_files(PlatformServices::instance().get<PathService>())
{
}

SharedFiles::SharedFiles(const LocalFiles &files)
    : m_files(files)
{
}

bool SharedFiles::tokenWrite(const QString &token) const
{
    return LocalFiles::write(m_files.documentPath(kTokenFile), token.toUtf8(), LocalFiles::Access::OwnerOnly,
                             LocalFiles::Links::Refuse);
}

// nullopt means the read failed; a token emptied at sign-out is an empty string instead.
std::optional<QString> SharedFiles::readToken() const
{
    const auto content = LocalFiles::read(m_files.documentPath(kTokenFile), LocalFiles::kMaxSmallFile, LocalFiles::Links::Refuse);
    if (!content)
        return std::nullopt;
    return QString::fromUtf8(*content);
}

QString SharedFiles::tokenContent() const
{
    const auto token = readToken();
    if (!token) {
        // Only ever cleared here: a later successful read does not set it back.
        Link::instance().setMakai(false);
        return {};
    }
    return *token;
}

bool SharedFiles::switchIsOn(const std::optional<QByteArray> &content)
{
    // A missing or unreadable file counts as on, and so does "y" followed by a line break, since
    // the comparison is exact.
    return !(content && *content == "y");
}

void SharedFiles::ambilanimasisplash() const
{
    Fungsi::instance().setAktifanimasisplash(switchIsOn(LocalFiles::read(m_files.documentPath(kSplashFile), LocalFiles::kMaxSmallFile, LocalFiles::Links::Refuse)));
}

bool SharedFiles::aturanimasisplash(bool on) const
{
    // Off is stored as "y" and on as empty content. Writing first keeps the value in memory in
    // step with the file.
    if (!LocalFiles::write(m_files.documentPath(kSplashFile), on ? QByteArray() : QByteArray("y"), LocalFiles::Access::Normal,
                           LocalFiles::Links::Refuse))
        return false;
    Fungsi::instance().setAktifanimasisplash(on);
    return true;
}

void SharedFiles::ambilnotif() const
{
    Fungsi::instance().setAktifnotif(switchIsOn(LocalFiles::read(m_files.documentPath(kNotifFile), LocalFiles::kMaxSmallFile, LocalFiles::Links::Refuse)));
}

bool SharedFiles::milikAplikasi(const QString &name)
{
    return name == kTokenFile || name == kSplashFile || name == kNotifFile || name == kStoreFile;
}

namespace {
// The store file exists but could not be read (too large, or an I/O error):
// it is kept as it is rather than replaced by a store of the new messages.
std::atomic<bool> storeTertahan{false};
} // namespace

bool SharedFiles::namaDokumen(const QString &name)
{
    // The application's own files, kept books, and notification pictures
    // (named by a plain identifier).
    static const QRegularExpression buku(QStringLiteral(R"(^e-book-[A-Za-z0-9_-]+\.pdf$)"));
    return milikAplikasi(name) || buku.match(name).hasMatch() || LocalFiles::namaPolos(name);
}

bool SharedFiles::namaSementara(const QString &name)
{
    // Time files and listening audio.
    static const QRegularExpression sementara(QStringLiteral(R"(^(waktu_[A-Za-z0-9_-]+|suara_[0-9]+\.mp3)$)"));
    return sementara.match(name).hasMatch() || namaSalinan(name);
}

bool SharedFiles::namaSalinan(const QString &name)
{
    // The prefix has 7 characters and the suffix 4, hence 11: "e-book-42.pdf" has 13, so mid(7, 2)
    // gives "42". The two cannot overlap, so the length is never negative.
    return name.startsWith(u"e-book-") && name.endsWith(u".pdf")
        && LocalFiles::namaPolos(name.mid(7, name.size() - 11));
}

void SharedFiles::hapusSisaTulisan() const
{
    // The folders, as the path service names them; none when it names none.
    const auto folder = [](const QString &path) { return path.isEmpty() ? QString() : QFileInfo(path).path(); };
    // The token's name only serves to obtain a path whose folder is taken. The paths are worked
    // out before the task starts, so it does not need this object to live on.
    const QString dokumen = folder(m_files.documentPath(kTokenFile));
    const QString sementara = folder(m_files.temporaryPath(kTokenFile));
    const QString cache = folder(m_files.cachePath(kTokenFile));
    (void)QtConcurrent::run([dokumen, sementara, cache] {
        const int n = LocalFiles::hapusSisaTulisan(dokumen, namaDokumen)
                      + LocalFiles::hapusSisaTulisan(sementara, namaSementara)
                      + LocalFiles::hapusSisaTulisan(cache, namaSalinan);
        if (n > 0)
            qCDebug(lcCore) << "start-up: removed" << n << "temporaries of writes that never ended";
        int salinan = 0;
        // The documents folder is left out on purpose: kept books there bear the same kind of name
        // and would be deleted.
        for (const QString &dir : {sementara, cache}) {
            // QDir with an empty path means the working directory, which must not be searched.
            if (dir.isEmpty())
                continue;
            for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (namaSalinan(name) && LocalFiles::remove(dir + u'/' + name))
                    ++salinan;
            }
        }
        if (salinan > 0)
            qCDebug(lcCore) << "start-up: removed" << salinan << "book copies no reader holds";
    });
}

// The hold is shared by every SharedFiles object and decided anew at each load. Content that was
// read but is no JSON array leaves Link unchanged and sets no hold, so the next save replaces it.
void SharedFiles::tkload() const
{
    const QString path = m_files.documentPath(kStoreFile);
    const auto content = LocalFiles::read(path, kMaxStore, LocalFiles::Links::Refuse);
    // Unreadable but there: kept, unless it is a link, which the next write replaces.
    storeTertahan = !content && LocalFiles::exists(path) && !QFileInfo(path).isSymLink();
    if (!content)
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(*content);
    if (doc.isArray())
        Link::instance().setNotifikasi(doc.array().toVariantList());
}

bool SharedFiles::tksimpan() const
{
    if (storeTertahan) {
        qCDebug(lcNotify) << "notification store: the file could not be read, so it is not overwritten";
        return false;
    }
    QVariantList messages = Link::instance().notifikasi();
    QList<qint64> sizes;
    // Two bytes for the brackets, then one per message for a comma. Messages of 10 and 20 bytes
    // count as 2 + 11 + 21 = 34, one more than is written, so the estimate errs on the high side.
    qint64 total = 2;
    for (const QVariant &m : std::as_const(messages)) {
        sizes << QJsonDocument(QJsonObject::fromVariantMap(m.toMap())).toJson(QJsonDocument::Compact).size() + 1;
        total += sizes.constLast();
    }
    qsizetype oldest = 0;
    // Drops from the front until both limits hold: 503 short messages lose 3. A single message
    // above the byte limit is dropped as well, leaving an empty list.
    while (oldest < messages.size() && (messages.size() - oldest > kStoreEntries || total > kStoreBytes))
        total -= sizes.at(oldest++);
    if (oldest > 0) {
        qCDebug(lcNotify) << "notification store: the oldest" << oldest << "messages make room for new ones";
        messages.erase(messages.begin(), messages.begin() + oldest);
        // Link gets the shortened list before the write, so it stays shortened even when the write
        // fails.
        Link::instance().setNotifikasi(messages);
    }
    const QJsonArray list = QJsonArray::fromVariantList(messages);
    // Payment texts: for this account's eyes only.
    return LocalFiles::write(m_files.documentPath(kStoreFile), QJsonDocument(list).toJson(QJsonDocument::Compact),
                             LocalFiles::Access::OwnerOnly, LocalFiles::Links::Refuse);
}
