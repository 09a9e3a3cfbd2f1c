#pragma once
// Entry of the application module: the host calls start() once its window
// exists and the platform services are registered.

#include "appexport.h"
#include "core/appsettings.h"

class BundledImages;
class QQmlEngine;
class QQuickView;

class APP_EXPORT App {
public:
    static constexpr const char *kVersion = "-";

    // Applies the settings, then runs the start-up sequence in the window,
    // which it shows.
    static void start(QQuickView &window, const AppSettings &settings);
    // Makes the App QML module known to an engine (tests load screens with it).
    static void registerQml();
    // Settings that screens depend on, and network access for pictures;
    // returns the engine's provider of the bundled pictures (the engine owns it).
    static BundledImages *prepareEngine(QQmlEngine &engine, const AppSettings &settings);
};
