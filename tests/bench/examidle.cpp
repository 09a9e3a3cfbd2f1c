// CPU share of one core while a screen sits idle for a while:
//   examidle exam    the exam screen, its countdown running, against the stand-in
//   examidle bare    a bare Qt Quick window with a one-second timer
// Prints "cpu-percent=N" measured over the last `seconds` (default 10).
//   examidle ready N  N saves through the screen: for each, the time from the
//                     "Simpan" click to the answer's arrival (network), and
//                     from the arrival to the first frame that shows the next
//                     question taking input; prints "network-ms=..." and
//                     "ready-ms=..." per save.
//   examidle load N SECONDS RTMP PUBLISH_PORT KEY_FILE MP3
//                     the same saves while the exam's camera streams (the
//                     synthetic camera, to the RTMP server at RTMP, its key
//                     checked by the stand-in on PUBLISH_PORT) and listening
//                     audio plays in a loop through the desktop's player;
//                     then "lost=N" (saves missing from the server's ledger)
//                     and, over SECONDS with no input, the countdown against
//                     the wall clock as shown on screen: "drift-ms=... steps=...
//                     skipped=... longest-ms=... shortest-ms=...".

#include "appview.h"
#include "demoserver.h"
#include "fakeservices.h"
#include "core/fungsi.h"
#include "shell/app.h"
#include "exam/ujianstate.h"
#include "exam/ujianw.h"
#include "core/zevacamera.h"
#include "mediaservices.h"
#include "platform/platformservices.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QQuickItem>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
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
    const bool load = mode == u"load";
    const int driftSeconds = app.arguments().value(3, QStringLiteral("300")).toInt();
    GstCameraService camera;
    DesktopAudioPlayer audio;
    int audioPlays = 0; // listening audio played to its end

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
        server = load ? std::make_unique<DemoServer>(QStringLiteral("demo"),
                                                     QStringList{"--publish-port", app.arguments().value(5),
                                                                 "--stream-key-file", app.arguments().value(6)})
                      : std::make_unique<DemoServer>();
        platform = std::make_unique<TestPlatform>();
        AppSettings settings;
        if (load) {
            // The exam's own camera, streaming; listening audio playing on.
            camera.setSynthetic(true);
            PlatformServices::instance().add<CameraService>(&camera);
            settings.streamBaseUrl = app.arguments().value(4);
            QFile key(app.arguments().value(6));
            if (!key.open(QIODevice::ReadOnly))
                return 1;
            settings.streamKey = QString::fromUtf8(key.readAll().trimmed());
            const QString mp3 = app.arguments().value(7);
            if (!audio.load(mp3) || !audio.play())
                return 1;
            audio.setEnded([&, mp3] {
                ++audioPlays;
                audio.load(mp3) && audio.play();
            });
        }
        settings.serverBaseUrl = server->baseUrl();
        settings.caFile = DemoServer::caFile();
        bukaAplikasi(view, settings);
        server->signInApp();
        const QByteArray doc =
            server->get(QStringLiteral("__dokumen/1") + (load ? QStringLiteral("?streaming=y") : QString()), {})
                .value_or(QByteArray());
        // The splash hands over to the home screen first.
        (void)QTest::qWaitFor([] { return Navigator::instance().current() == Layar::Home; }, 15000);
        QTest::qWait(1000);
        Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", QString::fromUtf8(doc)}});
    }
    if (mode == u"ready" || mode == u"load") {
        (void)QTest::qWaitFor([] { return Navigator::instance().current() == Layar::Ujian; }, 5000);
        QTest::qWait(1500);
        QQuickItem *page = Navigator::instance().current() == Layar::Ujian
                               ? view.rootObject()->findChild<QQuickItem *>(QStringLiteral("Ujian"))
                               : nullptr;
        auto *u = page ? page->findChild<UjianState *>() : nullptr;
        if (!u)
            return 1;
        if (load && !QTest::qWaitFor(
                        [] { return ZevaCamera::instance().controller() && ZevaCamera::instance().controller()->isStreaming(); },
                        20000)) {
            fprintf(stderr, "the camera did not stream\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        QMutex mutex;
        QList<qint64> frames; // when each frame reached the screen, in ns
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view,
            [&] {
                QMutexLocker lock(&mutex);
                frames << clock.nsecsElapsed();
            },
            Qt::DirectConnection);
        // The first frame after `t`, in ns; 0 when none came within 5 s.
        const auto frameAfter = [&](qint64 t) {
            qint64 shown = 0;
            (void)QTest::qWaitFor([&] {
                QMutexLocker lock(&mutex);
                for (auto f = frames.crbegin(); f != frames.crend() && *f > t; ++f)
                    shown = *f;
                return shown != 0;
            }, 5000);
            return shown;
        };
        const auto find = [&view](const QString &name) {
            QQuickItem *root = view.rootObject();
            QList<QQuickItem *> todo{root};
            while (!todo.isEmpty()) {
                QQuickItem *item = todo.takeFirst();
                if (item->objectName() == name && item->isVisible())
                    return item;
                todo << item->childItems();
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        const auto click = [&view](QQuickItem *item) {
            AppView::bringIntoView(item);
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        const int saves = qMin(seconds, u->jumlahSoal() - 1);
        for (int n = 1; n <= saves; ++n) {
            QQuickItem *option = find(QStringLiteral("pilihan1"));
            QQuickItem *save = find(QStringLiteral("tombolSimpan"));
            if (!option || !save)
                return 1;
            click(option);
            const qint64 clicked = clock.nsecsElapsed();
            click(save);
            qint64 arrived = 0;
            const auto connection = QObject::connect(u, &UjianState::changed, u, [&] {
                if (!arrived && u->currentNo() == n + 1)
                    arrived = clock.nsecsElapsed();
            });
            (void)QTest::qWaitFor([&] { return arrived != 0; }, 15000);
            QObject::disconnect(connection);
            if (!arrived || BusyOverlay::instance().shown() || Dialogs::instance().daftar()->rowCount() != 0)
                return 1; // the question is not free for input
            const qint64 shown = frameAfter(arrived);
            printf("network-ms=%.2f ready-ms=%.2f\n", (arrived - clicked) / 1e6, (shown - arrived) / 1e6);
            fflush(stdout);
            QTest::qWait(300); // a candidate reads the next question
        }
        if (!load)
            return 0;

        // Every save the screen moved on from is in the server's ledger.
        QTest::qWait(1000);
        const QJsonArray ledger =
            QJsonDocument::fromJson(server->get(QStringLiteral("__ledger"), {}).value_or(QByteArray())).array();
        int kept = 0;
        for (const QJsonValue &row : ledger)
            kept += row[QStringLiteral("ujian")].toInt() == 21;
        printf("lost=%d\n", saves - kept);
        fflush(stdout);

        // The countdown as shown: each second's first frame on screen.
        UjianwState *countdown = u->countdown();
        QList<std::pair<qint64, int>> steps; // (first frame showing it, seconds left)
        int last = countdown->sisa();
        QObject::connect(countdown, &UjianwState::changed, countdown, [&] {
            if (countdown->sisa() == last)
                return;
            last = countdown->sisa();
            steps << std::pair{clock.nsecsElapsed(), last};
        });
        QTest::qWait(driftSeconds * 1000);
        if (steps.size() < 2)
            return 1;
        for (auto &[t, left] : steps)
            if (const qint64 f = frameAfter(t))
                t = f;
        int skipped = 0;
        qint64 longest = 0, shortest = std::numeric_limits<qint64>::max();
        for (qsizetype i = 1; i < steps.size(); ++i) {
            skipped += steps[i - 1].second - steps[i].second != 1;
            longest = qMax(longest, steps[i].first - steps[i - 1].first);
            shortest = qMin(shortest, steps[i].first - steps[i - 1].first);
        }
        const double counted = (steps.constFirst().second - steps.constLast().second) * 1000.0;
        const double wall = (steps.constLast().first - steps.constFirst().first) / 1e6;
        printf("drift-ms=%.1f steps=%lld skipped=%d longest-ms=%.1f shortest-ms=%.1f\n", counted - wall,
               qint64(steps.size()), skipped, longest / 1e6, shortest / 1e6);
        printf("audio-plays=%d streaming=%d\n", audioPlays, ZevaCamera::instance().controller()->isStreaming());
        return 0;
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
