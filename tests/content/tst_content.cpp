// The gallery, against the stand-in back end and through its screens.

#include "appview.h"
#include "content/galeri.h"
#include "demoserver.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

class TestContent : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;

    static QString teks(AppView &view, const char *name)
    {
        QQuickItem *item = view.find(name);
        return item ? item->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        m_server = new DemoServer;
        QVERIFY(m_server->isRunning());
    }
    void cleanupTestCase() { delete m_server; }
    void init() { QVERIFY(m_server->clearFaults()); }

    void listShapes_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("records"); // -1: not of the expected shape
        QTest::newRow("two") << R"({"gallery":{"data":[{"id":1,"title":"A"},{"id":2}],"last_page":3}})" << 2;
        QTest::newRow("empty") << R"({"gallery":{"data":[],"last_page":1}})" << 0;
        QTest::newRow("no gallery") << R"({"result":"success"})" << -1;
        QTest::newRow("data not a list") << R"({"gallery":{"data":{},"last_page":1}})" << -1;
        QTest::newRow("last page not a whole number") << R"({"gallery":{"data":[],"last_page":"1"}})" << -1;
    }
    void listShapes()
    {
        QFETCH(QString, body);
        QFETCH(int, records);
        const auto list = GaleriState::baca(QJsonDocument::fromJson(body.toUtf8()).object());
        QCOMPARE(list ? int(list->size()) : -1, records);
        if (records == 2) {
            QCOMPARE(list->at(1).judul, QString()); // no title
            QCOMPARE(list->at(0).toJson().value("judul").toString(), QStringLiteral("A"));
        }
    }

    // The list, an entry through its picture, and back to a list fetched anew.
    void galleryOnScreen()
    {
        auto view = signedInOn(*m_server, Layar::Galeri);
        QVERIFY(view);
        QCOMPARE(m_server->countRequests("/api/gallery?page=1"), 1);
        QCOMPARE(view->find("galeriList")->property("count").toInt(), 4);
        QVERIFY(!view->find("galeriKosong")->isVisible());
        QCOMPARE(view->find("galeri-4")->findChild<QQuickItem *>("judul")->property("text").toString(), QStringLiteral("-"));
        view->click(view->find("galeri-3")->findChild<QQuickItem *>("gambar"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Galeri2"));
        QVERIFY(view->settle());
        QCOMPARE(m_server->countRequests("//api/gallery/3"), 1);
        QCOMPARE(teks(*view, "oleh"), QStringLiteral("Dibuat oleh : -"));
        QCOMPARE(teks(*view, "tanggal"), QStringLiteral("28 November 2026"));
        QCOMPARE(teks(*view, "judulGaleri"), QStringLiteral("Tata Bahasa untuk Structure"));
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("Galeri"));
        QVERIFY(view->settle());
        QCOMPARE(m_server->countRequests("/api/gallery?page=1"), 2);
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("Home"));
    }

    void emptyAndWrongLists()
    {
        QVERIFY(m_server->setFault("api/gallery", "body", {{"body", R"({"gallery":{"data":[],"last_page":1}})"}, {"times", "1"}}));
        auto view = signedInOn(*m_server, Layar::Galeri);
        QVERIFY(view);
        QVERIFY(view->find("galeriKosong")->isVisible());
        auto *state = view->currentItem()->findChild<GaleriState *>();
        state->_refresh();
        QVERIFY(view->settle());
        QCOMPARE(state->daftar()->count(), 4);
        QVERIFY(m_server->setFault("api/gallery", "body", {{"body", R"({"result":"error"})"}, {"times", "1"}}));
        state->_refresh();
        QVERIFY(view->settle());
        QCOMPARE(state->daftar()->count(), 4); // kept, without a message
        QVERIFY(Dialogs::instance().open().isEmpty());
    }

    void entryFailures_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("unknown entry") << "99" << "" << "Galeri2" << "Gagal memuat data";
        QTest::newRow("no connection") << "1" << "close" << "Galeri2" << "Periksa koneksi pada perangkat anda";
        QTest::newRow("401") << "1" << "401" << "Login" << "Gagal memuat data";
    }
    void entryFailures()
    {
        QFETCH(QString, id);
        QFETCH(QString, fault);
        QFETCH(QString, screen);
        QFETCH(QString, dialog);
        if (fault == u"close")
            QVERIFY(m_server->setFault("api/gallery/*", "close"));
        else if (fault == u"401")
            QVERIFY(m_server->setFault("api/gallery/*", "status", {{"status", "401"}}));
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::Galeri2, {{"galeriId", id}});
        QTRY_COMPARE(view.currentName(), screen);
        QVERIFY(waitSettled());
        QTRY_COMPARE(Dialogs::instance().topContent(), dialog);
        if (screen == u"Galeri2")
            QVERIFY(!view.find("galeri2Isi")->isVisible());
    }
};

QTEST_MAIN(TestContent)
#include "tst_content.moc"
