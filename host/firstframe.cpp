#include "firstframe.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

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
} // namespace

void reportFirstFrame(QQuickWindow &window)
{
    if (!qEnvironmentVariableIsSet("ZEVANTA_FIRST_FRAME_REPORT"))
        return;
    // "exit" ends the program right there, as the benches' peers do.
    const bool thenExit = qgetenv("ZEVANTA_FIRST_FRAME_REPORT") == "exit";
    atFirstFrame(window, [thenExit] {
        std::fprintf(stderr, "first-frame epoch-ms=%lld rss-kb=%ld\n", QDateTime::currentMSecsSinceEpoch(),
                     residentKb());
        std::fflush(stderr);
        if (thenExit)
            std::_Exit(0);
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
