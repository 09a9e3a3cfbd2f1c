#pragma once
// ZEVAPDFViewer: reads a book kept on this device. The document is opened
// once; page 1 is drawn first, and every other page only when the reader
// turns to it, so a book of hundreds of pages opens as fast as one of a
// single page. Opening and drawing run on a thread of the viewer's own,
// at the size shown: the window goes on drawing while a heavy page renders,
// and only the newest page asked for is drawn next (holding Page Down does
// not queue a render per page).

#include "appexport.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <utility>

class PdfDocument;
class PekerjaPdf;
class QThread;

class APP_EXPORT ZEVAPDFViewerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString berkas MEMBER m_berkas NOTIFY changed)
    // The screen shown again on going back (see Kembali).
    Q_PROPERTY(QVariant kembali MEMBER m_kembali NOTIFY changed)
    // Set until page 1 has been drawn; stays set when the file cannot be read
    // or its first page cannot be drawn.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The page shown, from 1.
    Q_PROPERTY(int halaman READ halaman WRITE keHalaman NOTIFY changed)
    Q_PROPERTY(int jumlahHalaman READ jumlahHalaman NOTIFY changed)
    // The shown page's size in points (its own size in pixels).
    Q_PROPERTY(QSizeF ukuran READ ukuran NOTIFY changed)

public:
    explicit ZEVAPDFViewerState(QObject *parent = nullptr);
    ~ZEVAPDFViewerState() override;

    bool loading() const { return m_loading; }
    int halaman() const { return m_halaman; }
    int jumlahHalaman() const;
    QSizeF ukuran() const { return m_ukuran; }

    // Opens the file in the background; page 1 is then drawn at the size
    // it is shown. Any failure leaves the screen loading.
    Q_INVOKABLE void loadDocument();
    Q_INVOKABLE void kehome();
    Q_INVOKABLE void keHalaman(int halaman);
    Q_INVOKABLE void maju() { keHalaman(m_halaman + 1); }
    Q_INVOKABLE void mundur() { keHalaman(m_halaman - 1); }

    // The page drawn at `pixels` when it is ready; otherwise null, and it is
    // drawn in the background (`digambar` follows). The last few are kept.
    QImage gambar(int halaman, QSize pixels);

signals:
    void changed();
    // A page asked of gambar() is ready.
    void digambar();

private:
    friend class PekerjaPdf;
    void dibuka(const QList<QSizeF> &ukuran);
    // The book cannot be opened (damaged, or it did not open in time).
    void tidakTerbuka();
    void diterima(int halaman, QSize pixels, const QImage &image);

    struct Tergambar {
        int halaman;
        QImage image;
    };
    QString m_berkas;
    QVariant m_kembali;
    QThread *m_thread = nullptr;
    PekerjaPdf *m_pekerja = nullptr; // lives on m_thread
    QList<QSizeF> m_ukuranHalaman;   // each page's size, read as the book opens
    std::optional<std::pair<int, QSize>> m_diminta; // the page last asked for, until it comes
    bool m_loading = true;
    int m_halaman = 1;
    QSizeF m_ukuran;
    QList<Tergambar> m_cache;
};

// One page of the viewer's document, drawn at the item's size on paper white:
// the page's picture goes to the screen as a texture of its own, not painted
// again into an item buffer first.
class APP_EXPORT HalamanPdf : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZEVAPDFViewerState *sumber READ sumber WRITE setSumber NOTIFY changed)
    Q_PROPERTY(int halaman READ halaman WRITE setHalaman NOTIFY changed)
    // The page's picture is in place.
    Q_PROPERTY(bool tergambar READ tergambar NOTIFY tergambarChanged)

public:
    explicit HalamanPdf(QQuickItem *parent = nullptr);
    ZEVAPDFViewerState *sumber() const { return m_sumber; }
    void setSumber(ZEVAPDFViewerState *sumber);
    int halaman() const { return m_halaman; }
    void setHalaman(int halaman);
    bool tergambar() const { return !m_image.isNull(); }

signals:
    void changed();
    void tergambarChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    // The page's picture at the item's size, asked for when it is not drawn yet.
    QImage ask() const;
    // The page changed: its drawing starts now, not at the next frame's polish.
    void askNow();

    QPointer<ZEVAPDFViewerState> m_sumber;
    int m_halaman = 0;
    QImage m_image;
    int m_imageHalaman = 0; // the page m_image shows
    bool m_imageChanged = false; // its texture is yet to be made
};
