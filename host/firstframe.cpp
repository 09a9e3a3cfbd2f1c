#include "firstframe.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickView>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Runs `action` once, at the window's first frame.
void atFirstFrame(QQuickWindow &window, std::function<void()> action)
{
    auto *connection = new QMetaObject::Connection;
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [connection, action] {
            QObject::disconnect(*connection);
            delete connection;
            action();
        },
        Qt::DirectConnection);
}

// Runs `action` once, at the first frame that holds the view's root screen:
// the window shows (blank) before the screen is loaded, and that frame shows
// the candidate nothing. The frame counts once a scene synchronized after the
// root was made has been swapped.
void atFirstScreenFrame(QQuickView &view, std::function<void()> action)
{
    struct State {
        std::atomic<bool> loaded{false};
        std::atomic<bool> synced{false};
        std::atomic<bool> done{false};
    };
    auto state = std::make_shared<State>();
    const auto ready = [&view, state] {
        if (view.rootObject())
            state->loaded = true;
    };
    QObject::connect(&view, &QQuickView::statusChanged, &view, ready);
    ready();
    QObject::connect(
        &view, &QQuickWindow::afterSynchronizing, &view,
        [state] {
            if (state->loaded)
                state->synced = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [state, action] {
            if (state->synced && !state->done.exchange(true))
                action();
        },
        Qt::DirectConnection);
}
} // namespace

void reportFirstFrame(QQuickView &window)
{
    if (!qEnvironmentVariableIsSet("ZEVANTA_FIRST_FRAME_REPORT"))
        return;
    // "exit" ends the program right there, as the benches' peers do;
    // "stop" stops it there, for reading its memory map from outside.
    const QByteArray mode = qgetenv("ZEVANTA_FIRST_FRAME_REPORT");
    const bool thenExit = mode == "exit";
    const bool thenStop = mode == "stop";
    atFirstScreenFrame(window, [thenExit, thenStop] {
        std::fprintf(stderr, "first-frame epoch-ms=%lld rss-kb=%ld\n", QDateTime::currentMSecsSinceEpoch(),
                     residentKb());
        std::fflush(stderr);
        if (thenExit)
            std::_Exit(0);
        if (thenStop)
            std::raise(SIGSTOP);
    });
}

void reportFrameRate(QQuickWindow &window)
{
    const double seconds = qEnvironmentVariableIntValue("ZEVANTA_FRAME_REPORT");
    if (seconds <= 0)
        return;
    atFirstFrame(window, [&window, seconds] {
        QTimer::singleShot(500, &window, [&window, seconds] {
            auto *frames = new int(0);
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [frames] { ++*frames; },
                             Qt::DirectConnection);
            const double cpuStart = cpuSeconds();
            auto *clock = new QElapsedTimer;
            clock->start();
            QTimer::singleShot(int(seconds * 1000), &window, [frames, clock, cpuStart] {
                const double wall = double(clock->elapsed()) / 1000.0;
                std::fprintf(stderr, "frames fps=%.1f cpu-percent=%.1f\n", *frames / wall,
                             100.0 * (cpuSeconds() - cpuStart) / wall);
                std::fflush(stderr);
            });
        });
    });
}
