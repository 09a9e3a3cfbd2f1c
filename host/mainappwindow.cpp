#include "mainappwindow.h"

MainAppWindow::MainAppWindow(QQmlEngine &engine)
    : QQuickView(&engine, nullptr)
{
    setTitle(QStringLiteral("ZEVA ") + QStringLiteral(ZEVANTA_VERSION));
    // Initial frame; the application fixes the size itself once it goes full screen.
    resize(1024, 640);
    setMinimumSize(QSize(480, 320));
}
