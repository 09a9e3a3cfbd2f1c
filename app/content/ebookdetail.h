#pragma once
// EBookDetail: one book's page, where it is bought, read and kept. A book
// kept on this device lives in the documents directory as
// "e-book-<id>.pdf"; reading a book without that copy fetches it into the
// temporary directory first.

#include "appexport.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT EBookDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bukuId MEMBER m_id NOTIFY changed)
    // The screen shown again on going back (see Kembali).
    Q_PROPERTY(QVariant kembali MEMBER m_kembali NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The documents copy exists.
    Q_PROPERTY(bool diunduh READ diunduh NOTIFY changed)
    Q_PROPERTY(bool dibeli READ dibeli NOTIFY changed)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(QString nama READ nama NOTIFY changed)
    Q_PROPERTY(QString author READ author NOTIFY changed)
    // jumlah_download + "x didownload".
    Q_PROPERTY(QString didownload READ didownload NOTIFY changed)
    // "RP" + the formatted price.
    Q_PROPERTY(QString harga READ harga NOTIFY changed)
    Q_PROPERTY(QString deskripsi READ deskripsi NOTIFY changed)

public:
    // The PDF request waits this long: books are large.
    static constexpr int kBatasPdfMs = 120000;

    using QObject::QObject;

    // Bought: `dibeli` is the JSON number 1 (1.0 too), never the text "1".
    static bool terbeli(const QJsonObject &record);
    // The book's file in the documents or the temporary directory; "" when
    // the id is not a plain identifier or the directory is unknown.
    static QString berkasDokumen(const QString &id);
    static QString berkasSementara(const QString &id);
    // Whether `path` is a copy fetched to be read now (see berkasSementara).
    static bool salinanSementara(const QString &path);

    bool loaded() const { return m_loaded; }
    bool diunduh() const { return m_diunduh; }
    bool dibeli() const { return terbeli(m_record); }
    QString thumbnail() const;
    QString nama() const;
    QString author() const;
    QString didownload() const;
    QString harga() const;
    QString deskripsi() const;

    Q_INVOKABLE void getter();
    Q_INVOKABLE void _refresh() { getter(); }
    Q_INVOKABLE void beli();
    Q_INVOKABLE void baca();
    Q_INVOKABLE void download();
    // The download button: keeps or removes the copy of a bought book.
    Q_INVOKABLE void tombolUnduh();
    Q_INVOKABLE void kehome();
    static void berhasil(const QString &message);

signals:
    void changed();

private:
    // Fetches the PDF and hands its bytes over; envelopes and failures are
    // handled here. At most one runs at a time.
    void ambilPdf(std::function<void(const QByteArray &)> diterima);
    void bukaViewer(const QString &path);
    bool idDitolak();

    QString m_id;
    QVariant m_kembali;
    QJsonObject m_record;
    bool m_loaded = false;
    bool m_diunduh = false;
    bool m_pdfBerjalan = false;
    bool m_beliBerjalan = false; // a purchase is on its way
};
