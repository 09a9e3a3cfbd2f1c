#include "core/appsettings.h"
#include "core/catatanjalan.h"
#include "desktopservices.h"
#include "firstframe.h"
#include "mainappwindow.h"
#include "memorytrim.h"
#include "pemeriksaan.h"
#include "pushinbox.h"
#include "singleinstance.h"
#include "platform/platformservices.h"
#include "shell/app.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QDBusConnection>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QQmlEngine>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <future>

int main(int argc, char *argv[])
{
    DesktopServices::prepareEnvironment();
    // A streaming server that drops the connection must not end the program.
    signal(SIGPIPE, SIG_IGN);
    // The command line as a whole, before any window system is needed:
    // help, the version, a push message and mistakes need no display.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const AppSettings::Perintah perintah = AppSettings::periksaPerintah(args);
    switch (perintah.tindakan) {
    case AppSettings::Perintah::Salah:
        std::fprintf(stderr, "zevanta: %s (see zevanta --help)\n", qPrintable(perintah.pesan));
        return 2;
    case AppSettings::Perintah::Bantuan:
        std::fputs(qPrintable(perintah.pesan), stdout);
        return 0;
    case AppSettings::Perintah::Versi:
        std::printf("zevanta %s\n", ZEVANTA_VERSION);
        return 0;
    case AppSettings::Perintah::Push: {
        // Hands a push message to the running instance, then ends.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("zevanta"));
        QString error;
        const int code = PushInbox::send(perintah.push, &error);
        if (code != 0)
            qCCritical(lcHost).noquote() << "zevanta:" << error;
        return code;
    }
    case AppSettings::Perintah::Periksa: {
        // The computer checked for an exam, without the interface. With a
        // display the screen and its renderer are checked too; a display that
        // cannot be opened falls back to none rather than ending the check.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            QByteArray platforms;
            if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
                platforms += "wayland;";
            if (qEnvironmentVariableIsSet("DISPLAY"))
                platforms += "xcb;";
            qputenv("QT_QPA_PLATFORM", platforms + "offscreen");
        }
        QGuiApplication gui(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("zevanta"));
        QCoreApplication::setOrganizationName(QStringLiteral("zevanta")); // the same folders as the program's
        return Pemeriksaan(AppSettings::load(QCoreApplication::arguments()), perintah.json).jalankan();
    }
    case AppSettings::Perintah::Jalankan:
        break;
    }
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zevanta"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ZEVANTA_VERSION));
    QGuiApplication::setOrganizationName(QStringLiteral("zevanta"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // Qt's own texts (the photo chooser where the desktop has no dialog of
    // its own) in the desktop's language, where Qt has a translation.
    auto *qtTexts = new QTranslator(&application);
    if (qtTexts->load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QGuiApplication::installTranslator(qtTexts);

    // A second start hands over to the running client before it touches a
    // file: two clients would count down the same section twice.
    MainAppWindow *shown = nullptr;
    const auto activate = [&shown] {
        if (!shown)
            return;
        // As it was, less minimised: show() would be showNormal() here and
        // take an exam's window out of full screen.
        shown->setWindowStates(shown->windowStates() & ~Qt::WindowMinimized);
        shown->setVisible(true);
        shown->raise();
        shown->requestActivate();
    };
    SingleInstance instance(activate);
    if (!instance.claim()) {
        std::fputs("zevanta: already running; its window was brought forward\n", stderr);
        return 0;
    }
    // This run's log for support, in the user's state folder.
    const bool logged = CatatanJalan::mulai();

    // The accessibility bridge connects to the session bus as the event loop
    // starts; where no bus address is set (a bare X session) that means
    // running dbus-launch and waiting for it. Connected here on a thread of
    // its own, the connection is ready by then and the main thread does not
    // wait. (Connections are thread-safe; this one lives in Qt's D-Bus thread.)
    const auto bus = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });

    const AppSettings settings = AppSettings::load(QGuiApplication::arguments());
    qCInfo(lcHost).noquote() << "zevanta" << ZEVANTA_VERSION << "started; server" << settings.serverBaseUrl << "from"
                             << settings.asal.value(QStringLiteral("server/baseUrl"));
    if (!logged)
        qCWarning(lcHost).noquote() << "zevanta: no run log, the folder cannot be made:" << CatatanJalan::folderBawaan();

    // Read as PNG and nothing else: a reader left to find the format asks
    // every image plugin first (SVG, PDF, GIF, ...), loading them all before
    // the first frame.
    QImageReader icon(QStringLiteral(":/zevanta.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    // Made before the window and outliving it: the screens load while the
    // window starts.
    QQmlEngine engine;
    App::prepare(engine, settings);
    MainAppWindow window(engine);
    shown = &window;

    // The services live as long as the process; the application only borrows them.
    DesktopServices desktop(&window);
#ifdef ZEVANTA_SYNTHETIC_CAMERA
    desktop.media().setSyntheticCamera(settings.syntheticCamera);
#else
    if (settings.syntheticCamera)
        qCInfo(lcHost) << "zevanta: this build has no synthetic camera; the camera/synthetic setting is ignored";
#endif
    PlatformServices &services = PlatformServices::instance();
    desktop.notifications().setActivate(activate);
    desktop.registerAll(services);
    PushInbox inbox([&desktop](const QVariantMap &message) { desktop.cloudCore().deliver(message); },
                    [&instance] { instance.Activate(); });
    inbox.listen();

    MemoryTrim trim;
    QObject::connect(&Navigator::instance(), &Navigator::replaceRequested, &trim, &MemoryTrim::changed);

    reportFirstFrame(window);
    reportFrameRate(window);
    App::start(window, settings);

    const int code = QGuiApplication::exec();
    services.clear();
    return code;
}
