#include "desktopservices.h"
#include "mainappwindow.h"
#include "platform/platformservices.h"
#include "shell/app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zevanta"));
    QApplication::setOrganizationName(QStringLiteral("zevanta"));
    QApplication::setQuitOnLastWindowClosed(true);

    const AppSettings settings = AppSettings::load(QApplication::arguments());

    MainAppWindow window;

    // The services live as long as the process; the application only borrows them.
    DesktopConnectivity connectivity;
    DesktopWindowSizing windowSizing(&window);
    DesktopFileChooser fileChooser;
    DesktopCloudAuth cloudAuth;
    DesktopCloudCore cloudCore;
    DesktopPdfRenderer pdfRenderer;
    DesktopPaths paths;
    DesktopPreferences preferences;
    DesktopUrlLauncher urlLauncher;

    PlatformServices &services = PlatformServices::instance();
    services.add<Connectivity>(&connectivity);
    services.add<WindowSizing>(&windowSizing);
    services.add<FileChooser>(&fileChooser);
    services.add<CloudAuth>(&cloudAuth);
    services.add<CloudCore>(&cloudCore);
    services.add<PdfRenderer>(&pdfRenderer);
    services.add<PathService>(&paths);
    services.add<Preferences>(&preferences);
    services.add<UrlLauncher>(&urlLauncher);

    App::start(window, settings);
    window.show();

    const int code = QApplication::exec();
    services.clear();
    return code;
}
