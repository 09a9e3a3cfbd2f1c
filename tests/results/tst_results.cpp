// The test history and the score report, against the stand-in back end and
// through their screens.

#include "appview.h"
#include "demoserver.h"
#include "core/link.h"
#include "exam/ujianstate.h"
#include "results/nilai.h"
#include "results/riwayat.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <memory>

namespace {

// Test 21 of the seeded candidate: a few answers, then its sections finished.
void selesaikan(DemoServer &server, const QStringList &sections = {"1/4", "2/7", "3/5"})
{
    // The token comes from Link, so the app has to be signed in before this runs; fresh() and
    // reportOutcomes() both call signInApp() first.
    const QString token = Link::instance().token();
    // Eight answers, sent straight to the server without any screen. Each text is appended as it
    // stands to the address, after test 21. A QVERIFY that fails here records the failure and
    // returns from this helper, not from the test that called it.
    for (const char *jawab : {"1/11/101/1012", "1/11/102/1021", "2/12/201/2012", "2/12/202/2022", "2/12/203/2031",
                              "3/13/301/3011", "3/13/302/3022", "3/13/304/3043"})
        QVERIFY(server.get(QStringLiteral("api/ujian/jawab/21/") + jawab, token));
    // The default list finishes three sections: "1/4" becomes api/ujian/simpan/21/1/4/20. A caller
    // may pass a shorter list to leave sections open.
    for (const QString &s : sections)
        QVERIFY(server.get(QStringLiteral("api/ujian/simpan/21/%1/20").arg(s), token));
}

// An item that does not exist counts as not shown, so a check of !shown(...) passes both for a
// hidden item and for one that was never created.
bool shown(AppView &view, const char *name)
{
    QQuickItem *item = view.find(name);
    return item && item->isVisible();
}

// The report's card grows to its content (clipped meanwhile): true once the
// named control inside it can be seen whole, as a person waits to see it.
bool inTheCard(AppView &view, const char *name)
{
    // Both items are looked up anew on each try, because either may appear while the wait runs.
    // The two rectangles are compared in scene coordinates, as the control may sit several parents
    // below the card. The result is false when the wait runs out.
    return QTest::qWaitFor([&] {
        QQuickItem *card = view.find("kartuNilai");
        QQuickItem *item = view.find(name);
        return card && item && item->isVisible()
            && card->mapRectToScene(card->boundingRect()).contains(item->mapRectToScene(item->boundingRect()));
    });
}

} // namespace

// The server is a member so that it outlives the view that fresh() hands to a test: the view dies
// at the end of the test function, the server when the next test replaces it. Every test that
// needs a server makes its own, so request counts and answers start from nothing.
class TestResults : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoServer> m_server;

    // Builds server, view and sign-in, then opens the given screen and waits until it is current
    // and settled. It returns null when loading or waiting fails, so callers check the pointer
    // before using it. With finished set, test 21 has its answers and closed sections before the
    // screen asks for them.
    std::unique_ptr<AppView> fresh(Layar::Id screen, const QVariantMap &props = {}, bool finished = true)
    {
        // The server has to come first, since the view is built from its base address.
        m_server = std::make_unique<DemoServer>();
        auto view = std::make_unique<AppView>(m_server->baseUrl());
        m_server->signInApp();
        if (finished)
            selesaikan(*m_server);
        if (!view->load())
            return nullptr;
        Navigator::instance().replace(screen, props);
        // The change of screen is not immediate: the name is polled until it matches, and only
        // then does settle() wait for the new screen's own work.
        if (!QTest::qWaitFor([&] { return view->currentName() == Navigator::name(screen); }) || !view->settle())
            return nullptr;
        return view;
    }

private slots:
    // Qt Test calls this before sectionFraction(), which then runs once for each row.
    void sectionFraction_data()
    {
        QTest::addColumn<int>("benar");
        QTest::addColumn<int>("jawab");
        QTest::addColumn<int>("dilewati");
        QTest::addColumn<double>("fraksi");
        QTest::addColumn<QString>("hitungan");
        // 0 + 0 questions would mean a division by zero; the expected answer is a full bar, while
        // the text still says "0/0".
        QTest::newRow("nothing answered: full bar") << 0 << 0 << 0 << 1.0 << "0/0";
        // The total is answered plus skipped: 40 + 10 = 50, so the bar is 30 / 50 = 0.6 and the
        // text "30/50".
        QTest::newRow("30 of 40 answered, 10 skipped") << 30 << 40 << 10 << 0.6 << "30/50";
        QTest::newRow("all correct") << 5 << 5 << 0 << 1.0 << "5/5";
        // 7 / (5 + 0) would be 1.4. The bar is held at 1.0, but the text keeps the numbers as they
        // came.
        QTest::newRow("more correct than counted: limited") << 7 << 5 << 0 << 1.0 << "7/5";
    }
    void sectionFraction()
    {
        QFETCH(int, benar);
        QFETCH(int, jawab);
        QFETCH(int, dilewati);
        QFETCH(double, fraksi);
        QFETCH(QString, hitungan);
        // QCOMPARE compares doubles with a small tolerance, so a rounding difference in the
        // division does not fail a row.
        QCOMPARE(NilaiState::fraksi(benar, jawab, dilewati), fraksi);
        QCOMPARE(NilaiState::hitungan(benar, jawab, dilewati), hitungan);
    }

    void sectionPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::newRow("listening") << "Listening Comprehension" << "qrc:/App/assets/img/Listening.png";
        // The search is case sensitive: the same words in lower case find no picture and give an
        // empty text.
        QTest::newRow("lower case: none") << "listening comprehension" << "";
        // The order of the checks decides, not the order of the words: "Reading" stands first in
        // this name, yet the Listening picture is expected.
        QTest::newRow("first match wins") << "Reading and Listening" << "qrc:/App/assets/img/Listening.png";
        QTest::newRow("structure") << "Structure and Written Expression" << "qrc:/App/assets/img/Structure.png";
        QTest::newRow("reading") << "Reading" << "qrc:/App/assets/img/Reading.png";
        QTest::newRow("other") << "Kanji" << "";
    }
    void sectionPicture()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QCOMPARE(NilaiState::njir(name), picture);
    }

    void historyShapes()
    {
        // Text that is not valid JSON would reach baca() as an empty object, because fromJson()
        // then gives a null document.
        const auto parse = [](const char *json) { return RiwayatState::baca(QJsonDocument::fromJson(json).object()); };
        const auto one = parse(R"({"exams":{"data":[{"id":21,"packages":{"package_name":"Tes A"},"waktu_mengerjakan":"kemarin"}],"last_page":1}})");
        QVERIFY(one);
        QCOMPARE(one->size(), 1);
        // The record is flattened and renamed: packages.package_name becomes nama and
        // waktu_mengerjakan becomes tanggal. The comparison does not depend on the order of the
        // keys.
        QCOMPARE(one->first().keJson(), QJsonDocument::fromJson(R"({"id":21,"nama":"Tes A","tanggal":"kemarin"})").object());
        // Three replies that must give no list at all: one without exams, one whose id is a text,
        // and one whose last_page is a text. A single field of the wrong type refuses the whole
        // reply, not just its record.
        QVERIFY(!parse(R"({"result":"error"})"));
        QVERIFY(!parse(R"({"exams":{"data":[{"id":"x"}],"last_page":1}})"));
        QVERIFY(!parse(R"({"exams":{"data":[],"last_page":"1"}})"));
    }

    // No test taken: the empty item leads to the calendar.
    void emptyHistory()
    {
        // The false keeps selesaikan() from running, so this new server has no finished test to
        // list.
        auto view = fresh(Layar::Riwayat, {}, false);
        QVERIFY(view);
        QVERIFY(shown(*view, "riwayatKosong"));
        // Opening the screen asks for the first page exactly once; the later counts build on this
        // 1.
        QCOMPARE(m_server->countRequests("/api/ujian/histori?page=1"), 1);
        // Pull to refresh: a drag upward, or a short one down, asks nothing;
        // pulling well down from the resting place asks again.
        QVERIFY(view->drag("riwayatList", -60));
        QVERIFY(view->drag("riwayatList", 40));
        // Still the request made on opening: neither of the two short drags has added one.
        QCOMPARE(m_server->countRequests("/api/ujian/histori?page=1"), 1);
        QVERIFY(view->drag("riwayatList", 220));
        // The request leaves some time after the drag ends, so the count is polled.
        QTRY_COMPARE(m_server->countRequests("/api/ujian/histori?page=1"), 2);
        QVERIFY(view->click("lihatJadwalTes"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Jadwal"));
    }

    // One test taken: one card, and each of its three targets opens its report.
    void historyCardOpensTheReport_data()
    {
        // The values are the object names of three items inside the card.
        QTest::addColumn<QString>("target");
        QTest::newRow("picture") << "gambar";
        QTest::newRow("text") << "teks";
        QTest::newRow("Buka") << "buka";
    }
    void historyCardOpensTheReport()
    {
        QFETCH(QString, target);
        auto view = fresh(Layar::Riwayat);
        QVERIFY(view);
        QVERIFY(!shown(*view, "riwayatKosong"));
        // The card's object name ends in the test's id, here 21.
        QQuickItem *card = view->find("riwayat-21");
        QVERIFY(card);
        QCOMPARE(view->find("riwayatList")->property("count").toInt(), 1);
        // The search starts at the card, so the target's name has to be unique within the card but
        // not on the screen.
        view->click(card->findChild<QQuickItem *>(target));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Nilai"));
        QVERIFY(view->settle());
        // One tap must lead to one request for the report. The count is read after settle(), when
        // a second request would have shown up too.
        QCOMPARE(m_server->countRequests("/api/ujian/nilai/21"), 1);
        QCOMPARE(view->find("judulNilai")->property("text").toString(), QStringLiteral("Tes Bahasa Inggris Reguler"));
    }

    // A long history by keyboard alone, Tab pressed faster than a frame:
    // every card's "Buka" is reached once before the focus wraps.
    void everyCardByFastTab()
    {
        // Forty records with ids 101 to 140, in the shape that historyShapes() accepts.
        QJsonArray data;
        for (int i = 1; i <= 40; ++i)
            data.append(QJsonObject{{"id", 100 + i},
                                    {"packages", QJsonObject{{"package_name", QStringLiteral("Tes %1").arg(i)}}},
                                    {"waktu_mengerjakan", "kemarin"}});
        const QJsonObject body{{"exams", QJsonObject{{"data", data}, {"last_page", 1}}}};
        m_server = std::make_unique<DemoServer>();
        // The reply is put in place before the screen opens, so its first request already gets the
        // forty records. fresh() cannot be used here: it makes the server and opens the screen in
        // one go.
        QVERIFY(m_server->setFault("api/ujian/histori", "body",
                                   {{"body", QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact))}}));
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::Riwayat);
        QTRY_COMPARE(view.currentName(), QStringLiteral("Riwayat"));
        QVERIFY(view.settle());
        QTRY_COMPARE(view.find("riwayatList")->property("count").toInt(), 40);
        QVERIFY(view.drawn());
        QList<QQuickItem *> reached;
        // 42 presses for 40 buttons leave room for two stops that are not a "Buka", such as a
        // control outside the list.
        for (int i = 0; i < 42; ++i) {
            QTest::keyClick(&view.view, Qt::Key_Tab); // no wait, no frame in between
            QQuickItem *item = view.view.activeFocusItem();
            // Each button is counted once, however often the focus returns to it, so a skipped
            // card leaves the total below 40.
            if (item && item->objectName() == u"buka" && !reached.contains(item))
                reached << item;
        }
        QCOMPARE(reached.size(), 40);
    }

    // A reply of another shape keeps the list, even one that is not JSON at
    // all (a proxy's error page); a refresh asks again.
    void historyKeepsItsListOnAWrongReply_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("type");
        QTest::newRow("another shape") << R"({"exams":{"data":{}}})" << "application/json";
        QTest::newRow("an HTML page") << "<html><body>502 Bad Gateway</body></html>" << "text/html";
    }
    void historyKeepsItsListOnAWrongReply()
    {
        QFETCH(QString, body);
        QFETCH(QString, type);
        auto view = fresh(Layar::Riwayat);
        QVERIFY(view);
        // The state belongs to the screen, so this pointer is good only while Riwayat is the
        // current screen; it is not used after back() below.
        auto *state = view->currentItem()->findChild<RiwayatState *>();
        // Set after fresh() has loaded the one-card list, and for one request: the refresh that
        // follows gets the wrong reply.
        QVERIFY(m_server->setFault("api/ujian/histori", "body", {{"body", body}, {"content_type", type}, {"times", "1"}}));
        state->_refresh();
        QVERIFY(view->settle());
        // The card from the first reply is still there and no dialog has come up, although the
        // second count below proves that the refresh did reach the server.
        QCOMPARE(state->daftar()->count(), 1);
        QCOMPARE(Dialogs::instance().open().size(), 0);
        QCOMPARE(m_server->countRequests("/api/ujian/histori?page=1"), 2);
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("Home"));
    }

    void reportOutcomes_data()
    {
        // The fault column selects the case: "" changes nothing, "belum" leaves the sections
        // unfinished, "close" and "401" disturb the request, and a text starting with a brace is
        // sent as the reply itself.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("status"); // the waiting text, "" when the report shows
        QTest::addColumn<QString>("dialog");
        QTest::newRow("success") << "" << "Nilai" << "" << "";
        QTest::newRow("belum") << "belum" << "Nilai" << "BELUM TES" << "Peraturan Ujian";
        QTest::newRow("other") << R"({"result":"error"})" << "Riwayat" << "" << "";
        QTest::newRow("failure") << "close" << "Nilai" << "GAGAL MENERIMA DATA" << "Tidak ada koneksi";
        QTest::newRow("401") << "401" << "Login" << "" << "";
    }
    void reportOutcomes()
    {
        QFETCH(QString, fault);
        QFETCH(QString, screen);
        QFETCH(QString, status);
        QFETCH(QString, dialog);
        m_server = std::make_unique<DemoServer>();
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        // "belum" needs no fault: the server gives that answer by itself when no section has been
        // finished.
        if (fault != u"belum")
            selesaikan(*m_server);
        if (fault == u"close")
            QVERIFY(m_server->setFault("api/ujian/nilai/*", "close"));
        else if (fault == u"401")
            QVERIFY(m_server->setFault("api/ujian/nilai/*", "status", {{"status", "401"}}));
        else if (fault.startsWith(u'{'))
            QVERIFY(m_server->setFault("api/ujian/nilai/*", "body", {{"body", fault}}));
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::Nilai, {{"ujianId", "21"}});
        QTRY_COMPARE(view.currentName(), screen);
        // For the rows that stay on Nilai the name can match before the report's answer has
        // arrived. The texts and the dialog are therefore read only after this wait.
        QVERIFY(waitSettled());
        if (!status.isEmpty())
            QCOMPARE(view.find("teksStatus")->property("text").toString(), status);
        if (screen == u"Nilai" && status.isEmpty())
            QVERIFY(shown(view, "kartuNilai"));
        // Rows without a dialog expect an empty title, so an unexpected dialog fails them as well.
        QCOMPARE(Dialogs::instance().topTitle(), dialog);
    }

    // Summary -> detail, the arrows by position, the back chain, the certificate in both views.
    void reportViews()
    {
        auto view = fresh(Layar::Nilai, {{"ujianId", "21"}});
        QVERIFY(view);
        auto *state = view->currentItem()->findChild<NilaiState *>();
        QCOMPARE(view->find("totalNilai")->property("text").toString(), state->total());
        QVERIFY(inTheCard(*view, "cetakSertifikat"));
        // This click comes from the summary and a later one from the detail; the addresses of both
        // are compared together further down.
        QVERIFY(view->click("cetakSertifikat"));
        QVERIFY(view->click("lihatDetail"));
        QVERIFY(state->detail());
        QCOMPARE(view->find("judulNilai")->property("text").toString(), QStringLiteral("Detail Skor Tes"));
        // Left and right arrow for positions 0, 1 and 2: nothing to the left of the first section,
        // nothing to the right of the last.
        const QList<QPair<bool, bool>> arrows = {{false, true}, {true, true}, {true, false}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(state->dipilih(), i);
            QCOMPARE(shown(*view, "panahKiri"), arrows[i].first);
            QCOMPARE(shown(*view, "panahKanan"), arrows[i].second);
            // Two clicks are enough for three positions; at the last one there is no right arrow
            // to click.
            if (i < 2)
                QVERIFY(view->click("panahKanan"));
        }
        // The tab jumps from position 2 straight to 0, without passing through 1 as the arrows
        // would.
        QVERIFY(view->click("pemilih0"));
        QCOMPARE(state->dipilih(), 0);
        // The keyboard alone: Tab reaches the next section's tab, Space shows it.
        QQuickItem *focused = nullptr;
        // The limit of 40 presses turns an unreachable tab into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 40 && !(focused && focused->objectName() == u"pemilih1"); ++i) {
            view->press(Qt::Key_Tab);
            focused = view->view.activeFocusItem();
        }
        QVERIFY(focused && focused->objectName() == u"pemilih1");
        view->press(Qt::Key_Space);
        QCOMPARE(state->dipilih(), 1);
        // The counts shown belong to the chosen section, so the first one has to be chosen again
        // before its "1 Soal" can be read.
        QVERIFY(view->click("pemilih0"));
        QCOMPARE(state->dipilih(), 0);
        QCOMPARE(view->find("nilai-benar")->property("text").toString(), QStringLiteral("1 Soal"));
        QVERIFY(view->click("cetakSertifikat2"));
        const QUrl expected(Link::instance().baseUrl() + "api/ujian/sertifikat/21/" + Link::instance().token() + "/print");
        // Two equal entries, one from each view: both buttons must open the same address, and each
        // just once.
        QCOMPARE(view->platform.urls.opened, QList<QUrl>({expected, expected}));
        // The page the browser opens knows the candidate by the token in its address.
        const QByteArray page = m_server->get(expected.path().mid(1), {}).value_or("");
        QVERIFY(page.contains("Sertifikat Hasil Tes"));
        QVERIFY(!m_server->get("api/ujian/sertifikat/21/00ff/print", {}));
        // The first step back closes the detail and stays on the report. The second leads to the
        // history, although this test opened the report directly.
        Navigator::instance().back();
        QVERIFY(!state->detail());
        QCOMPARE(view->currentName(), QStringLiteral("Nilai"));
        Navigator::instance().back();
        QTRY_COMPARE(view->currentName(), QStringLiteral("Riwayat"));
    }

    // The detail view on wide screens: the final score and its certificate
    // button in sight without scrolling, the button's text inside it, the
    // section's counts above the final score's box, and the section names
    // whole where the row has room for them.
    void detailOnWideScreens_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1024x600") << QSize(1024, 600);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        // A 1366x768 screen at a scale of 1.5 leaves 1366 / 1.5 = 911 by 768 / 1.5 = 512 units for
        // the layout.
        QTest::newRow("1366x768 at 1.5") << QSize(911, 512);
    }
    void detailOnWideScreens()
    {
        QFETCH(QSize, size);
        auto view = fresh(Layar::Nilai, {{"ujianId", "21"}});
        QVERIFY(view);
        view->view.resize(size);
        // Fungsi keeps its own copy of the window size, from which s() scales the layout, so it is
        // set by hand along with the window.
        Fungsi::instance().setQw(size.width());
        Fungsi::instance().setQh(size.height());
        QVERIFY(view->settle()); // laid out at the new size before the click
        QVERIFY(inTheCard(*view, "lihatDetail"));
        QVERIFY(view->click("lihatDetail"));
        QVERIFY(view->settle());
        // The detail comes from the server: wait for it rather than assume it.
        QQuickItem *button = nullptr;
        // The button is looked up on each try and stays null until it exists; the && keeps
        // isVisible() from being called on null.
        QTRY_VERIFY((button = view->find("cetakSertifikat2")) && button->isVisible());
        QVERIFY(view->drawn());
        const QRectF r = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(r), qPrintable(QString::number(r.bottom())));
        auto *text = button->property("contentItem").value<QQuickItem *>();
        // The text's implicit width is what it needs, and availableWidth is what the button leaves
        // after its padding. A larger first number would mean text running out of the button.
        QVERIFY(text->implicitWidth() <= button->property("availableWidth").toReal());
        QVERIFY(button->property("leftPadding").toReal() >= 12 * Fungsi::instance().s());
        // Items in different parents can only be compared in common coordinates. The item must
        // exist, because its size is read without a check.
        const auto inScene = [](const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const QRectF viewport = inScene(view->find("gulirNilai"));
        const QRectF finalBox = inScene(view->find("barNilaiAkhir"));
        // Once the card has grown to the detail.
        for (const char *row : {"nilai-benar", "nilai-salah", "nilai-dilewati"})
            QTRY_VERIFY2(viewport.contains(inScene(view->find(row))) && inScene(view->find(row)).bottom() <= finalBox.top(),
                         qPrintable(QStringLiteral("%1: %2 in %3, box at %4").arg(row).arg(inScene(view->find(row)).bottom())
                                        .arg(viewport.bottom()).arg(finalBox.top())));
        for (int i = 0; i < 3; ++i) {
            QQuickItem *name = view->find(QByteArray("labelPemilih" + QByteArray::number(i)).constData());
            QVERIFY(name);
            // A Text that has been shortened to fit reports truncated as true; the message then
            // names the label.
            QVERIFY2(!name->property("truncated").toBool(), qPrintable(name->property("text").toString()));
        }
        // Fungsi is shared by the tests that follow in this process, so it gets its usual size
        // back.
        Fungsi::instance().setQw(1024);
        Fungsi::instance().setQh(640);
    }

    // Every Tab stop shows that it has the focus.
    void focusIsSeen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("detail");
        QTest::newRow("history") << int(Layar::Riwayat) << false;
        QTest::newRow("report") << int(Layar::Nilai) << false;
        QTest::newRow("report detail") << int(Layar::Nilai) << true;
    }
    void focusIsSeen()
    {
        QFETCH(int, screen);
        QFETCH(bool, detail);
        // The screen travels through the table as an int and is turned back into Layar::Id here.
        // selesaikan() has run, so the history has a card to stop at and the report has scores.
        auto view = fresh(Layar::Id(screen), {{"ujianId", "21"}});
        QVERIFY(view);
        if (screen == Layar::Nilai) {
            // While the card is still growing its controls are clipped, so the Tab presses wait
            // until the last awaited control is whole.
            QVERIFY(inTheCard(*view, "lihatDetail"));
            if (detail) {
                QVERIFY(view->click("lihatDetail"));
                QVERIFY(inTheCard(*view, "pemilih0"));
            }
        }
        QVERIFY(view->drawn());
        // The back arrow stands first on screen and is the first Tab stop.
        view->press(Qt::Key_Tab);
        QVERIFY(view->view.activeFocusItem());
        QCOMPARE(view->view.activeFocusItem()->property("nama").toString(), QStringLiteral("Kembali"));
        const QStringList missing = view->stopsWithoutARing(12);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // With nothing to open the certificate the candidate is told so; the
    // address, which carries the sign-in token, is never printed.
    void certificateWithoutABrowser()
    {
        auto view = fresh(Layar::Nilai, {{"ujianId", "21"}});
        QVERIFY(view);
        view->platform.urls.succeed = false;
        // A message handler is a plain function pointer, so its lambda cannot capture anything and
        // the log has to be static. It then outlives the test, hence the clear().
        static QStringList log;
        log.clear();
        QVERIFY(inTheCard(*view, "cetakSertifikat"));
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { log << m; });
        // The result is kept and checked only after the old handler is back: a QVERIFY failing in
        // between would return and leave this handler installed for the rest of the run.
        const bool clicked = view->click("cetakSertifikat");
        qInstallMessageHandler(previous);
        QVERIFY(clicked);
        QCOMPARE(view->platform.urls.opened.size(), 1);
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Tidak ada browser untuk membuka sertifikat"));
        QVERIFY(!log.join('\n').contains(Link::instance().token()));
        Dialogs::instance().closeAll();
    }

    // Finishing a section in the exam lands on its report, with the scores the
    // stand-in computed from the answers sent.
    void finishedSectionShowsItsScores()
    {
        m_server = std::make_unique<DemoServer>();
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        // The exam's document is fetched here and handed to the screen as a property, since this
        // test opens Ujian directly.
        const QByteArray doc = m_server->get("__dokumen/1", {}).value_or("");
        Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", QString::fromUtf8(doc)}});
        QTRY_COMPARE(view.currentName(), QStringLiteral("Ujian"));
        // Belongs to the Ujian screen, so it is not to be used once the report has replaced that
        // screen.
        auto *u = view.currentItem()->findChild<UjianState *>();
        // Options B, B, A: the first two are right.
        for (int option : {1, 1, 0}) {
            QVERIFY(view.click(QByteArray("pilihan" + QByteArray::number(option)).constData()));
            QVERIFY(view.click("tombolSimpan"));
        }
        // Lets the three answers reach the server before the section is finished; the scores are
        // computed from what has arrived.
        QVERIFY(view.settle());
        u->siap();
        chooseOnTopDialog(1);
        QTRY_COMPARE(view.currentName(), QStringLiteral("Nilai"));
        QVERIFY(view.settle());
        auto *state = view.currentItem()->findChild<NilaiState *>();
        // One row, because only one section was finished.
        QCOMPARE(state->seksi()->count(), 1);
        const QVariantMap row = state->seksi()->get(0);
        QCOMPARE(row.value("nama").toString(), QStringLiteral("Structure and Written Expression"));
        // Three of seven questions were answered, two of them right: 3 - 2 = 1 is wrong, 7 - 3 = 4
        // are skipped, and the text is 2 / (3 + 4).
        QCOMPARE(row.value("hitungan").toString(), QStringLiteral("2/7"));
        QCOMPARE(row.value("salah").toInt(), 1);
        QCOMPARE(row.value("dilewati").toInt(), 4);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// code has to be included at the end.
QTEST_MAIN(TestResults)
#include "tst_results.moc"
