// The gallery, against the stand-in back end and through its screens.

#include "appview.h"
#include "content/ebook.h"
#include "content/ebookdetail.h"
#include "content/galeri.h"
#include "content/pdfviewer.h"
#include "core/link.h"
#include "demoserver.h"
#include "desktopservices.h"
#include "mediaservices.h"
#include "core/fungsi.h"
#include "pdfcontoh.h"
#include "platform/platformservices.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <QTimer>
#include <QJsonDocument>
#include <QQuickItem>
#include <QtMath>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// A small PDF whose page tree lists itself among its kids: the PDF engine
// walks it for good.
QByteArray selfListingPageTree()
{
    const QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                    "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>",
                                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype at : offsets)
        pdf += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}
} // namespace

class TestContent : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;
    DesktopPdfRenderer m_pdf;

    // The detail page of a book, signed in, as the catalogue opens it.
    std::unique_ptr<AppView> detail(const QString &id, const QVariant &kembali = QVariantMap())
    {
        auto view = signedInOn(*m_server, Layar::EBookDetail, {{"bukuId", id}, {"kembali", kembali}});
        PlatformServices::instance().add<PdfRenderer>(&m_pdf);
        return view && view->settle() ? std::move(view) : nullptr;
    }
    static EBookDetailState *detailState(AppView &view) { return view.currentItem()->findChild<EBookDetailState *>(); }
    QByteArray bukuDiServer(const QString &id) const
    {
        return m_server->get("api/download/bank_soal/" + id, m_server->login()).value_or(QByteArray());
    }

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

    // The keyboard alone: Tab reaches a book of the catalogue's rows, Enter opens it.
    void bookRowByKeyboard()
    {
        auto view = signedInOn(*m_server, Layar::EBook);
        QVERIFY(view);
        QVERIFY(view->settle());
        QTRY_VERIFY(view->find("buku-1"));
        QQuickItem *focused = nullptr;
        for (int i = 0; i < 60 && !(focused && focused->objectName().startsWith(u"buku-")); ++i) {
            view->press(Qt::Key_Tab);
            focused = view->view.activeFocusItem();
        }
        QVERIFY(focused && focused->objectName().startsWith(u"buku-"));
        view->press(Qt::Key_Return);
        QTRY_COMPARE(view->currentName(), QStringLiteral("EBookDetail"));
    }

    // Tab through a screen taller than the window: each control that takes
    // the focus is scrolled into sight, whole.
    void tabKeepsTheFocusInSight_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("catalogue") << int(Layar::EBook);
        QTest::newRow("home") << int(Layar::Home);
    }
    void tabKeepsTheFocusInSight()
    {
        QFETCH(int, screen);
        auto view = signedInOn(*m_server, screen);
        QVERIFY(view);
        QVERIFY(view->settle());
        const QRectF window(0, 0, view->view.width(), view->view.height());
        QSet<QQuickItem *> seen;
        bool belowTheFold = false;
        for (int i = 0; i < 80; ++i) {
            view->press(Qt::Key_Tab);
            QQuickItem *focused = view->view.activeFocusItem();
            if (!focused || seen.contains(focused))
                break; // round to the first again
            seen.insert(focused);
            const QRectF place = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
            // Lies beyond the height of the outermost view around it, unscrolled.
            QQuickItem *outer = nullptr;
            for (QQuickItem *up = focused->parentItem(); up; up = up->parentItem())
                outer = up->inherits("QQuickFlickable") ? up : outer;
            if (outer) {
                auto *content = outer->property("contentItem").value<QQuickItem *>();
                belowTheFold = belowTheFold || focused->mapToItem(content, QPointF(0, focused->height())).y() > outer->height();
            }
            QVERIFY2(window.contains(place) || place.height() > window.height(),
                     qPrintable(QStringLiteral("Tab %1: %2 (%3) at %4,%5 %6x%7")
                                    .arg(i + 1)
                                    .arg(focused->objectName(), QString::fromLatin1(focused->metaObject()->className()))
                                    .arg(place.x())
                                    .arg(place.y())
                                    .arg(place.width())
                                    .arg(place.height())));
        }
        QVERIFY(seen.size() > 5);
        QVERIFY(belowTheFold);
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
        QQuickItem *cell = nullptr;
        QTRY_VERIFY((cell = view->find("kategori-1")));
        QVERIFY(cell->width() > 0);
        QCOMPARE(cell->height(), cell->width()); // square cells
        // Covers are decoded at the size they are drawn, in device pixels.
        QQuickItem *cover = view->find("sampulBuku");
        QVERIFY(cover);
        const qreal dpr = view->view.effectiveDevicePixelRatio();
        QCOMPARE(cover->property("sourceSize").toSize(),
                 QSize(qCeil(cover->width() * dpr), qCeil(cover->height() * dpr)));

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
        // Not JSON at all (a proxy's error page): kept as quietly.
        QVERIFY(m_server->setFault("api/gallery", "body",
                                   {{"body", "<html>502 Bad Gateway</html>"}, {"content_type", "text/html"}, {"times", "1"}}));
        state->_refresh();
        QVERIFY(view->settle());
        QCOMPARE(state->daftar()->count(), 4);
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

    void dibeliCounting_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("bought");
        QTest::newRow("1") << R"({"dibeli":1})" << true;
        QTest::newRow("1.0") << R"({"dibeli":1.0})" << true;
        QTest::newRow("text 1") << R"({"dibeli":"1"})" << false;
        QTest::newRow("0") << R"({"dibeli":0})" << false;
        QTest::newRow("true") << R"({"dibeli":true})" << false;
        QTest::newRow("missing") << R"({})" << false;
    }
    void dibeliCounting()
    {
        QFETCH(QString, record);
        QFETCH(bool, bought);
        QCOMPARE(EBookDetailState::terbeli(QJsonDocument::fromJson(record.toUtf8()).object()), bought);
    }

    // The page of a bought book, then a copy kept and removed through the
    // download button, with the server's bytes on disk in between.
    void detailKeepsAndRemovesTheCopy()
    {
        auto view = detail("3", Kembali::ke(Layar::EBookBiasa));
        QVERIFY(view);
        QCOMPARE(m_server->countRequests("/api/page/ebook/show/3"), 1);
        QCOMPARE(teks(*view, "namaBuku"), QStringLiteral("Reading Comprehension Lengkap"));
        QCOMPARE(teks(*view, "authorBuku"), QStringLiteral("Tim ZEVA"));
        QCOMPARE(teks(*view, "didownload"), QStringLiteral("4210x didownload"));
        QCOMPARE(teks(*view, "hargaBuku"), QStringLiteral("RP") + Fungsi::fharga(0));
        QCOMPARE(teks(*view, "tombolUtama"), QStringLiteral("Baca Sekarang"));
        QVERIFY(view->find("ikonUnduh")->isVisible());
        const QString dokumen = EBookDetailState::berkasDokumen("3");
        QVERIFY(!QFile::exists(dokumen));

        // Keep a copy: the PDF request carries the PDF headers and its progress reaches the overlay.
        QVERIFY(m_server->setFault("api/download/bank_soal/*", "slow", {{"ms", "2"}, {"times", "1"}}));
        QStringList seen;
        QMetaObject::Connection c = connect(&BusyOverlay::instance(), &BusyOverlay::kemajuanChanged, this,
                                            [&] { seen << BusyOverlay::instance().kemajuanTeks(); });
        QVERIFY(view->click("tombolUnduh"));
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Berhasil mendownload ebook"));
        disconnect(c);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Berhasil"));
        QVERIFY(seen.contains(QStringLiteral("0,3 MB dari 0,3 MB"))); // the book is about 340 KB
        const auto log = m_server->requests();
        const QJsonObject sent = log.last();
        QCOMPARE(sent.value("target").toString(), QStringLiteral("/api/download/bank_soal/3"));
        QFile file(dokumen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bukuDiServer("3"));
        QVERIFY(detailState(*view)->diunduh());
        QVERIFY(view->find("ikonHapus")->isVisible());
        chooseOnTopDialog(0);

        // Read it: the kept copy opens without a request, and back returns to the page.
        const int before = m_server->countRequests("/api/download/bank_soal/3");
        QVERIFY(view->click("tombolUtama"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("ZEVAPDFViewer"));
        QCOMPARE(view->currentItem()->property("berkas").toString(), dokumen);
        QTRY_VERIFY(view->find("halamanPdf")->property("tergambar").toBool());
        QCOMPARE(m_server->countRequests("/api/download/bank_soal/3"), before);
        QCOMPARE(teks(*view, "nomorHalaman"), QStringLiteral("1 / 320"));
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("EBookDetail"));
        QVERIFY(view->settle());
        QCOMPARE(m_server->countRequests("/api/page/ebook/show/3"), 2);
        QVERIFY(detailState(*view)->diunduh()); // known from the file at once

        // Remove it.
        QVERIFY(view->click("tombolUnduh"));
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Berhasil menghapus buku dari storage"));
        QVERIFY(!QFile::exists(dokumen));
        QVERIFY(!detailState(*view)->diunduh());
        QVERIFY(view->find("ikonUnduh")->isVisible());
        chooseOnTopDialog(0);
        // The page goes back where it came from.
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("EBookBiasa"));
    }

    // Without a kept copy, every read fetches a fresh copy into the private
    // cache (never the runtime folder, often small and in memory), which goes
    // when the reader closes; the documents directory is left alone.
    void readingFetchesATemporaryCopy()
    {
        auto view = detail("3", int(Layar::Home));
        QVERIFY(view);
        const QString sementara = EBookDetailState::berkasSementara("3");
        QCOMPARE(QFileInfo(sementara).absolutePath(), QFileInfo(view->platform.paths.cache.path()).absoluteFilePath());
        const int before = m_server->countRequests("/api/download/bank_soal/3");
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(view->click("tombolUtama"));
            QTRY_COMPARE(view->currentName(), QStringLiteral("ZEVAPDFViewer"));
            QCOMPARE(view->currentItem()->property("berkas").toString(), sementara);
            QCOMPARE(m_server->countRequests("/api/download/bank_soal/3"), before + round);
            QTRY_VERIFY(view->find("halamanPdf")->property("tergambar").toBool());
            QVERIFY(QFile(sementara).permissions() & QFileDevice::ReadOwner);
            QVERIFY(!(QFile(sementara).permissions() & QFileDevice::ReadOther));
            QVERIFY(QDir(view->platform.paths.documents.path()).isEmpty());
            QVERIFY(QDir(view->platform.paths.temporary.path()).isEmpty());
            Navigator::instance().back();
            QTRY_COMPARE(view->currentName(), QStringLiteral("EBookDetail"));
            QVERIFY(view->settle());
            QTRY_VERIFY(!QFile::exists(sementara));
            QVERIFY(!detailState(*view)->diunduh());
        }
        // The banner's page goes back home.
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("Home"));
    }

    void purchaseOutcomes_data()
    {
        QTest::addColumn<QString>("status"); // "close": no answer
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("bought");
        // The stand-in never sees these purchases: "status" answers without running the route.
        QTest::newRow("success") << "200" << R"({"result":"success"})" << "EBookDetail" << "" << true;
        QTest::newRow("sudah") << "200" << R"({"result":"sudah","title":"E-Book sudah dibeli"})" << "EBookDetail" << ""
                               << true;
        QTest::newRow("pending") << "200" << R"({"result":"pending","title":57})" << "Notifikasi2" << "" << false;
        QTest::newRow("error") << "200" << R"({"result":"error","title":"Pembelian ditutup"})" << "EBookDetail"
                               << "Pembelian ditutup" << false;
        QTest::newRow("other") << "200" << R"({"result":"gagal"})" << "EBookDetail" << "Tidak terjadi apa apa" << false;
        QTest::newRow("401") << "401" << "" << "Login" << "" << false;
        QTest::newRow("no connection") << "close" << "" << "EBookDetail" << "" << false;
    }
    void purchaseOutcomes()
    {
        QFETCH(QString, status);
        QFETCH(QString, body);
        QFETCH(QString, screen);
        QFETCH(QString, dialog);
        QFETCH(bool, bought);
        auto view = detail("4", Kembali::ke(Layar::EBook));
        QVERIFY(view);
        QCOMPARE(teks(*view, "tombolUtama"), QStringLiteral("Beli Sekarang"));
        QVERIFY(m_server->setFault("api/page/ebook/show/*/bayar", status == u"close" ? "close" : "status",
                                   {{"body", body}, {"status", status}, {"times", "1"}}));
        const int loads = m_server->countRequests("/api/page/ebook/show/4");
        const int purchases = m_server->countRequests("/api/page/ebook/show/4/bayar");
        QVERIFY(view->click("tombolUtama"));
        QTRY_COMPARE(view->currentName(), screen);
        QVERIFY(view->settle());
        QCOMPARE(m_server->countRequests("/api/page/ebook/show/4/bayar"), purchases + 1);
        QCOMPARE(Dialogs::instance().open().isEmpty() ? QString() : Dialogs::instance().topContent(), dialog);
        if (screen == u"Notifikasi2")
            QCOMPARE(view->currentItem()->property("pembayaranId").toString(), QStringLiteral("57"));
        if (screen == u"EBookDetail") {
            QCOMPARE(detailState(*view)->dibeli(), bought);
            QCOMPARE(teks(*view, "tombolUtama"), bought ? QStringLiteral("Baca Sekarang") : QStringLiteral("Beli Sekarang"));
            QCOMPARE(m_server->countRequests("/api/page/ebook/show/4"), loads); // no reload
        }
    }

    void bookFileFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("envelope, error") << "status" << "500" << R"({"result":"error","title":"Server sibuk"})"
                                         << "EBookDetail" << "Server sibuk";
        QTest::newRow("envelope, other") << "status" << "404" << R"({"result":"kosong"})" << "EBookDetail"
                                         << "Gagal memuat data";
        QTest::newRow("envelope, success") << "status" << "202" << R"({"result":"success","data":{}})"
                                           << "EBookDetail" << "Gagal memuat data";
        QTest::newRow("401") << "status" << "401" << "" << "Login" << "";
        QTest::newRow("dropped connection") << "close" << "" << "" << "EBookDetail" << "";
        QTest::newRow("not a PDF") << "status" << "200" << "<html><body>Masuk ke jaringan hotspot</body></html>"
                                   << "EBookDetail" << "Gagal memuat data";
        QTest::newRow("stalled mid-book") << "stall" << "" << "" << "EBookDetail" << "";
    }
    // Neither reading nor keeping writes or opens anything when no book came;
    // where the candidate stays on the page, the same button then works.
    void bookFileFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, status);
        QFETCH(QString, body);
        QFETCH(QString, screen);
        QFETCH(QString, dialog);
        for (const char *button : {"tombolUtama", "tombolUnduh"}) {
            auto view = detail("3");
            QVERIFY(view);
            QVERIFY(m_server->setFault("api/download/bank_soal/*", fault,
                                       {{"status", status}, {"body", body}, {"ms", "300"}, {"times", "1"}}));
            QVERIFY(view->click(button));
            QVERIFY(waitSettled());
            QTRY_COMPARE(view->currentName(), screen);
            QVERIFY(view->settle());
            QCOMPARE(Dialogs::instance().open().isEmpty() ? QString() : Dialogs::instance().topContent(), dialog);
            QVERIFY(!QFile::exists(EBookDetailState::berkasDokumen("3")));
            QVERIFY(!QFile::exists(EBookDetailState::berkasSementara("3")));
            QVERIFY(!BusyOverlay::instance().shown());
            if (screen != u"EBookDetail")
                continue;
            Dialogs::instance().closeAll();
            QVERIFY(view->click(button));
            if (QByteArray(button) == "tombolUnduh") {
                QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Berhasil mendownload ebook"));
                QVERIFY(QFile::remove(EBookDetailState::berkasDokumen("3")));
            } else {
                QTRY_COMPARE(view->currentName(), QStringLiteral("ZEVAPDFViewer"));
            }
            Dialogs::instance().closeAll();
        }
    }

    void refusedWithoutARequest()
    {
        // A book not bought: the download button says so and asks nothing.
        auto view = detail("5");
        QVERIFY(view);
        QVERIFY(view->click("tombolUnduh"));
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Konten belum dibeli"));
        QCOMPARE(m_server->countRequests("/api/download/bank_soal/5"), 0);
        // The text "1" is not a purchase.
        view = detail("6");
        QVERIFY(view);
        QCOMPARE(teks(*view, "tombolUtama"), QStringLiteral("Beli Sekarang"));
        // An id that is not plain never reaches a request or a file name.
        const auto ebookRequests = [this] {
            int n = 0;
            for (const QJsonObject &r : m_server->requests())
                n += r.value("target").toString().contains("ebook");
            return n;
        };
        const int before = ebookRequests();
        view = detail("../3");
        QVERIFY(view);
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Gagal memuat data"));
        QCOMPARE(ebookRequests(), before);
        QVERIFY(!detailState(*view)->loaded());
        QCOMPARE(EBookDetailState::berkasDokumen("../3"), QString());
        QCOMPARE(EBookDetailState::berkasSementara("a/b"), QString());
    }

    void readerPages_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("one small page: whole, enlarged to the readable size") << 1 << QSizeF(360, 240);
        QTest::newRow("300 pages, unreadable whole: fitted to the width") << 300 << QSizeF(595, 842);
        QTest::newRow("not a PDF") << 0 << QSizeF();
        QTest::newRow("a page tree that lists itself") << -1 << QSizeF();
    }
    // The reader opens page 1 whole, centred, at a readable size (enlarged at
    // most to that), or, when the whole page would be too small to read,
    // fitted to the width from its top;
    // further pages through the arrows and the keyboard. A damaged file,
    // even one that would hang the PDF engine, says "Gagal memuat data"
    // within a few seconds, shows no page, and leaves nothing running.
    void readerPages()
    {
        QFETCH(int, pages);
        QFETCH(QSizeF, points);
        AppView view;
        PlatformServices::instance().add<PdfRenderer>(&m_pdf);
        // The book is written before the window opens: a slow write (300
        // pages under a sanitizer) would outlast the splash, which then goes
        // on to the sign-in screen over the reader.
        const QString path = view.platform.paths.temporary.filePath("buku.pdf");
        if (pages > 0) {
            QVERIFY(tulisPdf(path, pages, points));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(pages == 0 ? QByteArray("%PDF-1.4 this is not really a PDF") : selfListingPageTree());
        }
        QVERIFY(view.load());
        const QVariantMap kembali = Kembali::ke(Layar::EBookDetail, {{"bukuId", "3"}, {"kembali", int(Layar::Home)}});
        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{"berkas", path}, {"kembali", kembali}});
        QTRY_COMPARE(view.currentName(), QStringLiteral("ZEVAPDFViewer"));
        QVERIFY(view.settle());
        // A slow build may make the page area after the screen is current:
        // wait for it rather than assume it.
        ZEVAPDFViewerState *state = nullptr;
        QQuickItem *halaman = nullptr;
        QTRY_VERIFY((state = view.currentItem()->findChild<ZEVAPDFViewerState *>()));
        QTRY_VERIFY((halaman = view.find("halamanPdf")));
        if (pages <= 0) {
            QTRY_COMPARE_WITH_TIMEOUT(Dialogs::instance().topContent(), QStringLiteral("Gagal memuat data"),
                                      DesktopPdfRenderer::kCheckLimitMs + 3000);
            QVERIFY(state->loading());
            QVERIFY(!halaman->isVisible());
            QVERIFY(!view.find("navigasiHalaman")->isVisible());
            // Nothing left busy: the process idles.
            const auto cpuMs = [] {
                QFile stat(QStringLiteral("/proc/self/stat"));
                if (!stat.open(QIODevice::ReadOnly))
                    return -1.0;
                const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
                return (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000.0 / sysconf(_SC_CLK_TCK);
            };
            const double before = cpuMs();
            QTest::qWait(1000);
            QVERIFY2(cpuMs() - before < 500, qPrintable(QString::number(cpuMs() - before)));
            Dialogs::instance().closeAll();
        } else {
            QTRY_VERIFY(halaman->property("tergambar").toBool());
            QQuickItem *area = nullptr;
            QTRY_VERIFY((area = view.find("areaHalaman")));
            const qreal readable = 1.1; // 10 pt text at 11 px
            const bool whole = points.height() * readable <= area->height();
            const qreal scale = whole ? readable : area->width() / points.width();
            QCOMPARE(QSizeF(halaman->width(), halaman->height()),
                     QSizeF(std::floor(points.width() * scale), std::floor(points.height() * scale)));
            const QPointF centre = halaman->mapToItem(area, QPointF(halaman->width() / 2, halaman->height() / 2));
            QVERIFY(qAbs(centre.x() - area->width() / 2) <= 1);
            if (whole)
                QVERIFY(qAbs(centre.y() - area->height() / 2) <= 1);
            else
                QCOMPARE(halaman->mapToItem(area, QPointF(0, 0)).y(), 0.0); // its top first
            QCOMPARE(view.find("navigasiHalaman")->isVisible(), pages > 1);
            // Page 1 is drawn, not the whole book.
            QCOMPARE(state->halaman(), 1);
        }
        if (pages > 1) {
            QVERIFY(!view.find("halamanSebelumnya")->isEnabled());
            QVERIFY(view.click("halamanBerikutnya"));
            QTRY_COMPARE(teks(view, "nomorHalaman"), QStringLiteral("2 / 300"));
            view.press(Qt::Key_End);
            QTRY_COMPARE(state->halaman(), 300);
            QVERIFY(!view.find("halamanBerikutnya")->isEnabled());
            view.press(Qt::Key_PageUp);
            QTRY_COMPARE(state->halaman(), 299);
            QTRY_VERIFY(halaman->property("tergambar").toBool());
            // One wheel notch, one page: a classic wheel's single event, a
            // fine wheel's eight of 15, a touchpad's uneven run.
            const auto roda = [&](const QList<int> &deltas) {
                const QPointF at = halaman->mapToScene(QPointF(halaman->width() / 2, halaman->height() / 2));
                for (int dy : deltas) {
                    QWheelEvent e(at, view.view.mapToGlobal(at), QPoint(0, dy / 4), QPoint(0, dy), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                    QCoreApplication::sendEvent(&view.view, &e);
                }
            };
            // Whole pages, so that the wheel turns rather than scrolls.
            view.press(Qt::Key_0, Qt::ControlModifier);
            QQuickItem *area = view.find("areaHalaman");
            while (halaman->height() > area->height())
                view.press(Qt::Key_Minus, Qt::ControlModifier);
            roda({120});
            QCOMPARE(state->halaman(), 298);
            roda({-15, -15, -15, -15, -15, -15, -15, -15});
            QCOMPARE(state->halaman(), 299);
            roda({40, 50, 20, 10, 30});
            QCOMPARE(state->halaman(), 298);
            roda({-60, 60, -120}); // half a turn back, then a whole one forward
            QCOMPARE(state->halaman(), 299);
        }
        // Back is the detail page of the same book, with its own way back.
        Navigator::instance().back();
        QTRY_COMPARE(view.currentName(), QStringLiteral("EBookDetail"));
        QCOMPARE(view.currentItem()->property("bukuId").toString(), QStringLiteral("3"));
        QCOMPARE(view.currentItem()->property("kembali").toInt(), int(Layar::Home));
    }

    // Every Tab stop of a bought book's page and of the reader shows that it
    // has the focus.
    // On a laptop screen a book is readable as it opens: fitted to the
    // width, its 9 pt text at least 11 px tall; Down and Page Down read on
    // within the page, then turn; Ctrl with +, - or the wheel zooms and Ctrl+0
    // fits again; the page-turn bar fades while reading and comes back with
    // a key or the mouse.
    void readerFitsTheWidthAndZooms()
    {
        AppView view;
        view.view.resize(1366, 768);
        PlatformServices::instance().add<PdfRenderer>(&m_pdf);
        const QString path = view.platform.paths.temporary.filePath("buku.pdf");
        const QSizeF points(595, 842);
        QVERIFY(tulisPdf(path, 3, points));
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{"berkas", path}, {"kembali", int(Layar::Home)}});
        QTRY_COMPARE(view.currentName(), QStringLiteral("ZEVAPDFViewer"));
        ZEVAPDFViewerState *state = nullptr;
        QQuickItem *halaman = nullptr, *area = nullptr, *bar = nullptr;
        QTRY_VERIFY((state = view.currentItem()->findChild<ZEVAPDFViewerState *>()));
        QTRY_VERIFY((halaman = view.find("halamanPdf")) && halaman->property("tergambar").toBool());
        QVERIFY((area = view.find("areaHalaman")) && (bar = view.find("navigasiHalaman")));
        const auto skala = [&] { return halaman->width() / points.width(); };
        QVERIFY2(9 * skala() >= 11, qPrintable(QString::number(9 * skala())));
        QCOMPARE(halaman->width(), std::floor(area->width()));

        // Reading on within page 1, then to the top of page 2.
        view.press(Qt::Key_Down);
        QTRY_VERIFY(area->property("contentY").toReal() > 0);
        QCOMPARE(state->halaman(), 1);
        for (int i = 0; i < 10 && state->halaman() == 1; ++i)
            view.press(Qt::Key_PageDown);
        QCOMPARE(state->halaman(), 2);
        QCOMPARE(area->property("contentY").toReal(), 0.0);
        view.press(Qt::Key_Up); // back into the foot of page 1
        QCOMPARE(state->halaman(), 1);
        QVERIFY(area->property("contentY").toReal() > 0);

        // Zoom, and back to the fit.
        const qreal fitted = halaman->width();
        view.press(Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(halaman->width(), std::floor(points.width() * fitted / points.width() * 1.25));
        const QPointF at = area->mapToScene(QPointF(area->width() / 2, area->height() / 2));
        QWheelEvent wheel(at, view.view.mapToGlobal(at), QPoint(0, -30), QPoint(0, -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view.view, &wheel);
        QTRY_COMPARE(halaman->width(), fitted);
        view.press(Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(halaman->width() < fitted);
        QCOMPARE(state->halaman(), 1); // zooming never turns a page
        view.press(Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(halaman->width(), fitted);
        QTRY_VERIFY(halaman->property("tergambar").toBool());

        // The bar fades while nothing happens, and comes back with a key.
        QTRY_COMPARE_WITH_TIMEOUT(bar->opacity(), 0.0, 5000);
        QVERIFY(bar->isVisible());
        view.press(Qt::Key_Right);
        QTRY_COMPARE(bar->opacity(), 1.0);
        QCOMPARE(state->halaman(), 2);
    }

    // No page is drawn over 4096 px on a side, also one over the cap on one
    // side only (a strip of a page at high zoom); its shape is kept.
    void pageSizeCapped_data()
    {
        QTest::addColumn<QSizeF>("points");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("wide") << QSizeF(3000, 200) << QSize(9000, 600) << QSize(4096, 273);
        QTest::newRow("tall") << QSizeF(200, 3000) << QSize(600, 9000) << QSize(273, 4096);
        QTest::newRow("both") << QSizeF(600, 600) << QSize(9000, 9000) << QSize(4096, 4096);
    }
    void pageSizeCapped()
    {
        QFETCH(QSizeF, points);
        QFETCH(QSize, asked);
        QFETCH(QSize, drawn);
        AppView view;
        PlatformServices::instance().add<PdfRenderer>(&m_pdf);
        const QString path = view.platform.paths.temporary.filePath("strip.pdf");
        QVERIFY(tulisPdf(path, 1, points));
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{"berkas", path}, {"kembali", int(Layar::Home)}});
        QTRY_COMPARE(view.currentName(), QStringLiteral("ZEVAPDFViewer"));
        ZEVAPDFViewerState *state = nullptr;
        QTRY_VERIFY((state = view.currentItem()->findChild<ZEVAPDFViewerState *>()) && state->jumlahHalaman() == 1);
        QImage image;
        QTRY_VERIFY_WITH_TIMEOUT(!(image = state->gambar(1, asked)).isNull(), 10000);
        QCOMPARE(image.size(), drawn);
    }

    // Pages are drawn away from the window's thread: while a slow page
    // renders the window goes on (a timer on its thread keeps its pace),
    // turning through pages faster than they draw renders only where the
    // reader stops, and a page drawn for a page already left is never shown.
    void readerDrawsInTheBackground()
    {
        struct Lambat : PdfRenderer {
            PdfRenderer *inner;
            QMutex mutex;
            QList<int> drawn;
            struct Doc : PdfDocument {
                std::unique_ptr<PdfDocument> d;
                Lambat *owner;
                int pageCount() const override { return d->pageCount(); }
                QSizeF pageSize(int page) const override { return d->pageSize(page); }
                QImage render(int page, QSize size) override
                {
                    QThread::msleep(1500); // a heavy scanned page
                    QMutexLocker lock(&owner->mutex);
                    owner->drawn << page;
                    return d->render(page, size);
                }
            };
            std::unique_ptr<PdfDocument> open(const QString &path) override
            {
                auto doc = std::make_unique<Doc>();
                doc->d = inner->open(path);
                doc->owner = this;
                return doc->d ? std::move(doc) : nullptr;
            }
            QList<int> pages()
            {
                QMutexLocker lock(&mutex);
                return drawn;
            }
        } lambat;
        lambat.inner = &m_pdf;
        AppView view;
        PlatformServices::instance().add<PdfRenderer>(&lambat);
        const QString path = view.platform.paths.temporary.filePath("buku.pdf");
        QVERIFY(tulisPdf(path, 20, QSizeF(360, 240)));
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{"berkas", path}, {"kembali", int(Layar::Home)}});
        QTRY_COMPARE(view.currentName(), QStringLiteral("ZEVAPDFViewer"));
        ZEVAPDFViewerState *state = nullptr;
        QQuickItem *halaman = nullptr;
        QTRY_VERIFY((state = view.currentItem()->findChild<ZEVAPDFViewerState *>()));
        QTRY_VERIFY((halaman = view.find("halamanPdf")));

        // The window's thread while page 1 renders: a 10 ms timer never waits long.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, longest = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = qMax(longest, now - last);
            last = now;
        });
        tick.start(10);
        QTRY_VERIFY(halaman->property("tergambar").toBool());
        tick.stop();
        QVERIFY2(longest < 750, qPrintable(QString::number(longest))); // not the page's 1500
        QCOMPARE(lambat.pages(), QList<int>{1});

        // Five turns at a reader's quickest, then stop on page 6.
        for (int i = 0; i < 5; ++i) {
            view.press(Qt::Key_Right);
            QTest::qWait(30);
        }
        QCOMPARE(state->halaman(), 6);
        QVERIFY(!halaman->property("tergambar").toBool()); // not page 1 any longer
        QTRY_VERIFY(halaman->property("tergambar").toBool());
        QTest::qWait(1700); // anything still queued would be drawn by now
        const QList<int> pages = lambat.pages();
        QCOMPARE(pages.constLast(), 6);
        QVERIFY2(pages.size() <= 3, qPrintable(QDebug::toString(pages))); // 1, perhaps 2, and 6

        // Turned on while page 7 draws: page 7's picture never shows on page 8.
        view.press(Qt::Key_Right);
        QTest::qWait(100);
        view.press(Qt::Key_Right);
        QCOMPARE(state->halaman(), 8);
        QTRY_VERIFY(lambat.pages().contains(7));
        QVERIFY(!halaman->property("tergambar").toBool());
        QTRY_VERIFY(halaman->property("tergambar").toBool());
        QCOMPARE(lambat.pages().constLast(), 8);

        // Closing while a page draws does not wait for it.
        view.press(Qt::Key_Right);
        QTest::qWait(50);
        clock.restart();
        Navigator::instance().back();
        QTRY_VERIFY(view.currentName() != QStringLiteral("ZEVAPDFViewer"));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()))); // not a page's 1500
        QTest::qWait(2000); // the thread ends after its page
    }

    // Each page is shown at its own size, the first as soon as the book opens.
    void readerPagesOfDifferentSizes()
    {
        AppView view;
        PlatformServices::instance().add<PdfRenderer>(&m_pdf);
        const QString path = view.platform.paths.temporary.filePath("campur.pdf");
        {
            QPdfWriter writer(path);
            writer.setResolution(72);
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(400, 600), QPageSize::Point), QPageLayout::Portrait, {}));
            QPainter painter(&writer);
            painter.drawText(QPointF(50, 50), "1");
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(600, 300), QPageSize::Point), QPageLayout::Portrait, {}));
            writer.newPage();
            painter.drawText(QPointF(50, 50), "2");
        }
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{"berkas", path}, {"kembali", int(Layar::Home)}});
        ZEVAPDFViewerState *state = nullptr;
        QQuickItem *halaman = nullptr;
        QTRY_VERIFY((state = view.currentItem()->findChild<ZEVAPDFViewerState *>()));
        QTRY_VERIFY((halaman = view.find("halamanPdf")) && halaman->property("tergambar").toBool());
        QCOMPARE(state->ukuran(), QSizeF(400, 600));
        view.press(Qt::Key_Right); // at once, as a reader may
        QCOMPARE(state->halaman(), 2);
        QTRY_COMPARE(state->ukuran(), QSizeF(600, 300));
        QTRY_VERIFY(halaman->property("tergambar").toBool());
        QVERIFY(halaman->width() > halaman->height());
        view.press(Qt::Key_Left);
        QCOMPARE(state->ukuran(), QSizeF(400, 600));
    }

    void focusIsSeen()
    {
        auto view = detail("3", Kembali::ke(Layar::EBookBiasa));
        QVERIFY(view);
        QVERIFY(view->drawn());
        QStringList missing = view->stopsWithoutARing(8);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));

        const QString path = view->platform.paths.temporary.filePath("buku.pdf");
        QVERIFY(tulisPdf(path, 3, QSizeF(360, 240)));
        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{"berkas", path}, {"kembali", Kembali::ke(Layar::Home)}});
        QTRY_VERIFY(view->find("halamanPdf") && view->find("halamanPdf")->property("tergambar").toBool());
        QVERIFY(view->click("halamanBerikutnya")); // both page buttons can take the focus
        QTRY_VERIFY(view->find("halamanSebelumnya")->isEnabled());
        QVERIFY(view->drawn());
        missing = view->stopsWithoutARing(6);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // The back arrow stands first on screen and is the first Tab stop.
    void backArrowIsTheFirstStop_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QVariantMap>("props");
        const QVariantMap kembali{{"layar", int(Layar::EBook)}};
        QTest::newRow("gallery") << int(Layar::Galeri) << QVariantMap();
        QTest::newRow("album") << int(Layar::Galeri2) << QVariantMap{{"galeriId", "1"}};
        QTest::newRow("category") << int(Layar::EBookKategori)
                                  << QVariantMap{{"kategoriId", "1"}, {"judul", "TOEFL"}, {"kembali", kembali}};
        QTest::newRow("book list") << int(Layar::EBookBiasa) << QVariantMap{{"kembali", kembali}};
        QTest::newRow("book page") << int(Layar::EBookDetail) << QVariantMap{{"bukuId", "3"}, {"kembali", kembali}};
    }
    void backArrowIsTheFirstStop()
    {
        QFETCH(int, screen);
        QFETCH(QVariantMap, props);
        auto view = signedInOn(*m_server, screen, props);
        QVERIFY(view);
        QVERIFY(view->settle());
        view->press(Qt::Key_Tab);
        QQuickItem *first = view->view.activeFocusItem();
        QVERIFY(first);
        QCOMPARE(first->property("nama").toString(), QStringLiteral("Kembali"));
    }
};

QTEST_MAIN(TestContent)
#include "tst_content.moc"
