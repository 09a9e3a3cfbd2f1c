// The payment history, against the stand-in back end and through its screen.

#include "appview.h"
#include "demoserver.h"
#include "notify/riwayatpembayaran.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

class TestNotify : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;

    std::unique_ptr<AppView> history() { return signedInOn(*m_server, Layar::RiwayatPembayaran); }
    static bool shown(AppView &view, const char *name)
    {
        QQuickItem *item = view.find(name);
        return item && item->isVisible() && item->height() > 0;
    }

private slots:
    void initTestCase()
    {
        m_server = new DemoServer;
        QVERIFY(m_server->isRunning());
    }
    void cleanupTestCase() { delete m_server; }
    void init() { QVERIFY(m_server->clearFaults()); }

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
        QTRY_COMPARE(view->find("pembayaranList")->property("count").toInt(), 2);
        QVERIFY(shown(*view, "pembayaran-PAY-1021"));
        QVERIFY(shown(*view, "pembayaran-PAY-1022"));

        // The chips only hide entries.
        QVERIFY(view->click("chip-Pending"));
        QTRY_VERIFY(!shown(*view, "pembayaran-PAY-1021"));
        QVERIFY(shown(*view, "pembayaran-PAY-1022"));
        QVERIFY(view->click("chip-Gagal"));
        QTRY_VERIFY(!shown(*view, "pembayaran-PAY-1022"));
        QVERIFY(!view->find("pembayaranKosong")->isVisible()); // records exist, none match
        QVERIFY(view->click("chip-Semua"));
        QTRY_VERIFY(shown(*view, "pembayaran-PAY-1021"));

        // An entry opens its payment page, which returns to a fresh history.
        QVERIFY(view->click("chip-Pending"));
        QVERIFY(view->click("pembayaran-PAY-1022"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Notifikasi2"));
        QTRY_COMPARE(view->platform.urls.opened.size(), 1);
        QVERIFY(view->platform.urls.opened.constFirst().toString().endsWith("/buka/PAY-1022"));
        view->press(Qt::Key_Escape);
        QTRY_COMPARE(view->currentName(), QStringLiteral("RiwayatPembayaran"));
        QVERIFY(waitSettled());
        QTRY_VERIFY(shown(*view, "pembayaran-PAY-1021")); // the filter is back to "Semua"
    }

    void emptyAndUnreadable()
    {
        QVERIFY(m_server->setFault("api/riwayatpembayaran/", "body",
                                   {{"body", R"({"result":"success","RiwayatPengisianVantro":[]})"}}));
        auto view = history();
        QVERIFY(view);
        QTRY_VERIFY(view->find("pembayaranKosong") && view->find("pembayaranKosong")->isVisible());

        QVERIFY(m_server->setFault("api/riwayatpembayaran/", "body", {{"body", R"({"result":"success"})"}}));
        view->currentItem()->findChild<RiwayatPembayaranState *>()->_refresh();
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
        QVERIFY(view->find("pembayaranKosong")->isVisible());
    }
};

QTEST_MAIN(TestNotify)
#include "tst_notify.moc"
