#pragma once
// Entry of the application module: the host calls prepare() on the engine
// before it makes the window, and start() once the window exists and the
// platform services are registered.

#include "appexport.h"
#include "core/appsettings.h"

class BundledImages;
class QQmlEngine;
class QQuickView;

class APP_EXPORT App {
public:
    static constexpr const char *kVersion = "-";

    // Readies the engine the window will use (prepareEngine) and begins
    // reading ahead what the splash's first frame needs (ReadAhead), while
    // the main thread makes the window.
    static void prepare(QQmlEngine &engine, const AppSettings &settings);
    // Runs the start-up sequence in the window, which it shows; its engine
    // is the one prepare() was given.
    static void start(QQuickView &window, const AppSettings &settings);
    // Makes the App QML module known to an engine (tests load screens with it).
    static void registerQml();
    // Settings that screens depend on, and network access for pictures;
    // returns the engine's provider of the bundled pictures (the engine owns it).
    static BundledImages *prepareEngine(QQmlEngine &engine, const AppSettings &settings);
};
