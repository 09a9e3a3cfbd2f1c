// Memory over many screen visits, as a candidate's day goes: home, the
// calendar, a schedule, the test history, the ebooks, the gallery, back
// home, again and again against the stand-in.
//   screenvisits [VISITS [gc]]
// Prints the resident memory after two rounds, half-way and after the last,
// and the growth per hundred visits over all and over the second half.

#include "appview.h"
#include "demoserver.h"
#include "desktopservices.h"
#include "fakeservices.h"
#include "resident.h"
#include "core/fungsi.h"
#include "ui/navigator.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTest>
#include <cstdio>


int main(int argc, char *argv[])
{
    // As the program sets itself up (the scene graph's atlas, the media back end).
    DesktopServices::prepareEnvironment();
    QGuiApplication app(argc, argv);
    const int visits = argc > 1 ? std::max(13, atoi(argv[1])) : 1000;
    // "gc": the script engine collects its garbage after every round, to
    // tell what its heap holds for a while from what stays.
    const bool collect = argc > 2 && qstrcmp(argv[2], "gc") == 0;
    DemoServer server;
    if (!server.isRunning())
        return 1;
    TestPlatform platform;
    AppView view(server.baseUrl());
    server.signInApp();
    if (!view.load())
        return 1;
    const QList<QPair<int, QVariantMap>> round{{Layar::Home, {}},
                                               {Layar::Jadwal, {}},
                                               {Layar::Notifikasi, {}},
                                               {Layar::Riwayat, {}},
                                               {Layar::EBook, {}},
                                               {Layar::Galeri, {}}};
    double first = 0;
    double half = 0;
    const int halfWay = visits / 2;
    for (int n = 0; n < visits; ++n) {
        const auto &[screen, props] = round.at(n % round.size());
        Navigator::instance().replace(screen, props);
        view.settle();
        view.drawn();
        if (collect && n % round.size() == 0)
            view.view.engine()->collectGarbage();
        if (n == qsizetype(round.size()) * 2 - 1) {
            QTest::qWait(500);
            first = residentKb() / 1024.0;
        }
        if (n == halfWay) {
            QTest::qWait(500);
            half = residentKb() / 1024.0;
        }
    }
    QTest::qWait(500);
    const double last = residentKb() / 1024.0;
    // The second half tells what stays from what the caches take while they
    // fill (pictures, glyphs, the allocator's pools).
    std::printf("visits %d: resident %.1f MiB after two rounds, %.1f MiB half-way, %.1f MiB after the last; "
                "%.2f MiB per 100 visits, %.2f over the second half\n",
                visits, first, half, last, (last - first) * 100.0 / (visits - 12),
                (last - half) * 100.0 / (visits - 1 - halfWay));
    return 0;
}
