// CPU share of one core while the synthetic camera streams 640x480 at the
// target bit rate to an RTMP server:
//   camerastream URL [seconds] [preview]
// Prints "cpu-percent=N" measured after the stream has run for 3 s. With
// "preview", each picture is also taken as the screen's preview takes it.

#include "mediaservices.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QTest>
#include <sys/resource.h>

namespace {
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString url = app.arguments().value(1);
    const int seconds = app.arguments().value(2, QStringLiteral("10")).toInt();
    GstCameraService service;
    service.setSynthetic(true);
    const QList<CameraInfo> cameras = service.cameras();
    auto controller = service.createController(cameras.constLast(), CameraService::Preset::Medium,
                                               CameraService::Preset::Medium, false, true);
    bool ready = false;
    controller->initialize([&](bool ok, const CameraError &) { ready = ok; });
    if (!ready)
        return 1;
    if (app.arguments().value(3) == u"preview") {
        CameraController *c = controller.get();
        controller->setFrameCallback([c, &app] {
            QMetaObject::invokeMethod(&app, [c] { (void)c->previewFrame(); }, Qt::QueuedConnection);
        });
    }
    controller->startStreaming(url, [](bool, const CameraError &) {});
    if (!QTest::qWaitFor([&] { return controller->isStreaming(); }, 10000))
        return 1;
    // Plain waits in the event loop: QTest::qWait wakes every 10 ms, a cost
    // the program itself does not have.
    const auto wait = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    wait(3000);
    const double before = cpuSeconds();
    wait(seconds * 1000);
    const double used = cpuSeconds() - before;
    if (!controller->isStreaming())
        return 1;
    controller->setFrameCallback({});
    printf("cpu-percent=%.1f\n", used / seconds * 100.0);
    return 0;
}
