#pragma once

#include <QQuickView>

// The main window: it hosts the application module's root screen. It uses
// an engine made before it (which outlives it), so that the screens can be
// loading while the window starts the graphics driver.
class MainAppWindow : public QQuickView {
    Q_OBJECT
public:
    explicit MainAppWindow(QQmlEngine &engine);
};
