#include "mainappwindow.h"

#include <QColor>

MainAppWindow::MainAppWindow(QQmlEngine &engine)
    : QQuickView(&engine, nullptr)
{
    setTitle(QStringLiteral("ZEVA ") + QStringLiteral(ZEVANTA_VERSION));
    // Initial frame; the application fixes the size itself once it goes full screen.
    resize(1024, 640);
    setMinimumSize(QSize(480, 320));
    // The window shows before its screen is set: in the screens' background
    // colour (Tema.latar), not a white flash before the splash.
    setColor(QColor(0xf3, 0xf8, 0xfe));
}
