// Time from opening the reader to page 1 on screen, for a 1-page and a
// 300-page book of the same page size, alternating:
//   readeropen [RUNS]
// Prints "pages-1-ms=...", "pages-300-ms=..." (medians) and "ratio=...".

#include "appview.h"
#include "desktopservices.h"
#include "mediaservices.h"
#include "fakeservices.h"
#include "core/fungsi.h"
#include "pdfcontoh.h"
#include "platform/platformservices.h"
#include "shell/app.h"
#include "ui/navigator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <algorithm>
#include <cstdio>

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

    TestPlatform platform;
    DesktopPdfRenderer renderer;
    PlatformServices::instance().add<PdfRenderer>(&renderer);
    const QString satu = platform.paths.temporary.filePath(QStringLiteral("satu.pdf"));
    const QString tigaRatus = platform.paths.temporary.filePath(QStringLiteral("tigaratus.pdf"));
    if (!tulisPdf(satu, 1) || !tulisPdf(tigaRatus, 300))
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
    return 0;
}
