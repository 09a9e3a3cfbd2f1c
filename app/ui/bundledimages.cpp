#include "bundledimages.h"

#include <QFileInfo>
#include <QImageReader>

BundledImages::BundledImages()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage BundledImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImageReader reader(QStringLiteral(":/App/assets/") + id, QFileInfo(id).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QSize full = reader.size();
    if (size)
        *size = full;
    // A source size with one side given keeps the proportions, as Image does
    // for its own sources; pictures are made smaller, never larger.
    if (full.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        QSize wanted = requestedSize;
        if (wanted.width() <= 0)
            wanted.setWidth(full.width());
        if (wanted.height() <= 0)
            wanted.setHeight(full.height());
        const QSize scaled = full.scaled(wanted, Qt::KeepAspectRatio);
        if (scaled.width() < full.width())
            reader.setScaledSize(scaled);
    }
    return reader.read();
}
