#include "app.h"

#include "link.h"
#include "serverapi.h"
#include "sharedfiles.h"

#include <QQmlEngine>
#include <QQuickView>

void qml_register_types_App();

void App::registerQml()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qml_register_types_App();
}

void App::start(QQuickView &window, const AppSettings &settings)
{
    registerQml();
    Link::instance().setBaseUrl(settings.serverBaseUrl);
    ServerApi::instance().configure(settings.caFile);

    SharedFiles files;
    Link::instance().setToken(files.tokenContent());
    files.ambilanimasisplash();

    window.engine()->addImportPath(QStringLiteral("qrc:/"));
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setSource(QUrl(QStringLiteral("qrc:/App/shell/Main.qml")));
}
