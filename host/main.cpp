#include "desktopservices.h"
#include "firstframe.h"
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
    DesktopServices desktop(&window);
    PlatformServices &services = PlatformServices::instance();
    desktop.registerAll(services);

    reportFirstFrame(window);
    reportFrameRate(window);
    App::start(window, settings);

    const int code = QApplication::exec();
    services.clear();
    return code;
}
