// Time from opening the reader to page 1 on screen, for a 1-page and a
// 300-page book of the same page size, alternating:
//   readeropen [RUNS] [DIR]
// Prints "pages-1-ms=...", "pages-300-ms=..." (medians) and "ratio=...".
// Then, with the 300-page book open, the time from turning to page N to
// page N on screen, for N = 101, 102, ... (one per run, so never a page
// drawn before): "turn-ms=N:MS" per run and "page-pixels=WxH", the size it
// is drawn at (the book is left in DIR as "tigaratus.pdf" for peers to draw
// the same pages at that size). Last, a scanned page (a heavy one) opened
// while an animation runs: "heavy-ms=..." to its page on screen and
// "longest-frame-gap-ms=..." meanwhile.

#include "appview.h"
#include "desktopservices.h"
#include "mediaservices.h"
#include "fakeservices.h"
#include "core/fungsi.h"
#include "pdfcontoh.h"
#include "platform/platformservices.h"
#include "shell/app.h"
#include "ui/navigator.h"

#include "content/pdfviewer.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2;
}

QQuickItem *halaman(QQuickView &view)
{
    auto *stack = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("pageStack"));
    auto *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return page && page->objectName() == u"ZEVAPDFViewer" ? page->findChild<QQuickItem *>(QStringLiteral("halamanPdf"))
                                                         : nullptr;
}
} // namespace

int main(int argc, char *argv[])
{
    DesktopServices::prepareEnvironment();
    QGuiApplication app(argc, argv);
    const int runs = app.arguments().value(1, QStringLiteral("11")).toInt();
    const QString dir = app.arguments().value(2);

    TestPlatform platform;
    DesktopPdfRenderer renderer;
    PlatformServices::instance().add<PdfRenderer>(&renderer);
    const QString satu = platform.paths.temporary.filePath(QStringLiteral("satu.pdf"));
    const QString tigaRatus = dir.isEmpty() ? platform.paths.temporary.filePath(QStringLiteral("tigaratus.pdf"))
                                            : dir + QStringLiteral("/tigaratus.pdf");
    const QString pindaian = platform.paths.temporary.filePath(QStringLiteral("pindaian.pdf"));
    if (!tulisPdf(satu, 1) || !tulisPdf(tigaRatus, 300) || !tulisPdfPindaian(pindaian))
        return 1;

    QQuickView view;
    AppSettings settings;
    bukaAplikasi(view, settings);
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    QTest::qWait(500);

    QList<double> times[2];
    for (int run = 0; run < runs * 2; ++run) {
        const bool besar = run % 2;
        // A reader on a missing file stands in between: nothing to draw, no requests.
        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{QStringLiteral("berkas"), QStringLiteral("/nonexistent")}});
        QTest::qWait(400);

        QElapsedTimer clock;
        double ms = -1;
        const auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
            QQuickItem *item = halaman(view);
            if (ms < 0 && item && item->property("tergambar").toBool())
                ms = clock.nsecsElapsed() / 1e6;
        });
        clock.start();
        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{QStringLiteral("berkas"), besar ? tigaRatus : satu}});
        const bool shown = QTest::qWaitFor([&] { return ms >= 0; }, 10000);
        QObject::disconnect(conn);
        if (!shown)
            return 2;
        if (run >= 2) // the first pair warms the caches
            times[besar] << ms;
    }
    const double a = median(times[0]), b = median(times[1]);
    std::printf("pages-1-ms=%.1f\npages-300-ms=%.1f\nratio=%.2f\n", a, b, a > 0 ? b / a : 0);
    std::fflush(stdout);

    // Turning to a page not drawn before.
    Navigator::instance().replace(Layar::ZEVAPDFViewer, {{QStringLiteral("berkas"), tigaRatus}});
    if (!QTest::qWaitFor([&] { return halaman(view) && halaman(view)->property("tergambar").toBool(); }, 10000))
        return 2;
    QTest::qWait(300);
    QQuickItem *item = halaman(view);
    auto *state = item->parentItem() ? view.rootObject()->findChild<ZEVAPDFViewerState *>() : nullptr;
    if (!state)
        return 3;
    for (int run = 0; run < runs; ++run) {
        const int n = 101 + run;
        QElapsedTimer clock;
        double ms = -1;
        const auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
            if (ms < 0 && state->halaman() == n && item->property("tergambar").toBool())
                ms = clock.nsecsElapsed() / 1e6;
        });
        clock.start();
        state->keHalaman(n);
        const bool shown = QTest::qWaitFor([&] { return ms >= 0; }, 10000);
        QObject::disconnect(conn);
        if (!shown)
            return 4;
        std::printf("turn-ms=%d:%.1f\n", n, ms);
        QTest::qWait(200);
    }
    const qreal ratio = view.effectiveDevicePixelRatio();
    std::printf("page-pixels=%dx%d\n", int(item->width() * ratio), int(item->height() * ratio));
    std::fflush(stdout);

    // A heavy page while something moves on screen: the frames keep coming.
    QQmlComponent spinner(view.engine());
    spinner.setData("import QtQuick\nRectangle { width: 40; height: 40; color: \"#1e88e5\"; z: 100\n"
                    "RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } }",
                    QUrl());
    std::unique_ptr<QObject> moving(spinner.create());
    if (auto *m = qobject_cast<QQuickItem *>(moving.get()))
        m->setParentItem(view.contentItem());
    QTest::qWait(500);
    QElapsedTimer clock;
    qint64 last = -1, longest = 0;
    double heavy = -1;
    const auto conn = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0 && heavy < 0)
            longest = qMax(longest, now - last);
        last = now;
        QQuickItem *h = halaman(view);
        if (heavy < 0 && h && h->property("tergambar").toBool())
            heavy = now / 1e6;
    });
    clock.start();
    Navigator::instance().replace(Layar::ZEVAPDFViewer, {{QStringLiteral("berkas"), pindaian}});
    const bool shown = QTest::qWaitFor([&] { return heavy >= 0; }, 30000);
    QObject::disconnect(conn);
    if (!shown)
        return 5;
    std::printf("heavy-ms=%.1f\nlongest-frame-gap-ms=%.1f\n", heavy, longest / 1e6);
    return 0;
}
