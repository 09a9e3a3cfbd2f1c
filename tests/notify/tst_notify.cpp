// The payment history, against the stand-in back end and through its screen.

#include "appview.h"
#include "demoserver.h"
#include "notify/riwayatpembayaran.h"
#include "notify/notifikasi.h"
#include "notify/pesanpush.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "core/localfiles.h"
#include "core/pesanmasuk.h"
#include "core/sharedfiles.h"
#include "desktopservices.h"
#include "pushinbox.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

namespace {
// Turns JSON text into the variant map that getDataFcm() takes. Text that doesn't parse, or isn't
// an object, gives an empty map and no error, so a typo in a test literal shows up as a message
// without fields.
QVariantMap pesan(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap();
}
} // namespace

// Qt Test runs the slots in the order they are declared, so freshInstall() has to stay ahead of
// the other tests. They share one DemoServer and the Link singleton, whose list outlives a single
// test.
class TestNotify : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;

    std::unique_ptr<AppView> history() { return signedInOn(*m_server, Layar::RiwayatPembayaran); }
    // A missing item, an invisible one and one collapsed to zero height all count as not shown, so
    // the filter tests needn't know how a row is hidden.
    static bool shown(AppView &view, const char *name)
    {
        QQuickItem *item = view.find(name);
        return item && item->isVisible() && item->height() > 0;
    }

private slots:
    // A failure here makes Qt Test skip the tests, so none of them has to check m_server.
    void initTestCase()
    {
        m_server = new DemoServer;
        QVERIFY(m_server->isRunning());
    }
    void cleanupTestCase() { delete m_server; }
    // Runs before each test and each data row. A fault set by one, such as the 401 in
    // historyAnswered401(), would otherwise still answer requests in the next.
    void init() { QVERIFY(m_server->clearFaults()); }

    // First of all, before any test touches the store: a fresh install has
    // an empty centre, and its first message makes a store of one entry.
    void freshInstall()
    {
        QVERIFY(Link::instance().notifikasi().isEmpty());
        auto view = signedInOn(*m_server, Layar::Notifikasi);
        QVERIFY(view);
        QVERIFY(view->find("notifikasiKosong")->isVisible());
        QCOMPARE(view->find("notifikasiList")->property("count").toInt(), 0);
        view->press(Qt::Key_Tab); // the back arrow stands first and is the first stop
        QVERIFY(view->view.activeFocusItem());
        QCOMPARE(view->view.activeFocusItem()->property("nama").toString(), QStringLiteral("Kembali"));
        PesanPush::getDataFcm(pesan(R"({"data":{"id":"PAY-1","tgl":"14 Desember 2026"}})"));
        // Reads the file itself rather than Link's list, which shows that the message was written
        // as it arrived. value_or("") turns a missing file into an empty array, so the size check
        // below fails cleanly.
        const QJsonArray store =
            QJsonDocument::fromJson(LocalFiles::read(SharedFiles().documentPath("notifikasi")).value_or("")).array();
        QCOMPARE(store.size(), 1);
        QCOMPARE(store[0]["id"].toString(), QStringLiteral("PAY-1"));
        // The screen was open before the message came: its list has to follow the store without
        // being reopened.
        QTRY_COMPARE(view->find("notifikasiList")->property("count").toInt(), 1);
    }

    // The store survives a restart, in the order the messages came.
    void storeRoundTrip()
    {
        // The exact counts below need the list and the store to be empty at this point, whatever
        // freshInstall() put there.
        TestPlatform p;
        for (int i = 1; i <= 3; ++i)
            PesanPush::getDataFcm(pesan(QStringLiteral(R"({"data":{"id":"PAY-%1","tgl":"14 Desember 2026"}})").arg(i)));
        // setNotifikasi() changes the list in memory and leaves the file alone. Emptying it first
        // means that whatever is listed after tkload() came from disk.
        Link::instance().setNotifikasi({}); // a restart
        SharedFiles().tkload();
        const QVariantList store = Link::instance().notifikasi();
        QCOMPARE(store.size(), 3);
        // Qt keeps permissions as one hex digit per class, with group and other in the last two.
        // The mask 0x0077 picks those: 0x6600 gives 0 and passes, 0x6644 gives 0x0044 and fails.
        QCOMPARE(QFile::permissions(SharedFiles().documentPath("notifikasi")) & 0x0077, QFileDevice::Permissions());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(store[i].toMap().value("id").toString(), QStringLiteral("PAY-%1").arg(i + 1));
        // Something that is not an array leaves the store empty.
        QVERIFY(LocalFiles::write(SharedFiles().documentPath("notifikasi"), "{\"id\":1}"));
        Link::instance().setNotifikasi({});
        SharedFiles().tkload();
        QVERIFY(Link::instance().notifikasi().isEmpty());
    }

    // A store of exactly the size limit is read; one byte more is not.
    void storeSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("entries");
        QTest::newRow("exactly at the limit") << SharedFiles::kMaxStore << 1;
        QTest::newRow("one byte over") << SharedFiles::kMaxStore + 1 << 0;
    }
    // Builds a valid store of the exact size asked for, so the two rows differ in nothing but one
    // byte of padding.
    void storeSizeLimit()
    {
        QFETCH(qint64, size);
        TestPlatform p;
        QByteArray content = R"([{"id":"PAY-1"})";
        // The text so far is 15 bytes, so size - 16 spaces and the closing bracket make exactly
        // size. Spaces before the bracket are legal JSON, so the array still has one entry and a
        // refusal can come from the length alone.
        content += QByteArray(size - content.size() - 1, ' ') + ']';
        QCOMPARE(content.size(), size);
        QVERIFY(LocalFiles::write(SharedFiles().documentPath("notifikasi"), content));
        Link::instance().setNotifikasi({});
        SharedFiles().tkload();
        // QTEST compares with the "entries" column, which is declared int; the list's size is cast
        // because both types must match.
        QTEST(int(Link::instance().notifikasi().size()), "entries");
    }

    // A first start has no store file: what arrives is kept, and a cleared
    // store stays cleared.
    void firstStartKeepsMessages()
    {
        TestPlatform p;
        const QString path = SharedFiles().documentPath("notifikasi");
        // Guards the premise: with a file left by an earlier test this wouldn't be a first start.
        QVERIFY(!QFile::exists(path));
        Link::instance().setNotifikasi({});
        SharedFiles().tkload();
        QVERIFY(Link::instance().notifikasi().isEmpty());
        PesanPush::getDataFcm(pesan(R"({"data":{"id":"PAY-1","tgl":"14 Desember 2026"}})"));
        Link::instance().setNotifikasi({}); // a restart
        SharedFiles().tkload();
        QCOMPARE(Link::instance().notifikasi().size(), 1);
        QCOMPARE(Link::instance().notifikasi().constFirst().toMap().value("id").toString(), QStringLiteral("PAY-1"));
        NotifikasiState().hapusnotif();
        // The dummy entry makes the check below mean something. The list can end up empty only if
        // tkload() replaces it with what the file holds, and the file was really cleared by
        // hapusnotif().
        Link::instance().setNotifikasi({QVariantMap{{"id", "x"}}});
        SharedFiles().tkload();
        QVERIFY(Link::instance().notifikasi().isEmpty());
    }

    // A store too large to read is kept, not replaced by the next message.
    void unreadableStoreIsKept()
    {
        TestPlatform p;
        const QString path = SharedFiles().documentPath("notifikasi");
        // Two bytes over the limit, yet a well-formed empty array: it is the size that makes this
        // store unreadable, not its content.
        const QByteArray big = "[" + QByteArray(SharedFiles::kMaxStore, ' ') + "]";
        QVERIFY(LocalFiles::write(path, big));
        Link::instance().setNotifikasi({});
        SharedFiles().tkload();
        QVERIFY(Link::instance().notifikasi().isEmpty());
        PesanPush::getDataFcm(pesan(R"({"data":{"id":"PAY-9"}})"));
        QCOMPARE(Link::instance().notifikasi().size(), 1); // listed for this run
        QCOMPARE(QFileInfo(path).size(), big.size());      // the file is untouched
        // Once it can be read again (here: smaller), writing resumes.
        QVERIFY(LocalFiles::write(path, "[]"));
        // This load finds an empty array and replaces the list, which drops PAY-9, held in memory
        // alone. The next message therefore leaves one entry in the file, not two.
        SharedFiles().tkload();
        PesanPush::getDataFcm(pesan(R"({"data":{"id":"PAY-10"}})"));
        QCOMPARE(QJsonDocument::fromJson(LocalFiles::read(path).value_or("")).array().size(), 1);
    }

    // However many or large the messages, the store stays readable: the
    // oldest go, the newest and "clear" keep working.
    void storeStaysBounded_data()
    {
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("padding");
        // This row passes the entry limit by 40 with tiny messages. The next sends few messages
        // but 45 * 131072 = 5898240 bytes of padding, so the size of the file matters there.
        QTest::newRow("many small") << int(SharedFiles::kStoreEntries) + 40 << 10;
        QTest::newRow("few large") << 45 << 128 * 1024;
    }
    void storeStaysBounded()
    {
        QFETCH(int, messages);
        QFETCH(int, padding);
        TestPlatform p;
        const QString path = SharedFiles().documentPath("notifikasi");
        Link::instance().setNotifikasi({});
        const QString pad(padding, u'x');
        // The identifiers count up from 1 in order of arrival, so the ones that remain tell which
        // messages were dropped.
        for (int i = 1; i <= messages; ++i)
            PesanPush::getDataFcm(pesan(QStringLiteral(R"({"data":{"id":"PAY-%1","isi":"%2"}})").arg(i).arg(pad)));
        QVERIFY(QFileInfo(path).size() <= SharedFiles::kStoreBytes);
        Link::instance().setNotifikasi({}); // a restart
        // The reload also shows that a store trimmed to kStoreBytes is still accepted by tkload().
        SharedFiles().tkload();
        const QVariantList kept = Link::instance().notifikasi();
        // Must come before constFirst() and constLast(), which may not be called on an empty list.
        QVERIFY(!kept.isEmpty());
        QVERIFY(kept.size() <= SharedFiles::kStoreEntries);
        QCOMPARE(kept.constLast().toMap().value("id").toString(), QStringLiteral("PAY-%1").arg(messages));
        // What is kept must be an unbroken run ending at the newest message. If 20 of 45 were
        // kept, the first would be PAY-26 (45 - 20 + 1) and the last PAY-45.
        QCOMPARE(kept.constFirst().toMap().value("id").toString(),
                 QStringLiteral("PAY-%1").arg(messages - kept.size() + 1));
        NotifikasiState().hapusnotif();
        SharedFiles().tkload();
        QVERIFY(Link::instance().notifikasi().isEmpty());
    }

    // The payload is the kind, a dash and the related id, as in "bayar-77". A missing kind becomes
    // "notifikasi" and a missing id "0", each on its own: an id of 12 without a kind gives
    // "notifikasi-12".
    void messageDefaults_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("payload");
        QTest::newRow("all given") << R"({"notification":{"title":"Lunas","body":"Terima kasih"},"data":{"jenis":"bayar","relatedid":"77"}})"
                                   << "Lunas" << "Terima kasih" << "bayar-77";
        QTest::newRow("no title, body, kind or related id")
            << R"({"data":{"id":"PAY-1"}})" << "Pemberitahuan" << "Ada Pemberitahuan Baru" << "notifikasi-0";
        QTest::newRow("related id as a number") << R"({"data":{"relatedid":12}})" << "Pemberitahuan"
                                                << "Ada Pemberitahuan Baru" << "notifikasi-12";
        QTest::newRow("no data at all") << R"({"notification":{"title":"Halo"}})" << "Halo" << "Ada Pemberitahuan Baru"
                                        << "notifikasi-0";
    }
    void messageDefaults()
    {
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, payload);
        TestPlatform p;
        PesanPush::getDataFcm(pesan(message));
        // A plain compare is enough: without a picture to fetch, the notification is shown before
        // getDataFcm() returns. The picture test below has to wait instead.
        QCOMPARE(p.notifications.shown.size(), 1);
        QCOMPARE(p.notifications.shown[0].title, title);
        QCOMPARE(p.notifications.shown[0].body, body);
        QCOMPARE(p.notifications.shown[0].payload, payload);
        // A message without a data block has nothing to store, so the last row expects an empty
        // list although its notification was shown.
        QCOMPARE(Link::instance().notifikasi().size(), message.contains("\"data\"") ? 1 : 0);
        // The counter goes up for that row too: it doesn't follow the number of stored entries.
        QCOMPARE(Fungsi::instance().notifjumlah(), 1);
    }

    // With the switch off, messages are stored but not shown.
    void switchedOffStillStores()
    {
        TestPlatform p;
        // In this file "y" stands for notifications switched off. ambilnotif() is called before
        // the message is delivered, so that the setting is in force by then.
        QVERIFY(LocalFiles::write(SharedFiles().documentPath("notif"), "y"));
        SharedFiles().ambilnotif();
        PesanPush::getDataFcm(pesan(R"({"data":{"id":"PAY-9"}})"));
        QVERIFY(p.notifications.shown.isEmpty());
        QCOMPARE(Link::instance().notifikasi().size(), 1);
    }

    // Pictures: downloaded and kept under the related identifier when that is
    // a plain name of its own; otherwise the notification shows without one.
    void notificationPictures_data()
    {
        // The related id becomes a file name in the documents folder, next to the application's
        // own files. "../token.txt" would leave that folder and "notifikasi" would overwrite the
        // message store, so neither may be used.
        QTest::addColumn<QString>("relatedid");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain") << "77" << true;
        QTest::newRow("a path") << "../token.txt" << false;
        QTest::newRow("the application's own file") << "notifikasi" << false;
        // "null" is a marker here: the test then leaves relatedid out of the message. The picture
        // is still kept, under a file literally named "null", which is why the path check below
        // works for this row as well.
        QTest::newRow("missing") << "null" << true;
    }
    void notificationPictures()
    {
        QFETCH(QString, relatedid);
        QFETCH(bool, kept);
        TestPlatform p;
        m_server->connectApp();
        const QString image = m_server->baseUrl() + "banner/banner-simulasi.png";
        QJsonObject data{{"id", "PAY-5"}, {"image", image}, {"imagename", "Simulasi"}, {"imagedescription", "Gratis"}};
        if (relatedid != u"null")
            data["relatedid"] = relatedid;
        PesanPush::getDataFcm(QJsonObject{{"data", data}}.toVariantMap());
        // The picture is downloaded first and the notification follows it, so this has to wait.
        QTRY_COMPARE(p.notifications.shown.size(), 1);
        const LocalNotification n = p.notifications.shown[0];
        // A refused name costs the notification its picture and nothing else: it still appears,
        // with an empty path.
        QCOMPARE(n.imagePath.isEmpty(), !kept);
        if (kept) {
            QCOMPARE(n.imagePath, SharedFiles().documentPath(relatedid));
            // The PNG signature shows that the picture itself was saved, not an error page. The
            // \x89 escape ends at the P, which is no hex digit.
            QCOMPARE(LocalFiles::read(n.imagePath, 1 << 24)->left(4), QByteArray("\x89PNG"));
            QCOMPARE(n.imageTitle, QStringLiteral("Simulasi"));
            QCOMPARE(QFile::permissions(n.imagePath) & 0x0077, QFileDevice::Permissions()); // owner only
        }
        QCOMPARE(Link::instance().notifikasi().size(), 1);
    }

    // A picture larger than the limit is abandoned while it arrives: the
    // message is listed, no notification is shown and no file kept.
    void tooLargeAPicture()
    {
        TestPlatform p;
        m_server->connectApp();
        Link::instance().setNotifikasi({});
        // The limit is static and outlives this test, hence the return to kBatasGambar further
        // down; later tests would otherwise lose their pictures.
        PesanPush::setBatasGambar(1024); // the banner is larger than this
        const QString image = m_server->baseUrl() + "banner/banner-simulasi.png";
        PesanPush::getDataFcm(QJsonObject{{"data", QJsonObject{{"id", "PAY-6"}, {"image", image}, {"relatedid", "66"}}}}.toVariantMap());
        // The checks below are about things that must not happen. Without waiting for the download
        // to end they would pass merely because it was still running.
        QVERIFY(waitSettled());
        PesanPush::setBatasGambar(PesanPush::kBatasGambar);
        // Unlike a refused file name, which gives a notification without its picture, a picture
        // over the limit gives none at all.
        QCOMPARE(p.notifications.shown.size(), 0);
        QCOMPARE(Link::instance().notifikasi().size(), 1);
        QVERIFY(!LocalFiles::exists(SharedFiles().documentPath("66")));
    }

    // An entry gets a header when it has a date and that date differs from the entry directly
    // before it. Only the neighbour counts, so in 14, 15, 14 the last one gets a header again, and
    // entries without a date get none.
    void dateHeaders_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QList<bool>>("headers");
        QTest::newRow("three on one day, one the next") << QStringList{"14 Des", "14 Des", "14 Des", "15 Des"}
                                                        << QList<bool>{true, false, false, true};
        QTest::newRow("first without a date") << QStringList{"", "", "15 Des"} << QList<bool>{false, false, true};
        QTest::newRow("back to an earlier date") << QStringList{"14 Des", "15 Des", "14 Des"}
                                                 << QList<bool>{true, true, true};
    }
    void dateHeaders()
    {
        QFETCH(QStringList, dates);
        QFETCH(QList<bool>, headers);
        QVariantList store;
        for (const QString &d : dates)
            store << QVariantMap{{"tgl", d}};
        // Index 0 is included on purpose: it has no entry before it to compare with.
        for (int i = 0; i < dates.size(); ++i)
            QCOMPARE(NotifikasiState::adaHeader(store, i), headers[i]);
    }

    // The push socket sits in this account's private folder; a second
    // instance leaves a live socket alone; "--push" needs no display; a
    // message that comes before the handler is set is held, not dropped.
    void pushInboxIsPrivate()
    {
        QTemporaryDir runtime, message;
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        // Points the runtime folder at a temporary one, so the test can't meet the socket of a
        // running application. The old value is put back at the end.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        QCOMPARE(PushInbox::socketName(), runtime.filePath("zevanta/push"));
        QCOMPARE(QFile::permissions(runtime.filePath("zevanta")) & 0x0077, QFileDevice::Permissions());

        DesktopCloudCore core;
        QList<QVariantMap> got;
        PushInbox first([&core](const QVariantMap &m) { core.deliver(m); });
        QVERIFY(first.listen());
        PushInbox second([](const QVariantMap &) { QFAIL("the second instance received a message"); });
        // The refusal comes from first, which is still listening on the same socket name.
        QVERIFY(!second.listen());

        QFile f(message.filePath("pesan.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"data":{"id":"PAY-7"}})");
        // Closing flushes the text to disk; the program started below reads the file by its name.
        f.close();
        QProcess push;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        // With this platform plugin and no display variable, creating a GUI application would
        // abort the process. An exit code of 0 means that "--push" was handled without one.
        env.insert("QT_QPA_PLATFORM", "xcb"); // and no display to connect to
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        push.setProcessEnvironment(env);
        push.start(ZEVANTA_BIN, {"--push", f.fileName()});
        // waitForFinished() blocks without running this process's event loop, so the program must
        // be able to hand over its message and exit before the inbox has read it. The QTRY below
        // then runs the loop and the message comes in.
        QVERIFY(push.waitForFinished(10000));
        QCOMPARE(push.exitCode(), 0);
        QTRY_COMPARE(core.held(), 1); // no handler yet: held
        core.setMessageHandler([&got](const QVariantMap &m) { got << m; });
        // The held message is delivered inside setMessageHandler() itself, so no waiting is
        // needed, and it arrives exactly once.
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value("data").toMap().value("id").toString(), QStringLiteral("PAY-7"));
        saved.isEmpty() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", saved);
    }

    // A message handed over from outside the process reaches the centre on screen;
    // an entry opens its payment page; clearing empties the centre and its file.
    void messageFromOutsideReachesTheCentre()
    {
        auto view = signedInOn(*m_server, Layar::Notifikasi);
        QVERIFY(view);
        QVERIFY(view->find("notifikasiKosong")->isVisible());
        QVERIFY(!view->find("bersihkan")->isVisible());

        DesktopCloudCore core;
        // This time the handler is in place before the inbox listens, so messages pass straight
        // through to PesanMasuk instead of being held.
        core.setMessageHandler([](const QVariantMap &m) { PesanMasuk::terima(m); });
        QTemporaryDir dir;
        // Has to be set before the inbox listens and before the program is started: the child
        // inherits the variable, and both ends must agree on the path.
        qputenv("ZEVANTA_PUSH_SOCKET", dir.filePath("push").toUtf8());
        PushInbox inbox([&core](const QVariantMap &m) { core.deliver(m); });
        QVERIFY(inbox.listen());
        // Writes the message to a file and runs the real program on it, as an outside sender
        // would. True means it ended within ten seconds with exit code 0. The file can be reused
        // because the program has finished with it by then.
        const auto kirim = [&dir](const QByteArray &json) {
            QFile f(dir.filePath("pesan.json"));
            f.open(QIODevice::WriteOnly);
            f.write(json);
            f.close();
            QProcess push;
            push.start(ZEVANTA_BIN, {"--push", f.fileName()});
            return push.waitForFinished(10000) && push.exitCode() == 0;
        };
        QVERIFY(kirim(R"({"notification":{"title":"Pembayaran"},"data":{"id":"PAY-1022","tgl":"14 Desember 2026","keterangan":"Selesaikan pembayaran tes","status":"pending"}})"));
        QVERIFY(kirim(R"({"data":{"id":"PAY-1021","tgl":"14 Desember 2026","keterangan":"Pembayaran diterima","status":"success"}})"));
        QTRY_COMPARE(view->find("notifikasiList")->property("count").toInt(), 2);
        QVERIFY(view->find("tanggal0")->isVisible());
        // Both messages carry the same date, so the one header stands above the first entry.
        QVERIFY(!view->find("tanggal1")->isVisible());
        QCOMPARE(view->platform.notifications.shown.size(), 2);

        // Entries are numbered in order of arrival: pesan0 is PAY-1022, sent first, although its
        // identifier is the higher one.
        QVERIFY(view->click("pesan0"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Notifikasi2"));
        // findChild() without a name returns the first child object, so this relies on the page's
        // first child being the one with pembayaranId.
        QCOMPARE(view->currentItem()->findChild<QObject *>()->property("pembayaranId").toString(), QStringLiteral("PAY-1022"));
        Navigator::instance().back(); // back to a new centre
        QTRY_COMPARE(view->currentName(), QStringLiteral("Notifikasi"));
        QVERIFY(view->settle());

        QVERIFY(view->click("bersihkan"));
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Hapus Pemberitahuan? proses pengisian juga akan dibatalkan"));
        // Choice 1 is the one that confirms; the store is cleared after it.
        chooseOnTopDialog(1);
        QTRY_VERIFY(view->find("notifikasiKosong")->isVisible());
        QVERIFY(!view->find("bersihkan")->isVisible());
        Link::instance().setNotifikasi({QVariantMap{{"id", "x"}}});
        SharedFiles().tkload(); // the file was rewritten at once
        QVERIFY(Link::instance().notifikasi().isEmpty());
        qunsetenv("ZEVANTA_PUSH_SOCKET");
    }

    // The sentence is built from four fields. The total gets a dot between groups of three digits,
    // so 150000 reads 150.000 and 0 stays 0. The states success, pending and failed read
    // "Berhasil", "Belum Konfirmasi" and "Kadaluarsa".
    void entryText_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("test, paid") << R"({"status":"success","fitur":"ujian","total":150000,"jam":"09:00"})"
                                    << "Pembayaran Ujian Sebesar Rp. 150.000 Berhasil pada jam 09:00";
        QTest::newRow("ebook, pending") << R"({"status":"pending","fitur":"ebook","total":45000,"jam":"10:15"})"
                                        << "Pembayaran E-Book Sebesar Rp. 45.000 Belum Konfirmasi pada jam 10:15";
        QTest::newRow("failed reads as expired") << R"({"status":"failed","fitur":"ujian","total":0,"jam":"08:00"})"
                                                 << "Pembayaran Ujian Sebesar Rp. 0 Kadaluarsa pada jam 08:00";
    }
    void entryText()
    {
        QFETCH(QString, record);
        QFETCH(QString, text);
        QCOMPARE(RiwayatPembayaranState::teks(QJsonDocument::fromJson(record.toUtf8()).object()), text);
    }

    void historyOnScreen()
    {
        auto view = history();
        QVERIFY(view);
        // The records come from the server after the screen opens, so the count is waited for.
        QTRY_COMPARE(view->find("pembayaranList")->property("count").toInt(), 2);
        QVERIFY(shown(*view, "pembayaran-PAY-1021"));
        QVERIFY(shown(*view, "pembayaran-PAY-1022"));

        // The chips only hide entries.
        QVERIFY(view->click("chip-Pending"));
        QTRY_VERIFY(!shown(*view, "pembayaran-PAY-1021"));
        QVERIFY(shown(*view, "pembayaran-PAY-1022"));
        // Neither record has failed, so this chip hides both. The placeholder for an empty history
        // must still stay away.
        QVERIFY(view->click("chip-Gagal"));
        QTRY_VERIFY(!shown(*view, "pembayaran-PAY-1022"));
        QVERIFY(!view->find("pembayaranKosong")->isVisible()); // records exist, none match
        QVERIFY(view->click("chip-Semua"));
        QTRY_VERIFY(shown(*view, "pembayaran-PAY-1021"));

        // An entry opens its payment page, which returns to a fresh history.
        QVERIFY(view->click("chip-Pending"));
        // The screen is left with the "Pending" filter on. PAY-1021 showing after the return
        // therefore proves that the history was built anew.
        QVERIFY(view->click("pembayaran-PAY-1022"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Notifikasi2"));
        // The payment address is handed to the platform's URL service, which records it here
        // instead of opening a browser.
        QTRY_COMPARE(view->platform.urls.opened.size(), 1);
        QVERIFY(view->platform.urls.opened.constFirst().toString().endsWith("/buka/PAY-1022"));
        view->press(Qt::Key_Escape);
        QTRY_COMPARE(view->currentName(), QStringLiteral("RiwayatPembayaran"));
        QVERIFY(waitSettled());
        QTRY_VERIFY(shown(*view, "pembayaran-PAY-1021")); // the filter is back to "Semua"
    }

    // A 401 signs out a signed-in candidate; with nobody signed in (an old
    // screen after a sign-out) it changes nothing: no sign-in screen again,
    // the list as it was.
    void historyAnswered401_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed in") << true;
        QTest::newRow("signed out") << false;
    }
    void historyAnswered401()
    {
        QFETCH(bool, signedIn);
        auto view = history();
        QVERIFY(view);
        QTRY_COMPARE(view->find("pembayaranList")->property("count").toInt(), 2);
        // Signs out behind the screen's back: the session in Link is cleared while the history
        // stays open with its two records.
        if (!signedIn) {
            Link::instance().setToken(QString());
            Link::instance().setIsLogin(false);
        }
        // Set after the first load has succeeded, so there is a list to lose when the refresh gets
        // its 401.
        QVERIFY(m_server->setFault("api/riwayatpembayaran/", "status", {{"status", "401"}}));
        view->currentItem()->findChild<RiwayatPembayaranState *>()->_refresh();
        QVERIFY(waitSettled());
        QTRY_COMPARE(view->currentName(), signedIn ? QStringLiteral("Login") : QStringLiteral("RiwayatPembayaran"));
        if (!signedIn) {
            // Gives a wrongly opened sign-in screen or dialog time to appear before checking that
            // there is none.
            QVERIFY(view->settle());
            QCOMPARE(view->find("pembayaranList")->property("count").toInt(), 2);
            QVERIFY(Dialogs::instance().open().isEmpty());
        }
    }

    void emptyAndUnreadable()
    {
        // Set before the screen opens, so its very first load gets the empty list.
        QVERIFY(m_server->setFault("api/riwayatpembayaran/", "body",
                                   {{"body", R"({"result":"success","RiwayatPengisianVantro":[]})"}}));
        auto view = history();
        QVERIFY(view);
        // The placeholder may not exist yet while the screen is loading, so the pointer is tested
        // before it is used.
        QTRY_VERIFY(view->find("pembayaranKosong") && view->find("pembayaranKosong")->isVisible());

        // Success without the list is not the same as an empty list: it counts as an unreadable
        // answer and brings up the connection dialog, while the screen keeps what it showed
        // before.
        QVERIFY(m_server->setFault("api/riwayatpembayaran/", "body", {{"body", R"({"result":"success"})"}}));
        view->currentItem()->findChild<RiwayatPembayaranState *>()->_refresh();
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
        QVERIFY(view->find("pembayaranKosong")->isVisible());
    }
};

QTEST_MAIN(TestNotify)
#include "tst_notify.moc"
