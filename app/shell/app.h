#pragma once
// Entry of the application module: the host calls start() once its window
// exists and the platform services are registered.

#include "appexport.h"
#include "appsettings.h"

class QQuickView;

class APP_EXPORT App {
public:
    static constexpr const char *kVersion = "-";

    // Applies the settings and loads the root screen into the window.
    static void start(QQuickView &window, const AppSettings &settings);
    // Makes the App QML module known to an engine (tests load screens with it).
    static void registerQml();
};
