// The home screen, the banner carousel and the profile header against the stand-in.

#include "appview.h"
#include "demoserver.h"
#include "home/banner.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "home/home.h"
#include "core/link.h"
#include "core/session.h"
#include "ui/navigator.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// Drives the real home screen in a window against a DemoServer shared by all tests, and checks
// what it shows, what it requests and where its taps and keys lead. Most tests get their view from
// home() or homeWithBanners(), which return null on failure, so a test verifies the pointer before
// it uses it. The view is built per test, while the server and singletons such as Link, Navigator,
// BannerModule and Dialogs live on between tests. Faults are therefore cleared before each test,
// and one that a test needs is set before the home screen opens and sends its requests.
class TestHome : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;

    // A signed-in home screen in a window.
    std::unique_ptr<AppView> home()
    {
        auto view = std::make_unique<AppView>(m_server->baseUrl());
        m_server->signInApp();
        // QVERIFY returns without a value and cannot be used in a function that returns a pointer.
        // A failure here becomes null, and the calling test reports it.
        if (!view->load())
            return nullptr;
        Navigator::instance().replace(Layar::Home);
        if (!QTest::qWaitFor([&] { return view->currentName() == u"Home"; }))
            return nullptr;
        return view;
    }

    // The home screen with its eight banners, the carousel at rest.
    std::unique_ptr<AppView> homeWithBanners(QQuickItem *&banners)
    {
        auto view = home();
        // The null check comes first, so a failed home() ends here without waiting for banners
        // that cannot arrive.
        if (!view || !QTest::qWaitFor([] { return BannerModule::instance().banner()->count() == 8; }))
            return nullptr;
        // The caller gets a plain pointer to an item inside the view, so it may be used only while
        // the returned view is alive.
        banners = view->find("bannerView");
        // Captures the pointer found above by value. It dereferences it unchecked, so the
        // condition below tests for null before it lets qWaitFor call this.
        const auto resting = [banners] { return banners->isVisible() && !banners->property("moving").toBool(); };
        if (!banners || !waitSettled() || !QTest::qWaitFor(resting))
            return nullptr;
        return view;
    }
    // Searches the current screen, so it gives null unless the home screen is the one showing.
    // Callers dereference the result at once.
    HomeState *homeState(AppView &view) { return view.currentItem()->findChild<HomeState *>(); }

private slots:
    void initTestCase()
    {
        m_server = new DemoServer;
        QVERIFY(m_server->isRunning());
    }
    void cleanupTestCase() { delete m_server; }
    // Qt Test runs this before every test function and every data row, so a test that stopped
    // halfway does not leave its fault to the next one.
    void init() { QVERIFY(m_server->clearFaults()); }

    // The "screen" column has two meanings: for an Operation row it is the expected argument,
    // otherwise the name of the target screen, empty where no screen opens.
    void bannerTargets_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("properties");
        using T = BannerModule::Tindakan;
        const QVariantMap none;
        // The id is a JSON number but is expected as the text "12". The online_class row checks
        // the same for an id that ends up in the properties.
        QTest::newRow("ujian, number id") << R"({"screen":"ujian","id_data":12})" << int(T::Operation) << "12" << none;
        QTest::newRow("semua_ujian") << R"({"screen":"semua_ujian"})" << int(T::Screen) << "Jadwal" << none;
        QTest::newRow("ebooks") << R"({"screen":"ebooks"})" << int(T::Screen) << "EBook" << none;
        // "kembali" carries the screen to return to as an int, so the expected map must hold the
        // enum value as an int too.
        QTest::newRow("ebook, text id") << R"({"screen":"ebook","id_data":"3"})" << int(T::Screen) << "EBookDetail"
                                        << QVariantMap{{"bukuId", "3"}, {"kembali", int(Layar::Home)}};
        QTest::newRow("online_classes") << R"({"screen":"online_classes"})" << int(T::Screen) << "OnlineClass" << none;
        QTest::newRow("online_class") << R"({"screen":"online_class","id_data":2})" << int(T::Screen)
                                      << "OnlineClassDetail" << QVariantMap{{"kelasId", "2"}, {"kembali", int(Layar::Home)}};
        QTest::newRow("launch") << R"({"screen":"launch","url_link":"https://contoh.id/a"})" << int(T::Browser) << ""
                                << none;
        QTest::newRow("webview") << R"({"screen":"webview","url_link":"https://contoh.id/b"})" << int(T::Screen)
                                 << "BannerWebView" << QVariantMap{{"urlLink", "https://contoh.id/b"}};
        // A webview record without a usable link must give no action at all, whether the link is
        // empty or absent, rather than open an empty page.
        QTest::newRow("webview, empty link") << R"({"screen":"webview","url_link":""})" << int(T::Nothing) << ""
                                             << none;
        QTest::newRow("webview, no link") << R"({"screen":"webview"})" << int(T::Nothing) << "" << none;
        QTest::newRow("unknown") << R"({"screen":"kuis","id_data":1})" << int(T::Nothing) << "" << none;
    }
    void bannerTargets()
    {
        QFETCH(QString, record);
        QFETCH(int, kind);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, properties);
        const auto t = BannerModule::tindakan(QJsonDocument::fromJson(record.toUtf8()).object());
        // Compared as int because the column is declared as int, which spares registering the enum
        // with the meta-type system.
        QCOMPARE(int(t.kind), kind);
        if (kind == BannerModule::Tindakan::Operation) {
            QCOMPARE(t.operasi, Operasi::BukaJadwal);
            QCOMPARE(t.argumen, screen);
        } else {
            // This also covers the Browser and Nothing rows: their screen value must map to an
            // empty name.
            QCOMPARE(Navigator::name(t.screen), screen);
        }
        QCOMPARE(t.properties, properties);
        // Only the launch row has this kind. The webview row's link is checked through its
        // properties instead.
        if (kind == BannerModule::Tindakan::Browser)
            QCOMPARE(t.address, QStringLiteral("https://contoh.id/a"));
    }

    void loadsOncePerSignInAndOnRefresh()
    {
        auto view = home();
        QVERIFY(view);
        QTRY_COMPARE(BannerModule::instance().banner()->count(), 8);
        QTRY_COMPARE(Link::instance().userNama(), QStringLiteral("Budi Santoso"));
        QTRY_VERIFY(Link::instance().initakunphoto());
        // Each header sends its own request: two greetings and two photos.
        QTRY_COMPARE(m_server->countRequests("/api/user/profile"), 4);
        // Taken once the banners have arrived, so the checks below compare against a finished
        // first load.
        const int banners = m_server->countRequests("//api/banner");
        const int profiles = 4;
        QCOMPARE(banners, 1);
        QVERIFY(m_server->countRequests("/api/firebasetoken") >= 1);

        // Back from a feature screen: shown at once, nothing fetched.
        Navigator::instance().replace(Layar::Galeri);
        QTRY_COMPARE(view->currentName(), QStringLiteral("Galeri"));
        Navigator::instance().replace(Layar::Home);
        QTRY_COMPARE(view->currentName(), QStringLiteral("Home"));
        // The item is looked up again on each poll and tested for null first, since it may not
        // exist yet while the screen changes.
        QTRY_VERIFY(view->find("bannerView") && view->find("bannerView")->isVisible());
        // Without this wait the counts below could match simply because an unwanted request had
        // not gone out yet.
        QVERIFY(waitSettled());
        QCOMPARE(m_server->countRequests("//api/banner"), banners);
        QCOMPARE(m_server->countRequests("/api/user/profile"), profiles);

        // The refresh fetches the banners again, not the profile.
        homeState(*view)->_refresh();
        // A plain compare, not a waiting one: the refresh must empty the list before it returns,
        // so old banners do not stay up while the new ones load.
        QCOMPARE(BannerModule::instance().banner()->count(), 0);
        QTRY_COMPARE(m_server->countRequests("//api/banner"), banners + 1);
        QTRY_COMPARE(BannerModule::instance().banner()->count(), 8);
        QVERIFY(waitSettled());
        QCOMPARE(m_server->countRequests("/api/user/profile"), profiles);
    }

    // The avatar is a circle: its box's corners show the page behind it, its
    // middle the picture; no edge of a square around it.
    void avatarIsRound()
    {
        auto view = home();
        QVERIFY(view);
        QQuickItem *photo = nullptr;
        // Several items share the name "photo". The one wanted is visible and starts in the right
        // half of the window; if more than one fits, the last wins.
        for (QQuickItem *p : view->currentItem()->findChildren<QQuickItem *>("photo"))
            if (p->isVisible() && p->mapToScene({0, 0}).x() > view->view.width() / 2)
                photo = p;
        QVERIFY(photo);
        QTRY_COMPARE(photo->property("status").toInt(), 1); // Image.Ready
        QVERIFY(view->settle());
        const QImage shot = view->view.grabWindow();
        const QPointF at = photo->mapToScene({0, 0});
        const qreal w = photo->width(), dpr = shot.devicePixelRatio();
        // Turns a point in the avatar's own coordinates into a pixel of the screenshot. With the
        // avatar at x 300 and a pixel ratio of 2, x = 1 reads pixel column 602.
        const auto pixel = [&](qreal x, qreal y) { return shot.pixelColor(QPoint(int((at.x() + x) * dpr), int((at.y() + y) * dpr))); };
        const QColor page("#f3f8fe");
        // The width serves for both axes, so the box is taken to be square. For a width of 48 the
        // point (1, 1) lies about 32.5 from the centre, well outside the radius of 24.
        for (const QPointF corner : {QPointF(1, 1), QPointF(w - 1.5, 1), QPointF(1, w - 1.5), QPointF(w - 1.5, w - 1.5)})
            QCOMPARE(pixel(corner.x(), corner.y()).name(), page.name());
        // Just inside the circle's edge on each side: the picture.
        for (const QPointF side : {QPointF(w / 2, 2.5), QPointF(2.5, w * 0.4), QPointF(w - 2.5, w * 0.4)})
            QVERIFY2(pixel(side.x(), side.y()) != page && pixel(side.x(), side.y()).lightness() > 100,
                     qPrintable(pixel(side.x(), side.y()).name()));
    }

    void greetingAndPhoto()
    {
        const QString photo = m_server->baseUrl() + "storage/foto-budi.png";
        // Set before home() because the headers ask for the profile as the screen opens. The base
        // address ends in a slash, so the photo's path is appended without one.
        QVERIFY(m_server->setFault("api/user/profile", "body",
                                   {{"body", QStringLiteral(R"({"result":"success","data":{"nama":"Budi Santoso",)"
                                                            R"("email":"budi.santoso@contoh.id","alamat":"-","photo":"%1"}})")
                                                 .arg(photo)}}));
        auto view = home();
        QVERIFY(view);
        QTRY_COMPARE(Link::instance().userNama(), QStringLiteral("Budi Santoso"));
        QList<QQuickItem *> greetings = view->currentItem()->findChildren<QQuickItem *>("AkunProfil1");
        QCOMPARE(greetings.size(), 2);
        for (QQuickItem *g : greetings) {
            // The two greetings use different texts, and "gaya" tells which one an item shows. The
            // expected text is chosen per item, so their order in the list does not matter.
            const bool good = g->property("gaya").toBool();
            const QString expected = good ? "Good " + Fungsi::saatsekarang() + "\nBudi Santoso"
                                          : QStringLiteral("Hi <font color=\"#1e88e5\"><b>Budi Santoso</b></font>,"
                                                           "<br>Have a good day");
            QTRY_COMPARE(g->property("text").toString(), expected);
        }
        // The photo is the one the answer names, not the default picture.
        QTRY_COMPARE(view->currentItem()->findChild<QQuickItem *>("photo")->property("source").toUrl().path(),
                     QStringLiteral("/storage/foto-budi.png"));

        // Without a name on the server: "-".
        Link::instance().setUserNama("-");
        // A new item on the view's own engine starts from the name just set. It is declared after
        // the view and therefore destroyed before it.
        QQmlComponent c(view->view.engine());
        c.setData("import App\nAkunProfil1 { }", QUrl());
        std::unique_ptr<QObject> fresh(c.create());
        QVERIFY(fresh);
        // The bold tags occur only in the "Hi" form, so this also shows that an item with "gaya"
        // left unset uses that form.
        QVERIFY(fresh->property("text").toString().contains("<b>-</b>"));
    }

    // A tap on the first banner (a test date) fetches that schedule and
    // shows its detail.
    void bannerTapOpensItsTarget()
    {
        QQuickItem *banners = nullptr;
        auto view = homeWithBanners(banners);
        QVERIFY(view);
        // Counted beforehand because the server is shared. The exact difference of one then also
        // catches a tap that fetches twice.
        const int before = m_server->countRequests("/api/ujian/detailjadwal/12");
        view->click(banners);
        QTRY_COMPARE(m_server->countRequests("/api/ujian/detailjadwal/12"), before + 1);
        QTRY_COMPARE(view->currentName(), QStringLiteral("Jadwal2"));
    }

    // By keyboard the carousel is one Tab stop, its centre page: Right and
    // Left turn it, the focus follows the page, and it stays still while it
    // has the focus; Enter opens the focused page's target.
    void bannerByKeyboard()
    {
        QQuickItem *banners = nullptr;
        auto view = homeWithBanners(banners);
        QVERIFY(view);
        const auto focusedName = [&view] {
            QQuickItem *item = view->view.activeFocusItem();
            return item ? item->property("nama").toString() : QString();
        };
        // The timer is looked up from the carousel's parent, as it need not be a child of the
        // carousel itself.
        QObject *turn = banners->parent()->findChild<QObject *>("bannerTurn");
        QVERIFY(turn);
        // Other controls come first in the Tab order. The limit of 20 ends the loop if the
        // carousel can never be reached, and the compare below then fails.
        for (int i = 0; i < 20 && !focusedName().startsWith(u"Banner"); ++i)
            view->press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("Banner 1"));
        QCOMPARE(turn->property("running").toBool(), false);
        view->press(Qt::Key_Tab);
        // One Tab must leave the carousel altogether; landing on another banner would mean that
        // its pages are separate stops.
        QVERIFY2(!focusedName().startsWith(u"Banner"), qPrintable(focusedName()));
        QCOMPARE(turn->property("running").toBool(), true);
        view->press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedName(), QStringLiteral("Banner 1"));

        view->press(Qt::Key_Right);
        QCOMPARE(focusedName(), QStringLiteral("Banner 2"));
        // The index counts from 0 and the names from 1, so "Banner 2" is index 1.
        QCOMPARE(banners->property("currentIndex").toInt(), 1);
        // The next page as soon as the focus is on this one, as a person
        // presses while the carousel still turns.
        for (const int expected : {1, 8, 7, 6, 5, 4, 3, 2, 1}) {
            // Starting from Banner 2, the first press gives 1 and the second wraps round to 8. The
            // ninth ends on Banner 1 again, which the Enter check below needs, as that banner
            // opens schedule 12.
            view->press(Qt::Key_Left);
            QTRY_COMPARE(focusedName(), QStringLiteral("Banner %1").arg(expected));
        }
        QCOMPARE(turn->property("running").toBool(), false);
        const int before = m_server->countRequests("/api/ujian/detailjadwal/12");
        view->press(Qt::Key_Return);
        QTRY_COMPARE(m_server->countRequests("/api/ujian/detailjadwal/12"), before + 1);
        QTRY_COMPARE(view->currentName(), QStringLiteral("Jadwal2"));
    }

    void drawerTapOnPanelOnlyCloses()
    {
        auto view = home();
        QVERIFY(view);
        HomeState *state = homeState(*view);
        state->setDrawerOpen(true);
        // Lets the panel finish its slide. The icon's place in the scene is read afterwards, so
        // the click lands where the icon then is.
        QTest::qWait(400);
        // Where the "Galeri" icon lies on the shifted panel.
        QQuickItem *icon = view->currentItem()->findChild<QQuickItem *>("Ikongaleri");
        const QPointF centre = icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2));
        QTest::mouseClick(&view->view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCOMPARE(state->drawerOpen(), false);
        QTest::qWait(400);
        // Checked after a further wait, so that a tap which closed the drawer and also reached the
        // icon would show up as a change of screen.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Home"));

        // Closed again, the same tap opens the gallery.
        const QPointF now = icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2));
        // The position is worked out anew because the panel has moved back; the earlier point
        // belonged to the open drawer.
        QTest::mouseClick(&view->view, Qt::LeftButton, Qt::NoModifier, now.toPoint());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Galeri"));
    }

    void exitQuestion()
    {
        auto view = home();
        QVERIFY(view);
        QTest::qWait(300);
        // Dialogs is shared by all tests, and the emptiness check below holds only if nothing was
        // left open before the first Escape.
        Dialogs::instance().closeAll();
        // With the drawer open, Escape closes the drawer and asks nothing.
        homeState(*view)->setDrawerOpen(true);
        view->press(Qt::Key_Escape);
        QVERIFY(!homeState(*view)->drawerOpen());
        QVERIFY(Dialogs::instance().open().isEmpty());
        view->press(Qt::Key_Escape);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Keluar"));
        const QVariantMap dialog = Dialogs::instance().open().constLast().toMap();
        QCOMPARE(dialog.value("content").toString(), QStringLiteral("Ingin keluar aplikasi?"));
        QCOMPARE(dialog.value("buttons").toStringList(), (QStringList{"Batal", "Ya"}));
        // Index 0 is "Batal" in the button list checked above, so the answer must leave the home
        // screen as it is.
        Dialogs::instance().choose(dialog.value("id").toInt(), 0);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Home"));
    }

    void unauthorisedBannerAnswerSignsOut()
    {
        QVERIFY(m_server->setFault("/api/banner", "status", {{"status", "401"}}));
        // home() succeeds only if the home screen was showing at some moment, so the sign-out is
        // seen to happen from there.
        auto view = home();
        QVERIFY(view);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
        QCOMPARE(Link::instance().token(), QString());
    }

    // Home after a stale token: every request it sends is answered 401, and
    // the candidate is signed out once, onto one sign-in screen. A 401 to the
    // push token alone signs nobody out (its failures are all ignored).
    void unauthorisedHome_data()
    {
        QTest::addColumn<bool>("stale");
        QTest::addColumn<int>("signOuts");
        QTest::newRow("stale token") << true << 1;
        QTest::newRow("push token refused") << false << 0;
    }
    void unauthorisedHome()
    {
        QFETCH(bool, stale);
        QFETCH(int, signOuts);
        // Built by hand rather than through home(), because the stale token or the fault has to be
        // in place after the sign-in but before the home screen opens.
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        if (stale)
            Link::instance().setToken(QStringLiteral("kadaluarsa"));
        else
            QVERIFY(m_server->setFault("api/firebasetoken", "status", {{"status", "401"}}));
        const int pushes = m_server->countRequests("/api/firebasetoken");
        // Both spies must exist before the replace below, or its own screen change would be
        // missing from the count.
        QSignalSpy ended(&Session::instance(), &Session::signedOut);
        QSignalSpy screens(&Navigator::instance(), &Navigator::replaceRequested);
        Navigator::instance().replace(Layar::Home);
        // Waits until the push token request has really been sent. Otherwise the row that expects
        // no sign-out could pass before the refusal ever happened.
        QTRY_VERIFY(m_server->countRequests("/api/firebasetoken") > pushes);
        QVERIFY(waitSettled());
        QCOMPARE(ended.count(), signOuts);
        // The stale token gives 2 and the refused push token 1. Several 401 answers that each
        // opened a sign-in screen would give more.
        QCOMPARE(screens.count(), 1 + signOuts); // home, then the sign-in screen once
        QTRY_COMPARE(view.currentName(), signOuts ? QStringLiteral("Login") : QStringLiteral("Home"));
        QCOMPARE(Link::instance().isLogin(), signOuts == 0);
        QVERIFY(m_server->clearFaults());
    }

    // Banner pictures are drawn from https addresses only: one at a local
    // file, one over plain http and one in a data address are left blank.
    // Last: it signs in once more on the shared stand-in.
    void bannerPicturesOnlyOverHttps()
    {
        QJsonArray list;
        for (const char *address : {"file:///etc/passwd", "http://contoh.id/a.png", "data:image/png;base64,AAAA",
                                    "https://127.0.0.1:9/b.png"})
            list.append(QJsonObject{{"thumbnail", address}, {"jenis", "web"}, {"link", "https://contoh.id"}});
        const QJsonObject body{{"result", "success"}, {"Banner", list}};
        QVERIFY(m_server->setFault("/api/banner", "body",
                                   {{"body", QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact))}}));
        auto view = home();
        QVERIFY(view);
        // All four records stay in the list: a refused picture address blanks the thumbnail but
        // does not drop the banner.
        QTRY_COMPARE(BannerModule::instance().banner()->count(), 4);
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            shown << BannerModule::instance().banner()->get(i).value("thumbnail").toString();
        // Comparing the whole list also pins the order, so the blanks must stand at the places of
        // the first three addresses.
        QCOMPARE(shown, QStringList({"", "", "", "https://127.0.0.1:9/b.png"}));
    }
};

// Supplies main() with the application object and runs the private slots in the order they are
// declared. The moc include after it is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(TestHome)
#include "tst_home.moc"
