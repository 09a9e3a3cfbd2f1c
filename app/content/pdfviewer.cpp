#include "content/pdfviewer.h"

#include "content/ebook.h"
#include "content/ebookdetail.h"
#include "core/localfiles.h"
#include "platform/platformservices.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QDebug>
#include <QPainter>
#include <QQuickWindow>
#include <QTimer>

namespace {
// Pictures kept: the page shown and the ones just before and after.
constexpr int kCache = 3;
// No page is drawn larger than this on its long side (a poster-sized page
// would otherwise take hundreds of megabytes).
constexpr int kMaxSisi = 4096;

QSize ukuranPiksel(QSizeF points)
{
    QSize size = points.toSize();
    if (size.width() > kMaxSisi || size.height() > kMaxSisi)
        size.scale(kMaxSisi, kMaxSisi, Qt::KeepAspectRatio);
    return size;
}
} // namespace

ZEVAPDFViewerState::ZEVAPDFViewerState(QObject *parent)
    : QObject(parent)
{
}

ZEVAPDFViewerState::~ZEVAPDFViewerState()
{
    // A copy fetched to be read now goes with the reader; a kept book stays.
    m_dokumen.reset();
    if (EBookDetailState::salinanSementara(m_berkas) && !LocalFiles::remove(m_berkas))
        qCDebug(lcContent) << "reader: the book's temporary copy could not be removed";
}

int ZEVAPDFViewerState::jumlahHalaman() const
{
    return m_dokumen ? m_dokumen->pageCount() : 0;
}

void ZEVAPDFViewerState::loadDocument()
{
    QTimer::singleShot(0, this, &ZEVAPDFViewerState::muat);
}

void ZEVAPDFViewerState::muat()
{
    if (m_dokumen)
        return; // runs once
    auto *renderer = PlatformServices::instance().get<PdfRenderer>();
    auto dokumen = renderer ? renderer->open(m_berkas) : nullptr;
    if (!dokumen || dokumen->pageCount() < 1) {
        qCDebug(lcContent) << "pdf viewer: the file cannot be opened";
        return;
    }
    const QSizeF ukuran = dokumen->pageSize(1);
    const QImage image = dokumen->render(1, ukuranPiksel(ukuran));
    if (image.isNull()) {
        qCDebug(lcContent) << "pdf viewer: page 1 cannot be drawn";
        return;
    }
    m_dokumen = std::move(dokumen);
    m_cache = {{1, image}};
    m_ukuran = ukuran;
    m_halaman = 1;
    m_loading = false;
    emit changed();
}

void ZEVAPDFViewerState::keHalaman(int halaman)
{
    if (!m_dokumen || halaman < 1 || halaman > m_dokumen->pageCount() || halaman == m_halaman)
        return;
    m_halaman = halaman;
    m_ukuran = m_dokumen->pageSize(halaman);
    emit changed();
}

QImage ZEVAPDFViewerState::gambar(int halaman, QSize pixels)
{
    if (!m_dokumen || pixels.isEmpty())
        return {};
    if (pixels.width() > kMaxSisi || pixels.height() > kMaxSisi)
        pixels.scale(kMaxSisi, kMaxSisi, Qt::KeepAspectRatio);
    for (qsizetype i = 0; i < m_cache.size(); ++i) {
        if (m_cache.at(i).halaman == halaman && m_cache.at(i).image.size() == pixels) {
            m_cache.move(i, 0);
            return m_cache.first().image;
        }
    }
    const QImage image = m_dokumen->render(halaman, pixels);
    if (image.isNull())
        return {};
    m_cache.prepend({halaman, image});
    while (m_cache.size() > kCache)
        m_cache.removeLast();
    return image;
}

void ZEVAPDFViewerState::kehome()
{
    Kembali::buka(m_kembali, Layar::EBook);
}

HalamanPdf::HalamanPdf(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
}

void HalamanPdf::setSumber(ZEVAPDFViewerState *sumber)
{
    if (m_sumber == sumber)
        return;
    if (m_sumber)
        disconnect(m_sumber, nullptr, this, nullptr);
    m_sumber = sumber;
    if (m_sumber)
        connect(m_sumber, &ZEVAPDFViewerState::changed, this, [this] { polish(); });
    emit changed();
    polish();
}

void HalamanPdf::setHalaman(int halaman)
{
    if (m_halaman == halaman)
        return;
    m_halaman = halaman;
    emit changed();
    polish();
}

void HalamanPdf::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

// Drawing happens here, on the GUI thread before the frame is rendered;
// paint() only copies the picture.
void HalamanPdf::updatePolish()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * ratio).toSize();
    const bool had = !m_image.isNull();
    m_image = m_sumber && m_halaman > 0 ? m_sumber->gambar(m_halaman, pixels) : QImage();
    if (had != !m_image.isNull())
        emit tergambarChanged();
    update();
}

void HalamanPdf::paint(QPainter *painter)
{
    const QRectF area(QPointF(0, 0), size());
    painter->fillRect(area, Qt::white);
    if (!m_image.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(area, m_image);
    }
}
