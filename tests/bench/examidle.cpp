// CPU share of one core while a screen sits idle for a while:
//   examidle exam    the exam screen, its countdown running, against the stand-in
//   examidle bare    a bare Qt Quick window with a one-second timer
// Prints "cpu-percent=N" measured over the last `seconds` (default 10).

#include "appview.h"
#include "demoserver.h"
#include "fakeservices.h"
#include "core/fungsi.h"
#include "shell/app.h"
#include "ui/navigator.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <sys/resource.h>

namespace {
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

const char *kBare = R"(
import QtQuick
Rectangle {
    color: "#e4ebf3"
    property int n: 0
    Timer { interval: 1000; repeat: true; running: true; onTriggered: parent.n++ }
    Text { anchors.centerIn: parent; text: "00:00:" + parent.n; font.pixelSize: 18 }
}
)";
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString mode = app.arguments().value(1, QStringLiteral("exam"));
    const int seconds = app.arguments().value(2, QStringLiteral("10")).toInt();

    QQuickView view;
    view.resize(1024, 640);
    std::unique_ptr<DemoServer> server;
    std::unique_ptr<TestPlatform> platform;
    if (mode == u"bare") {
        static QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Bare.qml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(kBare) < 0)
            return 1;
        file.close();
        view.setSource(QUrl::fromLocalFile(file.fileName()));
        view.show();
    } else {
        server = std::make_unique<DemoServer>();
        platform = std::make_unique<TestPlatform>();
        AppSettings settings;
        settings.serverBaseUrl = server->baseUrl();
        settings.caFile = DemoServer::caFile();
        bukaAplikasi(view, settings);
        server->signInApp();
        const QByteArray doc = server->get(QStringLiteral("__dokumen/1"), {}).value_or(QByteArray());
        // The splash hands over to the home screen first.
        QTest::qWaitFor([] { return Navigator::instance().current() == Layar::Home; }, 15000);
        QTest::qWait(1000);
        Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", QString::fromUtf8(doc)}});
    }
    QTest::qWait(3000); // fades and first loads are over
    const double before = cpuSeconds();
    QTest::qWait(seconds * 1000);
    const double used = cpuSeconds() - before;
    if (mode != u"bare" && Navigator::instance().current() != Layar::Ujian)
        return 1; // not measuring what it says
    printf("cpu-percent=%.2f\n", used / seconds * 100.0);
    return 0;
}
