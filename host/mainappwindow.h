#pragma once

#include <QQuickView>

// The main window: it hosts the application module's root screen.
class MainAppWindow : public QQuickView {
    Q_OBJECT
public:
    MainAppWindow();
};
