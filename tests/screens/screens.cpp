// Renders the application's screens and dialogs offscreen to PNG files.
//   screens OUTPUT_DIR [WIDTHxHEIGHT ...]

#include "fakeservices.h"
#include "shell/app.h"
#include "shell/busyoverlay.h"
#include "shell/dialogs.h"
#include "shell/fungsi.h"
#include "shell/link.h"
#include "shell/navigator.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <functional>

namespace {

struct Scene {
    QString name;
    QUrl source;
    std::function<void()> before; // after loading, before the picture
    int settleMs = 900;
};

const QUrl kMain(QStringLiteral("qrc:/App/shell/Main.qml"));

QList<Scene> scenes()
{
    const QUrl gallery = QUrl::fromLocalFile(QStringLiteral(SCREENS_DIR "/HelperGallery.qml"));
    return {
        {"splash", kMain, [] {}, 3000},
        {"splash-no-animation", kMain, [] { Fungsi::instance().setAktifanimasisplash(false); }},
        {"busy-overlay", kMain, [] { BusyOverlay::instance().show(); }},
        {"dialog-noInternet", kMain, [] { Dialogs::instance().noInternet(); }},
        {"dialog-noResult", kMain, [] { Dialogs::instance().noResult(QStringLiteral("Jadwal sudah penuh")); }},
        {"dialog-noResult-missing", kMain, [] { Dialogs::instance().noResult(QString()); }},
        {"dialog-notiflogout", kMain, [] { Dialogs::instance().notiflogout(); }},
        {"login-placeholder", kMain, [] { Navigator::instance().replace(QStringLiteral("Login")); }, 1500},
        {"helpers", gallery, [] {}},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        qCritical("usage: screens OUTPUT_DIR [WIDTHxHEIGHT ...]");
        return 2;
    }
    const QString out = args.at(1);
    QDir().mkpath(out);
    QStringList sizes = args.mid(2);
    if (sizes.isEmpty())
        sizes = {"1024x640", "1920x1080"};

    int failures = 0;
    for (const QString &size : sizes) {
        const QStringList wh = size.split('x');
        const QSize windowSize(wh.value(0).toInt(), wh.value(1).toInt());
        for (const Scene &scene : scenes()) {
            TestPlatform platform;
            AppSettings settings;
            settings.serverBaseUrl = QStringLiteral("https://127.0.0.1:8443/");
            QQuickView view;
            App::prepareEngine(*view.engine(), settings);
            view.setResizeMode(QQuickView::SizeRootObjectToView);
            view.resize(windowSize);
            Fungsi::instance().setQw(windowSize.width());
            Fungsi::instance().setQh(windowSize.height());
            view.setSource(scene.source);
            if (view.status() != QQuickView::Ready) {
                qCritical() << scene.name << view.errors();
                ++failures;
                continue;
            }
            view.show();
            QTest::qWait(100);
            scene.before();
            QTest::qWait(scene.settleMs);
            const QString file = QStringLiteral("%1/%2-%3.png").arg(out, scene.name, size);
            if (!view.grabWindow().save(file)) {
                qCritical() << "could not write" << file;
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
