// The gallery, against the stand-in back end and through its screens.

#include "appview.h"
#include "content/ebook.h"
#include "content/galeri.h"
#include "demoserver.h"
#include "core/fungsi.h"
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

    void sectionStates_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<int>("count");
        QTest::newRow("success") << R"({"result":"success","data":{"data":[{"id":1,"nama":"A","biaya":25000,"rating":3.5}]}})"
                                 << "success" << "-" << 1;
        QTest::newRow("success, empty") << R"({"result":"success","data":{"data":[]}})" << "success" << "-" << 0;
        QTest::newRow("error with its title") << R"({"result":"error","title":"Katalog ditutup"})" << "error"
                                              << "Katalog ditutup" << 0;
        QTest::newRow("anything else") << R"({"result":"kosong"})" << "error" << "Gagal memuat data" << 0;
    }
    void sectionStates()
    {
        QFETCH(QString, body);
        QFETCH(QString, status);
        QFETCH(QString, pesan);
        QFETCH(int, count);
        BagianEbook bagian(false, BagianEbook::Letak::Halaman);
        bagian.terima(QJsonDocument::fromJson(body.toUtf8()).object());
        QCOMPARE(bagian.status(), status);
        QCOMPARE(bagian.pesan(), pesan);
        QCOMPARE(bagian.daftar()->count(), count);
        if (count)
            QCOMPARE(bagian.daftar()->get(0).value("harga").toString(), QStringLiteral("RP") + Fungsi::fharga(25000));
    }

    // The catalogue on screen: a failed section keeps its spinner while the
    // others load; a category and a full list open and lead back.
    void catalogueOnScreen()
    {
        QVERIFY(m_server->setFault("api/page/ebook/kategori", "close", {{"times", "1"}}));
        auto view = signedInOn(*m_server, Layar::EBook);
        QVERIFY(view);
        auto *state = view->currentItem()->findChild<EBookState *>();
        QCOMPARE(state->kategori()->status(), QStringLiteral("loading"));
        QCOMPARE(state->baru()->status(), QStringLiteral("success"));
        QCOMPARE(state->populer()->daftar()->count(), 4);
        QVERIFY(Dialogs::instance().open().isEmpty());
        state->_refresh();
        QVERIFY(view->settle());
        QCOMPARE(state->kategori()->status(), QStringLiteral("success"));
        QCOMPARE(state->kategori()->daftar()->get(3).value("nama").toString(), QStringLiteral("Kategori"));

        QVERIFY(view->click("kategori-1"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("EBookKategori"));
        QVERIFY(view->settle());
        QCOMPARE(m_server->countRequests("/api/page/ebook/show-all?kategori=1"), 1);
        auto *kategori = view->currentItem()->findChild<EBookKategoriState *>();
        QCOMPARE(kategori->biasa()->daftar()->count(), 4);
        // A book of the regular list returns to this category; one of the row to the catalogue.
        QCOMPARE(kategori->kembaliBuku(false).value("layar").toInt(), int(Layar::EBook));
        const QVariantMap kembali = kategori->kembaliBuku(true);
        QCOMPARE(kembali.value("layar").toInt(), int(Layar::EBookKategori));
        QCOMPARE(kembali.value("props").toMap().value("kategoriId").toString(), QStringLiteral("1"));
        Kembali::buka(kembali, Layar::EBook);
        QTRY_COMPARE(view->currentName(), QStringLiteral("EBookKategori"));
        QVERIFY(view->settle());
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("EBook"));
        QVERIFY(view->settle());
        QVERIFY(view->click("panah"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("EBookBiasa"));
        QVERIFY(view->settle());
        QCOMPARE(view->currentItem()->findChild<EBookDaftarState *>()->bagian()->daftar()->count(), 8);
        QVERIFY(view->find("buku-8")); // the book without a title is listed too
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("EBook"));
        QVERIFY(view->settle());
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("Home"));
    }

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
