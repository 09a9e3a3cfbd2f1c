/*
 * Writes sample PDFs through QPdfWriter at 72 units to the inch, so drawing coordinates are
 * points: one function draws framed, numbered vector pages, the other paints a generated noisy
 * picture over a single page. Both return false when the painter cannot begin on the path.
 */
#include "pdfcontoh.h"

#include <QFont>
#include <QImage>
#include <QRandomGenerator>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

bool tulisPdf(const QString &path, int pages, QSizeF points)
{
    QPdfWriter writer(path);
    writer.setResolution(72); // one unit per point
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font = painter.font();
    font.setPixelSize(int(points.height() / 8));
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        // The writer starts out on its first page; a call before page 1 would leave a blank one in
        // front.
        if (page > 1)
            writer.newPage();
        painter.drawRect(QRectF(QPointF(4, 4), points - QSizeF(8, 8)));
        painter.drawText(QRectF(QPointF(0, 0), points), Qt::AlignCenter, QString::number(page));
    }
    return painter.end();
}

bool tulisPdfPindaian(const QString &path, QSizeF points)
{
    QImage scan((points * 300 / 72).toSize(), QImage::Format_RGB32);
    QRandomGenerator grain(42);
    for (int y = 0; y < scan.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(scan.scanLine(y));
        for (int x = 0; x < scan.width(); ++x) {
            // Base 200 to 255, less 120 in some 40 by 60 pixel tiles: v stays within 80 to 255, so
            // no channel overflows.
            const int v = 200 + int(grain.bounded(56)) - (((x / 40 + y / 60) % 7 == 0) ? 120 : 0);
            line[x] = qRgb(v, v, v - 10);
        }
    }
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.drawImage(QRectF(QPointF(0, 0), points), scan);
    return painter.end();
}
