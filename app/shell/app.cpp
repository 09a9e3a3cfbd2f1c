/*
 * Prepares a QML engine and starts the application in a window. prepareEngine() applies the server
 * and stream settings, then gives the engine its network factory, import path and picture
 * provider. start() takes the presence of that provider as the sign that the engine is ready, and
 * hands over to Startup.
 */
#include "shell/app.h"

#include "core/imagenetwork.h"
#include "ui/bundledimages.h"
#include "core/link.h"
#include "core/zevacamera.h"
#include "core/localfiles.h"
#include "core/serverapi.h"
#include "shell/startup.h"
#include "core/log.h"
#include "shell/readahead.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickView>

// Defined by the code Qt generates for the App QML module, so it is declared here by hand.
void qml_register_types_App();

void App::registerQml()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qml_register_types_App();
}

BundledImages *App::prepareEngine(QQmlEngine &engine, const AppSettings &settings)
{
    registerQml();
    Link::instance().setBaseUrl(settings.serverBaseUrl);
    ZevaCamera::instance().streamBase = settings.streamBaseUrl;
    ZevaCamera::instance().streamKey = settings.streamKey;

    QByteArray authorities;
    if (!settings.caFile.isEmpty()) {
        authorities = LocalFiles::read(settings.caFile, 1024 * 1024).value_or(QByteArray());
        // An unreadable or empty file is logged, and start-up goes on without extra certificates.
        if (authorities.isEmpty())
            qCDebug(lcShell) << "extra certificates could not be read from" << settings.caFile;
    }
    // The server calls and the pictures' network access get the same extra certificates.
    ServerApi::instance().setExtraAuthorities(authorities);
    // The engine does not own its factory; it goes when the engine does.
    auto *factory = new ImageNetwork(authorities);
    engine.setNetworkAccessManagerFactory(factory);
    QObject::connect(&engine, &QObject::destroyed, [factory] { delete factory; });
    engine.addImportPath(QStringLiteral("qrc:/"));
    auto *images = new BundledImages;
    engine.addImageProvider(QLatin1String(BundledImages::kName), images);
    return images;
}

void App::prepare(QQmlEngine &engine, const AppSettings &settings)
{
    // The argument is evaluated first, so ReadAhead receives an engine that is already set up.
    new ReadAhead(engine, *prepareEngine(engine, settings));
}

void App::start(QQuickView &window, const AppSettings &settings)
{
    // A host that did not prepare the window's engine.
    if (!window.engine()->imageProvider(QLatin1String(BundledImages::kName)))
        prepare(*window.engine(), settings);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    auto *startup = new Startup(window, settings, &window);
    startup->run();
}
