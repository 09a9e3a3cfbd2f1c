#include "content/pdfviewer.h"
#include "ui/dialogs.h"

#include "content/ebook.h"
#include "content/ebookdetail.h"
#include "core/localfiles.h"
#include "platform/platformservices.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QDebug>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QQuickWindow>
#include <QMutex>
#include <QThread>
#include <optional>

namespace {
// Pictures kept: the page shown and the ones just before and after.
constexpr int kCache = 3;
// No page is drawn larger than this on its long side (a poster-sized page
// would otherwise take hundreds of megabytes).
constexpr int kMaxSisi = 4096;
} // namespace

// The document and its drawing, on the viewer's own thread. One page is
// waiting at most: a newer request replaces it, so turning quickly through
// pages draws only where the reader stops.
class PekerjaPdf : public QObject {
public:
    struct Permintaan {
        int halaman;
        QSize pixels;
    };

    explicit PekerjaPdf(ZEVAPDFViewerState *viewer)
        : m_viewer(viewer)
    {
    }

    // These three run on the viewer's thread.
    void minta(Permintaan p)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_berikut = p;
        }
        QMetaObject::invokeMethod(this, [this] { gambarBerikut(); }, Qt::QueuedConnection);
    }
    // The renderer is looked up here, on the viewer's thread, where the
    // services are registered.
    void buka(const QString &berkas)
    {
        PdfRenderer *renderer = PlatformServices::instance().get<PdfRenderer>();
        QMetaObject::invokeMethod(this, [this, renderer, berkas] { muat(renderer, berkas); }, Qt::QueuedConnection);
    }
    // The viewer is going: nothing more is handed to it.
    void lepas()
    {
        QMutexLocker lock(&m_mutex);
        m_viewer = nullptr;
        m_berikut.reset();
    }

private:
    // `f` runs on the viewer's thread, unless the viewer has gone.
    template <typename F>
    void antar(F f)
    {
        QMutexLocker lock(&m_mutex);
        if (m_viewer)
            QMetaObject::invokeMethod(m_viewer, std::move(f), Qt::QueuedConnection);
    }
    void muat(PdfRenderer *renderer, const QString &berkas)
    {
        m_dokumen = renderer ? renderer->open(berkas) : nullptr;
        if (!m_dokumen || m_dokumen->pageCount() < 1) {
            qCDebug(lcContent) << "pdf viewer: the file cannot be opened";
            m_dokumen.reset();
            ZEVAPDFViewerState *viewer = m_viewer;
            antar([viewer] { viewer->tidakTerbuka(); });
            return;
        }
        // Page 1's size now; every other page's once page 1 is drawn (a
        // long book's sizes take a while to read, and are not needed first).
        ZEVAPDFViewerState *viewer = m_viewer;
        antar([viewer, jumlah = m_dokumen->pageCount(), ukuran = m_dokumen->pageSize(1)] {
            viewer->dibuka(QList<QSizeF>(jumlah, ukuran));
        });
    }
    // Every page's size, so that turning never waits on the document.
    void bacaUkuran()
    {
        m_ukuranDibaca = true;
        QList<QSizeF> ukuran;
        ukuran.reserve(m_dokumen->pageCount());
        for (int i = 1; i <= m_dokumen->pageCount(); ++i)
            ukuran << m_dokumen->pageSize(i);
        ZEVAPDFViewerState *viewer = m_viewer;
        antar([viewer, ukuran] { viewer->dibuka(ukuran); });
    }
    void gambarBerikut()
    {
        std::optional<Permintaan> p;
        ZEVAPDFViewerState *viewer = nullptr;
        {
            QMutexLocker lock(&m_mutex);
            p.swap(m_berikut);
            viewer = m_viewer;
        }
        if (!p || !m_dokumen || !viewer)
            return;
        QImage image = m_dokumen->render(p->halaman, p->pixels);
        antar([viewer, p = *p, image = std::move(image)] { viewer->diterima(p.halaman, p.pixels, image); });
        if (!m_ukuranDibaca)
            bacaUkuran();
    }

    std::unique_ptr<PdfDocument> m_dokumen;
    bool m_ukuranDibaca = false;
    QMutex m_mutex; // guards the two below
    ZEVAPDFViewerState *m_viewer;
    std::optional<Permintaan> m_berikut;
};

ZEVAPDFViewerState::ZEVAPDFViewerState(QObject *parent)
    : QObject(parent)
{
}

ZEVAPDFViewerState::~ZEVAPDFViewerState()
{
    // A page being drawn is not waited for: the thread ends after it and
    // takes the document with it.
    if (m_thread) {
        m_pekerja->lepas();
        m_thread->quit();
    }
    // A copy fetched to be read now goes with the reader; a kept book stays
    // (the document, still open on the thread, reads from the open file).
    if (EBookDetailState::salinanSementara(m_berkas) && !LocalFiles::remove(m_berkas))
        qCDebug(lcContent) << "reader: the book's temporary copy could not be removed";
}

int ZEVAPDFViewerState::jumlahHalaman() const
{
    return int(m_ukuranHalaman.size());
}

void ZEVAPDFViewerState::loadDocument()
{
    if (m_thread)
        return; // runs once
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("pdf"));
    m_pekerja = new PekerjaPdf(this);
    m_pekerja->moveToThread(m_thread);
    // The worker, then the thread, go once the thread has ended.
    connect(m_thread, &QThread::finished, m_pekerja, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
    m_pekerja->buka(m_berkas);
}

// First with page 1's size standing for every page, then with each page's own.
void ZEVAPDFViewerState::dibuka(const QList<QSizeF> &ukuran)
{
    if (ukuran.isEmpty() || (!m_ukuranHalaman.isEmpty() && ukuran.size() != m_ukuranHalaman.size()))
        return;
    m_ukuranHalaman = ukuran;
    m_ukuran = ukuran.at(m_halaman - 1);
    emit changed(); // the page area takes the page's size and asks for it
}

void ZEVAPDFViewerState::tidakTerbuka()
{
    // Only the header stays; going back returns to the book's page.
    Dialogs::instance().noResult(QStringLiteral("Gagal memuat data"));
}

void ZEVAPDFViewerState::diterima(int halaman, QSize pixels, const QImage &image)
{
    if (m_diminta == std::pair{halaman, pixels})
        m_diminta.reset();
    if (image.isNull()) {
        qCDebug(lcContent) << "pdf viewer: page" << halaman << "cannot be drawn";
        return;
    }
    m_cache.prepend({halaman, image});
    while (m_cache.size() > kCache)
        m_cache.removeLast();
    if (m_loading && halaman == 1) {
        m_loading = false;
        emit changed();
    }
    emit digambar();
}

void ZEVAPDFViewerState::keHalaman(int halaman)
{
    if (halaman < 1 || halaman > jumlahHalaman() || halaman == m_halaman)
        return;
    m_halaman = halaman;
    m_ukuran = m_ukuranHalaman.at(halaman - 1);
    emit changed();
}

QImage ZEVAPDFViewerState::gambar(int halaman, QSize pixels)
{
    if (!m_pekerja || halaman < 1 || halaman > jumlahHalaman() || pixels.isEmpty())
        return {};
    if (pixels.width() > kMaxSisi || pixels.height() > kMaxSisi)
        pixels.scale(kMaxSisi, kMaxSisi, Qt::KeepAspectRatio);
    for (qsizetype i = 0; i < m_cache.size(); ++i) {
        if (m_cache.at(i).halaman == halaman && m_cache.at(i).image.size() == pixels) {
            m_cache.move(i, 0);
            return m_cache.first().image;
        }
    }
    // Asked once: the page area asks again at each of its updates.
    if (m_diminta != std::pair{halaman, pixels}) {
        m_diminta = {halaman, pixels};
        m_pekerja->minta({halaman, pixels});
    }
    return {};
}

void ZEVAPDFViewerState::kehome()
{
    Kembali::buka(m_kembali, Layar::EBook);
}

HalamanPdf::HalamanPdf(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void HalamanPdf::setSumber(ZEVAPDFViewerState *sumber)
{
    if (m_sumber == sumber)
        return;
    if (m_sumber)
        disconnect(m_sumber, nullptr, this, nullptr);
    m_sumber = sumber;
    if (m_sumber) {
        connect(m_sumber, &ZEVAPDFViewerState::changed, this, [this] { askNow(); });
        connect(m_sumber, &ZEVAPDFViewerState::digambar, this, [this] { polish(); });
    }
    emit changed();
    askNow();
}

void HalamanPdf::setHalaman(int halaman)
{
    if (m_halaman == halaman)
        return;
    m_halaman = halaman;
    emit changed();
    askNow();
}

QImage HalamanPdf::ask() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * ratio).toSize();
    return m_sumber && m_halaman > 0 ? m_sumber->gambar(m_halaman, pixels) : QImage();
}

void HalamanPdf::askNow()
{
    ask();
    polish();
}

void HalamanPdf::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

// The picture is asked for here, before the frame is rendered; it is drawn
// in the background and this runs again when it is ready. Meanwhile the same
// page stays shown at its former size (zooming), another page is paper white.
void HalamanPdf::updatePolish()
{
    const bool had = tergambar();
    const QImage image = ask();
    if (!image.isNull() || m_imageHalaman != m_halaman) {
        m_imageChanged = m_imageChanged || image.cacheKey() != m_image.cacheKey();
        m_image = image;
        m_imageHalaman = image.isNull() ? 0 : m_halaman;
    }
    if (had != tergambar())
        emit tergambarChanged();
    update();
}

QSGNode *HalamanPdf::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Paper white, and the page's picture (transparent where the page is
    // blank) over it.
    auto *paper = static_cast<QSGRectangleNode *>(old);
    if (!paper) {
        paper = window()->createRectangleNode();
        paper->setColor(Qt::white);
    }
    paper->setRect(boundingRect());
    auto *page = static_cast<QSGImageNode *>(paper->firstChild());
    if (m_image.isNull()) {
        if (page) {
            paper->removeChildNode(page);
            delete page;
        }
        m_imageChanged = false;
        return paper;
    }
    const bool added = !page;
    if (added) {
        page = window()->createImageNode();
        page->setOwnsTexture(true);
        page->setFiltering(QSGTexture::Linear);
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        page->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    page->setRect(boundingRect());
    // Into the tree once it has its texture: a renderer looks at it then.
    if (added)
        paper->appendChildNode(page);
    return paper;
}
