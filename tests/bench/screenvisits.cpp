// Memory over many screen visits, as a candidate's day goes: home, the
// calendar, the notification centre, the test history, the ebooks, the
// gallery, again and again against the stand-in, with a pause after each
// round as a person makes now and then (long enough for the program's trim
// of the allocator's free pages once the screens are still).
//   screenvisits [VISITS [gc|untrimmed|-] [SCREEN...]]
// gc: the script engine collects its garbage after every round; untrimmed:
// no trim. SCREEN: only these of the round (home, jadwal, notifikasi,
// riwayat, ebook, galeri), each visit followed by one of the notification
// centre, to tell which screen keeps what.
// Prints the resident memory after two rounds, half-way and after the last,
// and the growth per hundred visits over all and over the second half.

#include "appview.h"
#include "demoserver.h"
#include "desktopservices.h"
#include "fakeservices.h"
#include "memorytrim.h"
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
    const int visits = argc > 1 ? atoi(argv[1]) : 1000;
    // "gc": the script engine collects its garbage after every round, to
    // tell what its heap holds for a while from what stays.
    const bool collect = argc > 2 && qstrcmp(argv[2], "gc") == 0;
    // "untrimmed": without the program's trim of the allocator's free pages.
    const bool untrimmed = argc > 2 && qstrcmp(argv[2], "untrimmed") == 0;
    DemoServer server;
    if (!server.isRunning())
        return 1;
    TestPlatform platform;
    AppView view(server.baseUrl());
    server.signInApp();
    if (!view.load())
        return 1;
    // As the program does.
    MemoryTrim trim;
    if (!untrimmed)
        QObject::connect(&Navigator::instance(), &Navigator::replaceRequested, &trim, &MemoryTrim::changed);
    const QList<QPair<QByteArray, int>> all{{"home", Layar::Home},         {"jadwal", Layar::Jadwal},
                                            {"notifikasi", Layar::Notifikasi}, {"riwayat", Layar::Riwayat},
                                            {"ebook", Layar::EBook},       {"galeri", Layar::Galeri}};
    QList<QPair<int, QVariantMap>> round;
    for (const auto &[name, screen] : all) {
        bool wanted = argc <= 3;
        for (int i = 3; i < argc; ++i)
            wanted = wanted || name == argv[i];
        if (wanted) {
            round.append(qMakePair(screen, QVariantMap()));
            if (argc > 3)
                round.append(qMakePair(int(Layar::Notifikasi), QVariantMap()));
        }
    }
    if (round.isEmpty())
        return 2;
    double first = 0;
    double half = 0;
    // Two rounds to fill the caches, and at least two after them to measure.
    const qsizetype rounds = std::max<qsizetype>(4, visits / round.size());
    for (qsizetype r = 0; r < rounds; ++r) {
        for (const auto &[screen, props] : round) {
            Navigator::instance().replace(screen, props);
            view.settle();
            view.drawn();
        }
        if (collect)
            view.view.engine()->collectGarbage();
        // A person stops on a screen now and then: once a round, long enough
        // for what the program does when the screens are still.
        QTest::qWait(MemoryTrim::kStillMs + 300);
        if (r == 1)
            first = residentKb() / 1024.0;
        if (r == rounds / 2)
            half = residentKb() / 1024.0;
    }
    const double last = residentKb() / 1024.0;
    // The second half tells what stays from what the caches take while they
    // fill (pictures, glyphs, the allocator's pools).
    std::printf("visits %d: resident %.1f MiB after two rounds, %.1f MiB half-way, %.1f MiB after the last; "
                "%.2f MiB per 100 visits, %.2f over the second half\n",
                int(rounds * round.size()), first, half, last, (last - first) * 100.0 / ((rounds - 2) * round.size()),
                (last - half) * 100.0 / ((rounds - 1 - rounds / 2) * round.size()));
    return 0;
}
