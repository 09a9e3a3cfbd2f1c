// The shell on screen: start-up, splash decisions, overlay, navigation and back action.

#include "appview.h"
#include "fakeservices.h"
#include "shell/app.h"
#include "ui/bundledimages.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/session.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "platform/platformservices.h"

#include <QDate>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtMath>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <thread>


// A window manager that makes the window full screen only when the test says.
struct SlowSizing : WindowSizing {
    QWindow *window = nullptr;
    void setFullScreen(bool) override {} // the window manager acts later
    QSize windowSize() const override { return window->size(); }
    void setMinimumSize(QSize s) override { window->setMinimumSize(s); }
    void setMaximumSize(QSize s) override { window->setMaximumSize(s); }
};

// A full-screen start under that window manager, in a 1024x640 window.
struct SlowStart {
    TestPlatform platform;
    QQuickView view;
    SlowSizing sizing;
    AppSettings settings;
    std::unique_ptr<Startup> startup;
    SlowStart()
    {
        sizing.window = &view;
        PlatformServices::instance().add<WindowSizing>(&sizing);
        settings.fullScreen = true;
        App::prepareEngine(*view.engine(), settings);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1024, 640);
    }
    void run()
    {
        startup = std::make_unique<Startup>(view, settings);
        startup->run();
    }
};

class TestShellScreens : public QObject {
    Q_OBJECT

private slots:
    void splashDecides_data()
    {
        QTest::addColumn<bool>("makai");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("next");
        QTest::newRow("no token") << true << "" << "Login";
        QTest::newRow("stored token") << true << "abc" << "Home";
        QTest::newRow("line end only") << true << "\n" << "Home";
        QTest::newRow("token file unreadable") << false << "abc" << "Login";
    }
    void splashDecides()
    {
        QFETCH(bool, makai);
        QFETCH(QString, token);
        QFETCH(QString, next);
        AppView shell;
        Link::instance().setMakai(makai);
        Link::instance().setToken(token);
        QVERIFY(shell.load());
        QTRY_VERIFY(shell.find("ZEVASp"));
        QCOMPARE(Fungsi::instance().qw(), 1024.0); // the splash takes the screen size

        QTest::mouseClick(&shell.view, Qt::LeftButton, Qt::NoModifier, QPoint(512, 320));
        QCOMPARE(Navigator::instance().currentName(), next);
        QCOMPARE(Link::instance().isLogin(), next == u"Home");
        QTRY_COMPARE(shell.currentName(), next);
        QTRY_COMPARE(shell.depth(), 1);
        QTRY_VERIFY(!shell.find("ZEVASp")); // gone for good

        // The back action cannot bring the splash back.
        shell.press(Qt::Key_Escape);
        QTest::qWait(400);
        QCOMPARE(shell.currentName(), next);
    }

    // The page stack is made after the first frame; a screen change asked
    // before any frame makes it at once, and the splash still goes for good.
    void screenChangeBeforeTheFirstFrame()
    {
        AppView shell;
        shell.view.setSource(QUrl(QStringLiteral("qrc:/App/shell/Main.qml")));
        QCOMPARE(shell.view.status(), QQuickView::Ready);
        QVERIFY(shell.splash());
        QVERIFY(!shell.view.rootObject()->findChild<QQuickItem *>(QStringLiteral("pageStack")));
        Navigator::instance().replace(Layar::Login);
        QVERIFY(shell.stack());
        QCOMPARE(shell.currentName(), QStringLiteral("Login"));
        shell.view.show();
        QTRY_VERIFY(!shell.splash());
        QCOMPARE(shell.depth(), 1);
    }

    void splashTimerAndTap()
    {
        AppView shell;
        QVERIFY(shell.load());
        QTRY_VERIFY(shell.splash());
        QCOMPARE(shell.splash()->tunggu(), 5000);
        QSignalSpy moves(&Navigator::instance(), &Navigator::replaceRequested);

        shell.splash()->setTunggu(300);
        QTest::mouseClick(&shell.view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(moves.count(), 1);
        QTest::qWait(1000); // the timer would have fired by now
        QCOMPARE(moves.count(), 1);

        // Without a tap the timer moves on by itself.
        AppView again;
        QVERIFY(again.load());
        QTRY_VERIFY(again.splash());
        QSignalSpy later(&Navigator::instance(), &Navigator::replaceRequested);
        again.splash()->setTunggu(200);
        QTRY_COMPARE(later.count(), 1);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
    }

    void splashWithoutAnimation()
    {
        AppView shell;
        Fungsi::instance().setAktifanimasisplash(false);
        QVERIFY(shell.load());
        QTRY_VERIFY(shell.find("particles"));
        QCOMPARE(shell.find("particles")->property("active").toBool(), false);
        QVERIFY(shell.find("logo"));
        QCOMPARE(shell.find("versi")->property("text").toString(), QStringLiteral("Version -"));
    }

    // The logo is read once, at the size it is shown, not first at the size
    // scaled sizes have before the splash has measured the window.
    void splashLogoReadOnceAtItsSize()
    {
        struct Counting : BundledImages {
            QList<QSize> asked;
            QImage requestImage(const QString &id, QSize *size, const QSize &requested) override
            {
                asked << requested;
                return BundledImages::requestImage(id, size, requested);
            }
        };
        AppView shell;
        auto *images = new Counting;
        shell.view.engine()->removeImageProvider(QLatin1String(BundledImages::kName));
        shell.view.engine()->addImageProvider(QLatin1String(BundledImages::kName), images);
        Fungsi::instance().setQw(480.0); // as at start-up
        QVERIFY(shell.load());
        QTRY_VERIFY(shell.find("logo"));
        QQuickItem *logo = shell.find("logo");
        QTRY_COMPARE(logo->property("status").toInt(), 1); // Image.Ready
        const int shown = qCeil(380 * shell.view.devicePixelRatio()); // 380 * s, s = 1024 / 1024
        QCOMPARE(images->asked, QList<QSize>({QSize(shown, 0)}));
        QCOMPARE(logo->implicitWidth(), shown);
        QCOMPARE(logo->implicitHeight(), shown / 2);
    }

    // The host prepares the window's engine before it makes the window: the
    // root screen and the splash read ahead load without errors, and a start
    // in a window on that engine shows the splash with its logo.
    void startOnAPreparedEngine()
    {
        TestPlatform platform;
        AppSettings settings;
        settings.fullScreen = false;
        QQmlEngine engine;
        App::prepare(engine, settings);
        const QList<QQmlComponent *> readAhead = engine.findChildren<QQmlComponent *>();
        QCOMPARE(readAhead.size(), 2);
        for (QQmlComponent *component : readAhead)
            QTRY_VERIFY2(component->isReady(), qPrintable(component->errorString()));

        QQuickView view(&engine, nullptr);
        view.resize(1024, 640);
        App::start(view, settings);
        QTRY_COMPARE_WITH_TIMEOUT(view.status(), QQuickView::Ready, 5000);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("ZEVASp"));
        const std::function<QQuickItem *(QQuickItem *)> logoIn = [&logoIn](QQuickItem *item) -> QQuickItem * {
            if (item->objectName() == u"logo")
                return item;
            for (QQuickItem *child : item->childItems())
                if (QQuickItem *found = logoIn(child))
                    return found;
            return nullptr;
        };
        QTRY_VERIFY(logoIn(view.contentItem()));
        QTRY_COMPARE(logoIn(view.contentItem())->property("status").toInt(), 1); // Image.Ready
    }

    void signOutLeavesOnlyTheLoginScreen()
    {
        AppView shell;
        QVERIFY(shell.load());
        Link::instance().setToken("abc");
        Link::instance().setIsLogin(true);
        Navigator::instance().replace(Layar::Home);
        QTRY_COMPARE(shell.currentName(), QStringLiteral("Home"));

        Dialogs::instance().notiflogout();
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Logout?"));
        const int id = Dialogs::instance().open().constLast().toMap().value("id").toInt();
        Dialogs::instance().choose(id, 1); // "Ya, Saya setuju"

        QCOMPARE(Link::instance().token(), QString());
        QTRY_COMPARE(shell.currentName(), QStringLiteral("Login"));
        QTRY_COMPARE(shell.depth(), 1);
        shell.press(Qt::Key_Escape);
        QTest::qWait(400);
        QCOMPARE(shell.currentName(), QStringLiteral("Login"));
    }

    void webPanelOpensTheBrowser()
    {
        AppView shell;
        QQmlComponent component(shell.view.engine());
        component.setData("import App\nWVZEVA { width: 400; height: 300; address: \"https://127.0.0.1:9/lupa\" }",
                          QUrl());
        std::unique_ptr<QObject> panel(component.create());
        QVERIFY2(panel, qPrintable(component.errorString()));
        QCOMPARE(shell.platform.urls.opened, QList<QUrl>{QUrl("https://127.0.0.1:9/lupa")});

        // Opening fails: the candidate is told, and the button still works.
        QVERIFY(Dialogs::instance().open().isEmpty());
        shell.platform.urls.succeed = false;
        auto *button = panel->findChild<QObject *>("openBrowser");
        QVERIFY(button);
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(shell.platform.urls.opened.size(), 2);
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Tidak ada browser untuk membuka halaman ini"));
        Dialogs::instance().closeAll();
        shell.platform.urls.succeed = true;
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(shell.platform.urls.opened.size(), 3);
        QVERIFY(Dialogs::instance().open().isEmpty());
    }

    // A window manager that goes full screen only after the 1.5 s fallback
    // fixed the window's size: the window still ends covering its screen,
    // fixed at that size.
    void lateFullScreenStillCovers()
    {
        SlowStart start;
        QQuickView &view = start.view;
        view.show();
        start.run();
        QTRY_COMPARE_WITH_TIMEOUT(view.maximumSize(), QSize(1024, 640), 5000); // the fallback
        const QSize screen = view.screen()->geometry().size();
        QVERIFY(screen != QSize(1024, 640));
        view.showFullScreen(); // at last
        QTRY_COMPARE(view.size(), screen);
        QTRY_COMPARE(view.maximumSize(), screen);
        QCOMPARE(view.minimumSize(), screen);
    }

    // The fallback counts from the first frame: a window that a slow machine
    // shows late is not fixed (which would keep a window manager from making
    // it full screen) before it is even on screen.
    void fallbackCountsFromTheFirstFrame()
    {
        SlowStart start;
        QQuickView &view = start.view;
        start.run();
        QTest::qWait(2500); // not shown yet
        QVERIFY(view.maximumSize() != QSize(1024, 640));
        view.show();
        QTRY_COMPARE_WITH_TIMEOUT(view.maximumSize(), QSize(1024, 640), 5000);
    }

    void startupRestoresTheToken_data()
    {
        QTest::addColumn<int>("readMs");      // how long the read takes
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("makai");
        QTest::newRow("stored") << 0 << true << "abc" << true;
        QTest::newRow("unreadable") << 0 << false << "" << false;
        QTest::newRow("slower than the limit") << 1500 << true << "" << false;
    }
    void startupRestoresTheToken()
    {
        QFETCH(int, readMs);
        QFETCH(bool, readable);
        QFETCH(QString, token);
        QFETCH(bool, makai);
        TestPlatform platform;
        QQuickView view;
        AppSettings settings;
        settings.fullScreen = false;
        App::prepareEngine(*view.engine(), settings);
        Startup startup(view, settings);
        startup.setTokenLimit(300);
        startup.setTokenReader([readMs, readable]() -> std::optional<QString> {
            std::this_thread::sleep_for(std::chrono::milliseconds(readMs));
            return readable ? std::optional<QString>(QStringLiteral("abc")) : std::nullopt;
        });
        QSignalSpy started(&startup, &Startup::interfaceStarted);
        startup.run();
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 5000);
        QCOMPARE(Link::instance().token(), token);
        QCOMPARE(Link::instance().makai(), makai);
        QCOMPARE(view.status(), QQuickView::Ready);
        QVERIFY(view.isVisible());
        // The root screen noted the month and year it was created in.
        QCOMPARE(Link::instance().bulan(), QDate::currentDate().month());
        QCOMPARE(Link::instance().tahun(), QDate::currentDate().year());
        QTest::qWait(readMs + 100); // a late read changes nothing
        QCOMPARE(Link::instance().token(), token);
    }
};

QTEST_MAIN(TestShellScreens)
#include "tst_shellscreens.moc"
