// Local files and session values: token file, splash switch, settings, sign-out.

#include "fakeservices.h"
#include "core/appsettings.h"
#include "core/catatanjalan.h"
#include "core/log.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "core/localfiles.h"
#include "ui/navigator.h"
#include "core/session.h"
#include "core/sharedfiles.h"

#include <QDateTime>
#include <QRegularExpression>
#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

#include <sys/stat.h>

namespace {
// Replaces the whole content of the file, which is flushed and closed on return. A failed QVERIFY
// marks the test as failed but leaves only this helper, so the calling test runs on.
void put(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// An unreadable file gives "<missing>" instead of an empty array, so a comparison with
// QByteArray() proves that the file exists and is empty.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The states a small file can be in when it is read. AtLimit and Oversized lie one byte apart, and
// NoDocumentsDir takes away the folder rather than the file.
enum class Setup { Missing, Content, Directory, AtLimit, Oversized, NoDocumentsDir };
} // namespace

// QTest keeps column values as QVariants, so the enum must be a known metatype before addColumn
// and QFETCH can use it. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class TestLocalFiles : public QObject {
    Q_OBJECT

    void prepare(TestPlatform &p, const QString &name, Setup setup, const QByteArray &content)
    {
        // Brings the named documents file into the wanted state before the code under test reads
        // it. content is used for Setup::Content alone; the other states ignore it.
        const QString path = p.paths.documents.filePath(name);
        switch (setup) {
        case Setup::Missing:
            break;
        case Setup::Content:
            put(path, content);
            break;
        case Setup::Directory:
            // A directory under the file's own name exists but cannot be read as a file, which
            // differs from a name that is absent.
            QDir().mkpath(path);
            break;
        case Setup::AtLimit:
            // Exactly kMaxSmallFile bytes must still be read; the Oversized case adds one byte and
            // must be refused.
            put(path, QByteArray(LocalFiles::kMaxSmallFile, 'a'));
            break;
        case Setup::Oversized:
            put(path, QByteArray(LocalFiles::kMaxSmallFile + 1, 'a'));
            break;
        case Setup::NoDocumentsDir:
            p.paths.broken = true;
            break;
        }
    }

private slots:
    // makai tells whether a token file could be read, not whether it held a token: an empty file
    // gives "" with true, while a missing, oversized or unreadable one gives "" with false.
    void tokenContent_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("makai");
        QTest::newRow("missing") << Setup::Missing << QByteArray() << "" << false;
        QTest::newRow("empty") << Setup::Content << QByteArray() << "" << true;
        QTest::newRow("token") << Setup::Content << QByteArray("abc123") << "abc123" << true;
        // A lone line end is a token: the server will answer 401 and sign out.
        QTest::newRow("line end only") << Setup::Content << QByteArray("\n") << "\n" << true;
        // The bytes c3 a9 are one character in UTF-8, so the token has two characters from three
        // bytes.
        QTest::newRow("utf-8") << Setup::Content << QByteArray("t\xc3\xa9") << QStringLiteral("t\u00e9") << true;
        QTest::newRow("directory") << Setup::Directory << QByteArray() << "" << false;
        QTest::newRow("exactly at the size limit") << Setup::AtLimit << QByteArray()
                                                   << QString(LocalFiles::kMaxSmallFile, u'a') << true;
        QTest::newRow("oversized") << Setup::Oversized << QByteArray() << "" << false;
        QTest::newRow("no documents dir") << Setup::NoDocumentsDir << QByteArray() << "" << false;
    }

    void tokenContent()
    {
        QFETCH(Setup, setup);
        QFETCH(QByteArray, content);
        TestPlatform p;
        prepare(p, "token.txt", setup, content);
        QFETCH(QString, token);
        QCOMPARE(SharedFiles().tokenContent(), token);
        // Checked after tokenContent(), because the flag reflects the outcome of that read.
        QTEST(Link::instance().makai(), "makai");
    }

    void tokenWriteIsWholeAndPrivate()
    {
        TestPlatform p;
        const QString path = p.paths.documents.filePath("token.txt");
        // The old content is longer than the new one, so a write over it without truncation would
        // leave a tail behind the new token.
        put(path, "an older, much longer token value");
        // Group and others get read access first; the later check for 0600 then proves that the
        // write itself sets the mode and does not inherit the old one.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);

        QVERIFY(SharedFiles().tokenWrite("new-token"));
        QCOMPARE(contentOf(path), QByteArray("new-token"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // st_mode also carries the file type, so only the nine permission bits are compared.
        QCOMPARE(info.st_mode & 0777, 0600u);
        // Nothing half-written or temporary is left beside it.
        QCOMPARE(QDir(p.paths.documents.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"token.txt"});

        // An empty token empties the file but does not delete it; contentOf would otherwise return
        // "<missing>".
        QVERIFY(SharedFiles().tokenWrite(""));
        QCOMPARE(contentOf(path), QByteArray());
    }

    // token.txt, the switches and the notification store as symbolic links
    // (another account's file, say): nothing is read through them, and a
    // write replaces the link, never the file it names.
    void linksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("token") << "token.txt";
        QTest::newRow("splash switch") << "animasisplash";
        QTest::newRow("notification switch") << "notif";
        QTest::newRow("notification store") << "notifikasi";
    }
    void linksAreNotFollowed()
    {
        QFETCH(QString, name);
        TestPlatform p;
        const QString target = p.paths.temporary.filePath("elsewhere");
        // For the notification store the linked file holds a well-formed entry, so following the
        // link would yield a visible notification rather than a parse failure that looks like an
        // empty list.
        const QByteArray kept = name == u"notifikasi" ? R"([{"id":"PAY-9","keterangan":"bukan milikmu"}])" : "kept-token";
        put(target, kept);
        const QString path = p.paths.documents.filePath(name);
        QVERIFY(QFile::link(target, path));
        SharedFiles files;
        // Each branch reads before it writes: the write puts a plain file in the link's place,
        // after which a read would no longer meet a link.
        if (name == u"token.txt") {
            QVERIFY(!files.readToken());
            QVERIFY(files.tokenWrite("new-token"));
        } else if (name == u"animasisplash") {
            files.ambilanimasisplash();
            QVERIFY(Fungsi::instance().aktifanimasisplash()); // as with no file
            QVERIFY(files.aturanimasisplash(false));
        } else if (name == u"notif") {
            files.ambilnotif();
            QVERIFY(Fungsi::instance().aktifnotif());
        } else {
            files.tkload();
            QVERIFY(Link::instance().notifikasi().isEmpty());
            // One entry is set first so that tksimpan() has something to store.
            Link::instance().setNotifikasi({QVariantMap{{"id", "PAY-1"}}});
            QVERIFY(files.tksimpan());
        }
        QCOMPARE(contentOf(target), kept);
        // The notification switch is only read in its branch, so its link is still there and is
        // left out of this check.
        if (name != u"notif")
            QVERIFY(!QFileInfo(path).isSymLink());
    }

    void tokenWriteFailsWithoutDirectory()
    {
        TestPlatform p;
        p.paths.broken = true;
        QVERIFY(!SharedFiles().tokenWrite("t"));
    }

    // Only a file holding exactly the one byte "y" turns the splash off. A line end, a capital
    // letter, or a file that cannot be read leaves it on.
    void splashSwitch_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("on");
        QTest::newRow("missing") << Setup::Missing << QByteArray() << true;
        QTest::newRow("empty") << Setup::Content << QByteArray() << true;
        QTest::newRow("y") << Setup::Content << QByteArray("y") << false;
        QTest::newRow("y with line end") << Setup::Content << QByteArray("y\n") << true;
        QTest::newRow("upper-case Y") << Setup::Content << QByteArray("Y") << true;
        QTest::newRow("directory") << Setup::Directory << QByteArray() << true;
        QTest::newRow("oversized") << Setup::Oversized << QByteArray() << true;
    }

    void splashSwitch()
    {
        QFETCH(Setup, setup);
        QFETCH(QByteArray, content);
        QFETCH(bool, on);
        TestPlatform p;
        // Starts from the opposite of the expected value, so a read that sets nothing fails: the
        // row "y" expects false and therefore begins with true.
        Fungsi::instance().setAktifanimasisplash(!on);
        prepare(p, "animasisplash", setup, content);
        SharedFiles().ambilanimasisplash();
        QCOMPARE(Fungsi::instance().aktifanimasisplash(), on);
    }

    // Off is stored as "y" and on as an empty file, matching what ambilanimasisplash() reads back.
    // The value in memory follows only when the write succeeds.
    void setSplashSwitch()
    {
        TestPlatform p;
        const QString path = p.paths.documents.filePath("animasisplash");
        QVERIFY(SharedFiles().aturanimasisplash(false));
        QCOMPARE(contentOf(path), QByteArray("y"));
        QCOMPARE(Fungsi::instance().aktifanimasisplash(), false);
        QVERIFY(SharedFiles().aturanimasisplash(true));
        QCOMPARE(contentOf(path), QByteArray());
        QCOMPARE(Fungsi::instance().aktifanimasisplash(), true);

        // A failed write leaves the value as it was.
        p.paths.broken = true;
        QVERIFY(!SharedFiles().aturanimasisplash(false));
        QCOMPARE(Fungsi::instance().aktifanimasisplash(), true);
    }

    void noUserEndsTheSession()
    {
        TestPlatform p;
        // Link, Fungsi, Session and Navigator are single instances shared by all tests in the
        // process. The values set here differ from what sign-out must leave, so each later
        // comparison shows a real change.
        Link &link = Link::instance();
        QVERIFY(SharedFiles().tokenWrite("secret"));
        link.setToken("secret");
        link.setIsLogin(true);
        link.setInitakunprofil(true);
        link.setInitakunphoto(true);
        link.setPageriwayat(4);
        link.setPagegaleri(3);
        link.setUserNama("Budi Santoso");
        Fungsi::instance().setInitHomeBanner(true);

        // Both spies must be connected before noUser(), since a spy records only signals sent
        // after its creation.
        QSignalSpy navigation(&Navigator::instance(), &Navigator::replaceRequested);
        QSignalSpy signedOut(&Session::instance(), &Session::signedOut);
        Session::instance().noUser();

        QCOMPARE(contentOf(p.paths.documents.filePath("token.txt")), QByteArray());
        QCOMPARE(link.token(), QString());
        QCOMPARE(link.isLogin(), false);
        QCOMPARE(link.initakunprofil(), false);
        QCOMPARE(link.initakunphoto(), false);
        // The page counters return to 1, not 0, from the 4 and 3 set above.
        QCOMPARE(link.pageriwayat(), 1);
        QCOMPARE(link.pagegaleri(), 1);
        QCOMPARE(signedOut.count(), 1);
        // Only the login screen remains on the stack.
        QCOMPARE(navigation.count(), 1);
        // Argument 0 of the signal is the screen to show; argument 3 is the flag that the stack is
        // to be cleared.
        QCOMPARE(navigation.at(0).at(0).toInt(), int(Layar::Login));
        QCOMPARE(navigation.at(0).at(3).toBool(), true);
        // Left for the next sign-in to replace.
        QCOMPARE(link.userNama(), QStringLiteral("Budi Santoso"));
        QCOMPARE(Fungsi::instance().initHomeBanner(), true);
    }

    // Signing out in memory must not depend on the disk: with the documents folder unavailable the
    // token is still cleared and the login screen still shown.
    void noUserStillSignsOutWhenTheFileCannotBeWritten()
    {
        TestPlatform p;
        p.paths.broken = true;
        Link::instance().setToken("secret");
        Link::instance().setIsLogin(true);
        Session::instance().noUser();
        QCOMPARE(Link::instance().token(), QString());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
    }

    // What killed writes left ("<name>.XXXXXX") goes at the next start: only
    // beside the application's own names, only when older than a minute.
    void leftoversOfKilledWrites()
    {
        TestPlatform p;
        const QString docs = p.paths.documents.path(), temp = p.paths.temporary.path();
        // Ten minutes back, well beyond the one-minute age below which a leftover is spared.
        const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-600);
        // Creates a one-byte file and, when aged, moves its modification time back; setFileTime
        // needs the file to be open. QVERIFY here returns from the lambda only.
        const auto make = [&](const QString &dir, const QString &name, bool aged) {
            const QString path = dir + '/' + name;
            put(path, "x");
            if (aged) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(old, QFileDevice::FileModificationTime));
            }
        };
        // Each name is one the application writes, followed by a dot and six letters or digits.
        const QStringList gone{docs + "/token.txt.AbC123", docs + "/notifikasi.fxjpuW", docs + "/e-book-3.pdf.wKNjUx",
                               docs + "/77.q1W2e3", temp + "/waktu_21_1_e3b0c44298fc1c14.hrMxwc",
                               temp + "/suara_104.mp3.Zz9Zz9"};
        // Each entry misses one condition: no suffix, a suffix of five characters, a name the
        // application does not use (in either folder), or too young.
        const QStringList kept{docs + "/token.txt", docs + "/token.txt.abcde", docs + "/catatan.txt.AbC123",
                               temp + "/lain.mp3.Zz9Zz9", temp + "/suara_105.mp3.Yy8Yy8" /* too recent */};
        for (const QString &path : gone)
            make(QFileInfo(path).path(), QFileInfo(path).fileName(), true);
        // All but suara_105 are aged, so the others survive because of their names and not because
        // they are new.
        for (const QString &path : kept)
            make(QFileInfo(path).path(), QFileInfo(path).fileName(), !path.contains("suara_105"));
        // The two calls return how many files they removed. Together that must equal the list of
        // leftovers, which also catches a removal not listed in either group.
        QCOMPARE(LocalFiles::hapusSisaTulisan(docs, SharedFiles::namaDokumen)
                     + LocalFiles::hapusSisaTulisan(temp, SharedFiles::namaSementara),
                 int(gone.size()));
        for (const QString &path : gone)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString &path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        // An empty folder name removes nothing; QDir would take it to mean the working directory.
        QCOMPARE(LocalFiles::hapusSisaTulisan(QString(), SharedFiles::namaDokumen), 0);
    }

    // A large file is written away from the window's thread: the outcome
    // comes back on it, in order, private when asked; a failure says so; the
    // file is written even when whoever asked has gone.
    void writesInTheBackground()
    {
        TestPlatform p;
        const QString docs = p.paths.documents.path();
        // 32 MiB keeps the writer busy long enough for the check right after the call to find no
        // finished file.
        const QByteArray big(32 * 1024 * 1024, 'b');
        QList<std::pair<QString, bool>> done;
        QObject context;
        const QThread *window = QThread::currentThread();
        bool onWindowThread = true;
        // Builds the callback for one write. name is copied because the parameter is gone by the
        // time the callback runs; the other variables outlive the wait and are taken by reference.
        const auto note = [&](const QString &name) {
            return [&, name](bool ok) {
                onWindowThread = onWindowThread && QThread::currentThread() == window;
                done << std::pair{name, ok};
            };
        };
        LocalFiles::writeInBackground(docs + "/besar.pdf", big, LocalFiles::Access::OwnerOnly, &context, note("besar"));
        QVERIFY(!QFile::exists(docs + "/besar.pdf")); // returned before the write ended
        // The folder does not exist, so this write fails, and it must neither stop the queue nor
        // lose its place in the order.
        LocalFiles::writeInBackground(docs + "/tidak/ada/kecil.pdf", "x", LocalFiles::Access::Normal, &context,
                                      note("gagal"));
        LocalFiles::writeInBackground(docs + "/kecil.pdf", "k", LocalFiles::Access::Normal, &context, note("kecil"));
        // QTRY_COMPARE runs the event loop while it waits, and that is how the callbacks reach
        // this thread.
        QTRY_COMPARE(done.size(), 3);
        // The small file is reported last although it is by far quicker to write than the first,
        // so results keep the order of the calls.
        QCOMPARE(done, (QList<std::pair<QString, bool>>{{"besar", true}, {"gagal", false}, {"kecil", true}}));
        QVERIFY(onWindowThread);
        QCOMPARE(LocalFiles::read(docs + "/besar.pdf", big.size()), std::optional<QByteArray>(big));
        // Qt keeps one hex digit per class of user; 0x0077 selects group and others, and none of
        // those bits may be set.
        QCOMPARE(QFileInfo(docs + "/besar.pdf").permissions() & 0x0077, QFileDevice::Permissions());

        auto gone = std::make_unique<QObject>();
        bool called = false;
        // The context object is destroyed right after this call. The write must still finish, but
        // its callback must not run.
        LocalFiles::writeInBackground(docs + "/tetap.pdf", big, LocalFiles::Access::Normal, gone.get(),
                                      [&](bool) { called = true; });
        gone.reset();
        QTRY_VERIFY(QFileInfo(docs + "/tetap.pdf").size() == big.size());
        // The file can be complete before a callback would be delivered, so the event loop gets
        // another 100 ms to show one.
        QTest::qWait(100);
        QVERIFY(!called);
    }

    // Book copies a reader never closed (the program was killed) go at the
    // next start, from the cache and from the temporary folder they were
    // once kept in; kept books and other files stay.
    void bookCopiesGoAtStart()
    {
        TestPlatform p;
        const QString docs = p.paths.documents.path(), temp = p.paths.temporary.path(), cache = p.paths.cache.path();
        // Copies are recognised by folder and name together: e-book-3.pdf goes from the cache, but
        // the file of the same name in the documents folder is a kept book.
        const QStringList gone{cache + "/e-book-3.pdf", cache + "/e-book-abc_1.pdf", temp + "/e-book-7.pdf"};
        // In e-book-a.b.pdf the dot inside the identifier makes the name fail to match, unlike the
        // underscore in e-book-abc_1.pdf.
        const QStringList kept{docs + "/e-book-3.pdf", cache + "/catatan.pdf", cache + "/e-book-a.b.pdf",
                               temp + "/suara_1.mp3"};
        for (const QString &path : gone + kept)
            put(path, "%PDF-1.4");
        SharedFiles().hapusSisaTulisan();
        // The removal may end after hapusSisaTulisan() has returned, so each file is waited for.
        for (const QString &path : gone)
            QTRY_VERIFY2(!QFile::exists(path), qPrintable(path));
        // A wrong removal could also come late; the pause lets it happen before the kept files are
        // checked.
        QTest::qWait(100);
        for (const QString &path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
    }

    // The stream key is read from a settings file only its owner can read or change.
    void streamKeyOnlyFromAPrivateFile_data()
    {
        // The modes are octal. Any access for group or others rules the key out, whether it is
        // reading (0640, 0644) or writing alone (0602).
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("used");
        QTest::newRow("owner only") << 0600 << true;
        QTest::newRow("owner read only") << 0400 << true;
        QTest::newRow("group can read") << 0640 << false;
        QTest::newRow("anyone can read") << 0644 << false;
        QTest::newRow("others can write") << 0602 << false;
    }
    void streamKeyOnlyFromAPrivateFile()
    {
        QFETCH(int, mode);
        QFETCH(bool, used);
        QTemporaryDir dir;
        const QString file = dir.filePath("zevanta.ini");
        put(file, "[stream]\nkey=rahasia-kunci\nbaseUrl=rtmp://file/live\n");
        // The mode is set after the content is written, since a file with mode 0400 could not be
        // opened for writing by its ordinary owner.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
        QProcessEnvironment env;
        env.insert("ZEVANTA_SETTINGS", file);
        // The expected warning must be announced before load() runs, and the test fails if it
        // never comes. The path is escaped because its dots would otherwise match any character.
        if (!used)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stream/key ignored.*" + QRegularExpression::escape(file)));
        const AppSettings s = AppSettings::load({"zevanta"}, env);
        QCOMPARE(s.streamKey, used ? QStringLiteral("rahasia-kunci") : QString());
        QCOMPARE(s.streamBaseUrl, QStringLiteral("rtmp://file/live/")); // the rest of the file still counts
    }

    // The command line is read whole: help and the version, a push message,
    // Qt's own options passed through, and a one-line reason for a mistake.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("tindakan");
        // pesan is a fragment the message must contain. An empty one is contained in every text,
        // so those rows check the action alone.
        QTest::addColumn<QString>("pesan");
        using P = AppSettings::Perintah;
        QTest::newRow("nothing") << QStringList{} << int(P::Jalankan) << "";
        // Covers both ways of giving a value, "--name value" and "--name=value", and a switch in
        // its negated form.
        QTest::newRow("every option") << QStringList{"--server-url", "https://x/", "--ca-file=/c.pem", "--stream-url",
                                                     "rtmp://s/", "--stream-key-file", "/k", "--full-screen", "off",
                                                     "--no-full-screen", "--synthetic-camera", "true", "--settings", "/s.ini"}
                                      << int(P::Jalankan) << "";
        // Some of Qt's options take a value and some do not. "offscreen" must be consumed together
        // with -platform, or it would be refused as a stray word like the one in the last row.
        QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen", "-reverse", "--display", ":1"}
                                  << int(P::Jalankan) << "";
        QTest::newRow("help") << QStringList{"--help"} << int(P::Bantuan) << "ZEVANTA_SERVER_URL";
        QTest::newRow("short help") << QStringList{"-h"} << int(P::Bantuan) << "server/baseUrl";
        QTest::newRow("version") << QStringList{"--version"} << int(P::Versi) << "";
        QTest::newRow("push") << QStringList{"--push", "/m.json"} << int(P::Push) << "";
        QTest::newRow("check") << QStringList{"--check", "--server-url", "https://x/"} << int(P::Periksa) << "";
        QTest::newRow("misspelt") << QStringList{"--server-ur", "https://x/"} << int(P::Salah) << "server-ur";
        QTest::newRow("missing value") << QStringList{"--server-url"} << int(P::Salah) << "server-url";
        // The key itself is refused as an argument; only the name of a file holding it is
        // accepted, through --stream-key-file.
        QTest::newRow("a secret on the command line") << QStringList{"--stream-key", "rahasia"} << int(P::Salah)
                                                      << "stream-key";
        QTest::newRow("stray word") << QStringList{"rahasia"} << int(P::Salah) << "rahasia";
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, tindakan);
        QFETCH(QString, pesan);
        // The first entry stands for the program name, as in argv, and is not read as an argument.
        const AppSettings::Perintah p = AppSettings::periksaPerintah(QStringList{"zevanta"} + args);
        QCOMPARE(int(p.tindakan), tindakan);
        QVERIFY2(p.pesan.contains(pesan), qPrintable(p.pesan));
        if (p.tindakan == AppSettings::Perintah::Salah)
            QVERIFY(!p.pesan.contains(u'\n'));
        if (p.tindakan == AppSettings::Perintah::Push)
            QCOMPARE(p.push, QStringLiteral("/m.json"));
        if (p.tindakan == AppSettings::Perintah::Bantuan) {
            // The help must name the options as well as the environment variables and settings
            // keys that do the same work. Qt's own options are accepted but not listed, hence the
            // check that "platform" is absent.
            for (const char *shown : {"--server-url", "--ca-file", "--stream-url", "--stream-key-file", "--full-screen",
                                      "--no-full-screen", "--synthetic-camera", "--settings", "--push", "--version",
                                      "--check", "--json",
                                      "ZEVANTA_CA_FILE", "stream/keyFile", "XDG_CONFIG_DIRS"})
                QVERIFY2(p.pesan.contains(QLatin1String(shown)), shown);
            QVERIFY(!p.pesan.contains("platform"));
        }
    }

    // A centre's defaults for every account, beneath the user's own file,
    // the environment and the command line, in that order; each value says
    // where it came from.
    void systemWideDefaults()
    {
        QTemporaryDir dir;
        const QString strong = dir.filePath("kuat"), weak = dir.filePath("lemah");
        QVERIFY(QDir().mkpath(strong + "/zevanta") && QDir().mkpath(weak + "/zevanta"));
        // The weaker folder sets more values than the stronger one, which shows that files are
        // merged value by value: a stronger file hides only the keys it contains.
        put(weak + "/zevanta/zevanta.ini", "[server]\nbaseUrl=https://weak/\ncaFile=/weak.pem\n"
                                            "[stream]\nbaseUrl=rtmp://weak/\nkey=system-key\n[window]\nfullScreen=false\n");
        put(strong + "/zevanta/zevanta.ini", "[server]\nbaseUrl=https://strong/\ncaFile=/strong.pem\n");
        const QString user = dir.filePath("user.ini");
        put(user, "[server]\ncaFile=/user.pem\n");
        // The user's file is made private to its owner, the condition under which a settings file
        // may supply a stream key.
        QVERIFY(QFile::setPermissions(user, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QProcessEnvironment env;
        env.insert("ZEVANTA_SETTINGS", user);
        // XDG_CONFIG_DIRS is a colon-separated list with the preferred folder first.
        env.insert("XDG_CONFIG_DIRS", strong + ":" + weak);
        AppSettings s = AppSettings::load({"zevanta"}, env);
        QCOMPARE(s.serverBaseUrl, QStringLiteral("https://strong/"));   // the first system folder wins
        QCOMPARE(s.caFile, QStringLiteral("/user.pem"));                // the user's file over both
        QCOMPARE(s.streamBaseUrl, QStringLiteral("rtmp://weak/"));      // only the weaker one has it
        QCOMPARE(s.fullScreen, false);
        QCOMPARE(s.streamKey, QString());                               // never a key from a shared file
        // asal maps each settings key to its source: the path of a file, "default", or the name of
        // the environment variable or option.
        QCOMPARE(s.asal.value("server/baseUrl"), strong + "/zevanta/zevanta.ini");
        QCOMPARE(s.asal.value("server/caFile"), user);
        QCOMPARE(s.asal.value("camera/synthetic"), QStringLiteral("default"));

        env.insert("ZEVANTA_CA_FILE", "/env.pem");
        env.insert("ZEVANTA_SERVER_URL", "https://env/");
        // The server address is now given by the system files, the environment and the command
        // line, and the last one wins. The certificate path has no option here, so the environment
        // beats the user's file.
        s = AppSettings::load({"zevanta", "--server-url", "https://cli/"}, env);
        QCOMPARE(s.caFile, QStringLiteral("/env.pem"));
        QCOMPARE(s.serverBaseUrl, QStringLiteral("https://cli/"));
        QCOMPARE(s.asal.value("server/caFile"), QStringLiteral("environment ZEVANTA_CA_FILE"));
        QCOMPARE(s.asal.value("server/baseUrl"), QStringLiteral("command line --server-url"));
    }

    // One owner-only file per run in an owner-only folder; the oldest runs
    // go beyond the number kept; a run that logs too much stops at the bound.
    void runLogWrittenAndPruned()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("state/zevanta");
        QVERIFY(QDir().mkpath(folder));
        // Two more old runs than are kept. With the new run there are kDisimpan + 3 files, so the
        // three oldest must go.
        for (int i = 1; i <= CatatanJalan::kDisimpan + 2; ++i)
            put(folder + QStringLiteral("/zevanta-2020010%1-000000-000-1.log").arg(i), "old run\n");
        put(folder + "/catatan.txt", "not ours");
        QVERIFY(CatatanJalan::mulai(folder));
        // The path is taken while the log is open and used again after it has been closed.
        const QString path = CatatanJalan::berkas();
        qCWarning(lcCore) << "a warning for support";
        // 64 KiB written 40 times comes to about 2.5 MiB, enough to run into the bound.
        const QString big(64 * 1024, u'x');
        for (int i = 0; i < 40; ++i) {
            // Each announcement covers a single message, so it is repeated in the loop. noquote()
            // below is needed because quotation marks would make the text differ from the
            // announced one.
            QTest::ignoreMessage(QtInfoMsg, qPrintable(big)); // kept out of the test's own output
            qCInfo(lcCore).noquote() << big;
        }
        // Ends the log before its content and size are examined.
        CatatanJalan::selesai();
        const QStringList runs = QDir(folder).entryList({"zevanta-*.log"}, QDir::Files, QDir::Name);
        QCOMPARE(runs.size(), CatatanJalan::kDisimpan);
        // The date stands in the file name, so sorting by name is sorting by age and the current
        // run comes last.
        QCOMPARE(runs.constLast(), QFileInfo(path).fileName());
        QVERIFY(!runs.contains("zevanta-20200101-000000-000-1.log"));
        QVERIFY(QFile::exists(folder + "/catatan.txt"));
        // The mask drops Qt's separate owner digit and keeps user, group and others, which must
        // come to read and write for the user alone.
        QCOMPARE(int(QFileInfo(path).permissions() & 0x0FFF), int(QFileDevice::ReadUser | QFileDevice::WriteUser));
        QCOMPARE(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
        const QByteArray text = contentOf(path);
        QVERIFY(text.contains("warning zevanta.core: a warning for support"));
        // The closing notice counts towards the bound as well, so room for it has to be held back.
        QVERIFY(text.size() <= CatatanJalan::kBatas);
        QVERIFY(text.endsWith("the log of this run is full\n"));
        qCWarning(lcCore) << "after the end"; // goes nowhere near the file
        QVERIFY(!contentOf(path).contains("after the end"));
    }

    // Sources are added one at a time to the same environment, from weakest to strongest: settings
    // file, environment, command line. The later steps rely on what the earlier ones set up.
    void settingsPrecedence()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("zevanta.ini");
        put(file,
            "[server]\nbaseUrl=https://file.example/api\ncaFile=/file/ca.pem\n"
            "[stream]\nkey=file-key\nbaseUrl=rtmp://file/live\n[window]\nfullScreen=false\n");
        // Without owner-only permissions the stream key in this file would be ignored and the
        // comparison with "file-key" would fail.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        QProcessEnvironment env;
        env.insert("ZEVANTA_SETTINGS", file);
        AppSettings s = AppSettings::load({"zevanta"}, env);
        QCOMPARE(s.serverBaseUrl, QStringLiteral("https://file.example/api/")); // "/" added
        QCOMPARE(s.caFile, QStringLiteral("/file/ca.pem"));
        QCOMPARE(s.streamKey, QStringLiteral("file-key"));
        QCOMPARE(s.fullScreen, false);

        // The stream key from outside comes in a file, read once; the
        // stream address gets its "/" like the server's.
        put(dir.filePath("env-key"), "env-key\n");
        put(dir.filePath("cli-key"), "cli-key");
        env.insert("ZEVANTA_SERVER_URL", "https://env.example/");
        env.insert("ZEVANTA_STREAM_KEY_FILE", dir.filePath("env-key"));
        // A key given directly in the environment is not a source; only the variable naming a key
        // file counts.
        env.insert("ZEVANTA_STREAM_KEY", "ignored");
        s = AppSettings::load({"zevanta"}, env);
        QCOMPARE(s.serverBaseUrl, QStringLiteral("https://env.example/"));
        QCOMPARE(s.streamKey, QStringLiteral("env-key"));

        // load() passes over --stream-key and its value without using them, just as it passes over
        // Qt's -platform. Refusing the option is the work of periksaPerintah().
        s = AppSettings::load({"zevanta", "--server-url", "https://cli.example/", "--stream-key-file=" + dir.filePath("cli-key"),
                               "--stream-key", "ignored", "--full-screen", "on", "-platform", "offscreen"},
                              env);
        QCOMPARE(s.serverBaseUrl, QStringLiteral("https://cli.example/"));
        QCOMPARE(s.streamKey, QStringLiteral("cli-key"));
        QCOMPARE(s.streamBaseUrl, QStringLiteral("rtmp://file/live/"));
        QCOMPARE(s.fullScreen, true);
        put(dir.filePath("cli-key"), "changed");
        QCOMPARE(s.streamKey, QStringLiteral("cli-key")); // read once

        // A key file that cannot be read: no key, rather than a wrong one.
        s = AppSettings::load({"zevanta", "--stream-key-file", dir.filePath("missing")}, env);
        QCOMPARE(s.streamKey, QString());

        // No file at all: the defaults.
        QProcessEnvironment none;
        none.insert("ZEVANTA_SETTINGS", dir.filePath("missing.ini"));
        s = AppSettings::load({"zevanta"}, none);
        // Only the closing slash is checked, so the built-in address can change without touching
        // this test.
        QVERIFY(s.serverBaseUrl.endsWith('/'));
        QCOMPARE(s.fullScreen, true);
        QCOMPARE(s.caFile, QString());
    }
};

// A QCoreApplication is enough here too: it supplies the event loop that the background writes and
// the waiting macros need.
QTEST_GUILESS_MAIN(TestLocalFiles)
#include "tst_localfiles.moc"
