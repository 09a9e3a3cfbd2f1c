// Writes the client's local files again and again through the client's own
// code, until killed; or checks what a kill left behind.
//   crashwriter write DIR    token, notification store, a countdown time file
//                            and a 256 KB book, version after version
//   crashwriter check DIR    exit 0 when every file is absent or one whole
//                            version, and the start-up readers accept them
// Every version's content can be rebuilt from its number, so "whole" means
// exactly equal to some version.

#include "core/link.h"
#include "core/localfiles.h"
#include "core/sharedfiles.h"
#include "exam/berkasujian.h"
#include "platform/platformservices.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QVariantMap>
#include <cstdio>

namespace {
class DirPaths : public PathService {
public:
    QString dir;
    QString documentsDirectory() const override { return dir; }
    QString temporaryDirectory() const override { return dir; }
};

QString token(qint64 n)
{
    return QStringLiteral("t%1-").arg(n)
        + QString::fromLatin1(QCryptographicHash::hash(QByteArray::number(n), QCryptographicHash::Sha1).toHex());
}

QVariantList store(qint64 n)
{
    QVariantList list;
    for (qint64 i = 0; i < 1 + n % 40; ++i)
        list << QVariantMap{{QStringLiteral("id"), QString::number(n)},
                            {QStringLiteral("judul"), QStringLiteral("Pembayaran %1").arg(i)},
                            {QStringLiteral("isi"), QString(200, QChar(u'a' + int(i % 26)))}};
    return list;
}

QByteArray buku(qint64 n)
{
    QByteArray head = "%PDF-" + QByteArray::number(n) + "\n";
    QByteArray body(256 * 1024, char('A' + n % 26));
    return head + body;
}

int fail(const char *what)
{
    std::fprintf(stderr, "crashwriter: %s\n", what);
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return fail("usage: crashwriter write|check DIR");
    DirPaths paths;
    paths.dir = QString::fromLocal8Bit(argv[2]);
    PlatformServices::instance().add<PathService>(&paths);
    const SharedFiles files;
    const QString waktu = BerkasUjian::waktuSeksi(QStringLiteral("21"), 1);
    const QString bukuPath = LocalFiles(&paths).documentPath(QStringLiteral("e-book-3.pdf"));

    if (qstrcmp(argv[1], "write") == 0) {
        for (qint64 n = 1;; ++n) {
            files.tokenWrite(token(n));
            Link::instance().setNotifikasi(store(n));
            files.tksimpan();
            BerkasUjian::tulis(waktu, QByteArray::number(100000 - n));
            LocalFiles::write(bukuPath, buku(n));
        }
    }

    // What start-up reads: the token and the notification store.
    if (LocalFiles::exists(files.documentPath(SharedFiles::kTokenFile))) {
        const auto t = files.readToken();
        if (!t)
            return fail("token unreadable");
        const qint64 n = t->mid(1, t->indexOf(u'-') - 1).toLongLong();
        if (n < 1 || *t != token(n))
            return fail("token not a whole version");
    }
    if (LocalFiles::exists(files.documentPath(SharedFiles::kStoreFile))) {
        Link::instance().setNotifikasi({});
        files.tkload();
        const QVariantList list = Link::instance().notifikasi();
        const qint64 n = list.value(0).toMap().value(QStringLiteral("id")).toLongLong();
        if (list.isEmpty() || list != store(n))
            return fail("notification store not a whole version");
    }
    if (const auto content = LocalFiles::read(waktu)) {
        bool ok = false;
        content->toLongLong(&ok);
        if (!ok)
            return fail("time file not a whole number");
    } else if (LocalFiles::exists(waktu)) {
        return fail("time file unreadable");
    }
    if (LocalFiles::exists(bukuPath)) {
        const auto content = LocalFiles::read(bukuPath, 1024 * 1024);
        if (!content)
            return fail("book unreadable");
        const qint64 n = content->mid(5, content->indexOf('\n') - 5).toLongLong();
        if (n < 1 || *content != buku(n))
            return fail("book not a whole version");
    }
    return 0;
}
