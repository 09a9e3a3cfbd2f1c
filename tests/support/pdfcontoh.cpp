#include "pdfcontoh.h"

#include <QFont>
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
        if (page > 1)
            writer.newPage();
        painter.drawRect(QRectF(QPointF(4, 4), points - QSizeF(8, 8)));
        painter.drawText(QRectF(QPointF(0, 0), points), Qt::AlignCenter, QString::number(page));
    }
    return painter.end();
}
