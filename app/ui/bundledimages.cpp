#include "bundledimages.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
void openBundled(QImageReader &reader, const QString &id)
{
    reader.setFileName(QStringLiteral(":/App/assets/") + id);
    reader.setFormat(QFileInfo(id).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

// A source size with one side given keeps the proportions, as Image does for
// its own sources; pictures are made smaller, never larger. Invalid: as read.
QSize scaledSize(const QSize &full, const QSize &requested)
{
    if (!full.isValid() || (requested.width() <= 0 && requested.height() <= 0))
        return {};
    const QSize wanted(requested.width() > 0 ? requested.width() : full.width(),
                       requested.height() > 0 ? requested.height() : full.height());
    const QSize scaled = full.scaled(wanted, Qt::KeepAspectRatio);
    return scaled.width() < full.width() ? scaled : QSize();
}
} // namespace

BundledImages::BundledImages()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

BundledImages::~BundledImages()
{
    // A read still running must not outlive the provider's engine.
    for (auto &[id, read] : m_prefetched)
        read.wait();
}

void BundledImages::prefetch(const QString &id)
{
    const std::lock_guard lock(m_mutex);
    m_prefetched[id] = std::async(std::launch::async, [id] {
        QImageReader reader;
        openBundled(reader, id);
        // Scaled smoothly later, which works on premultiplied pixels.
        return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

QImage BundledImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    std::future<QImage> early;
    {
        const std::lock_guard lock(m_mutex);
        if (auto found = m_prefetched.find(id); found != m_prefetched.end()) {
            early = std::move(found->second);
            m_prefetched.erase(found);
        }
    }
    if (early.valid()) {
        const QImage image = early.get();
        if (size)
            *size = image.size();
        const QSize scaled = scaledSize(image.size(), requestedSize);
        return scaled.isValid() ? image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image;
    }
    QImageReader reader;
    openBundled(reader, id);
    const QSize full = reader.size();
    if (size)
        *size = full;
    if (const QSize scaled = scaledSize(full, requestedSize); scaled.isValid())
        reader.setScaledSize(scaled);
    return reader.read();
}
