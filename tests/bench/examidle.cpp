// CPU share of one core while a screen sits idle for a while:
//   examidle exam    the exam screen, its countdown running, against the stand-in
//   examidle bare    a bare Qt Quick window with a one-second timer
// Prints "cpu-percent=N" measured over the last `seconds` (default 10).
//   examidle ready N  N saves through the screen: for each, the time from the
//                     "Simpan" click to the answer's arrival (network), and
//                     from the arrival to the first frame that shows the next
//                     question taking input; prints "network-ms=..." and
//                     "ready-ms=..." per save.

#include "appview.h"
#include "demoserver.h"
#include "fakeservices.h"
#include "core/fungsi.h"
#include "shell/app.h"
#include "exam/ujianstate.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QQuickItem>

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
    if (mode == u"ready") {
        QTest::qWaitFor([] { return Navigator::instance().current() == Layar::Ujian; }, 5000);
        QTest::qWait(1500);
        QQuickItem *page = Navigator::instance().current() == Layar::Ujian
                               ? view.rootObject()->findChild<QQuickItem *>(QStringLiteral("Ujian"))
                               : nullptr;
        auto *u = page ? page->findChild<UjianState *>() : nullptr;
        if (!u)
            return 1;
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
            QTest::qWaitFor([&] { return arrived != 0; }, 15000);
            QObject::disconnect(connection);
            if (!arrived || BusyOverlay::instance().shown() || Dialogs::instance().daftar()->rowCount() != 0)
                return 1; // the question is not free for input
            qint64 shown = 0;
            QTest::qWaitFor([&] {
                QMutexLocker lock(&mutex);
                for (qint64 f : std::as_const(frames))
                    if (f > arrived)
                        return (shown = f) != 0;
                return false;
            }, 5000);
            printf("network-ms=%.2f ready-ms=%.2f\n", (arrived - clicked) / 1e6, (shown - arrived) / 1e6);
            fflush(stdout);
            QTest::qWait(300); // a candidate reads the next question
        }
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
