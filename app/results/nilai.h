#pragma once
// The score report Nilai: one test's package, total and per-section counts,
// a summary and a detail view, and the certificate.

#include "appexport.h"
#include "ui/daftarmodel.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT NilaiState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ujianId READ ujianId WRITE setUjianId NOTIFY changed)
    // Sections with the roles nama, fraksi, hitungan, benar, salah, dilewati, gambar.
    Q_PROPERTY(DaftarModel *seksi READ seksi CONSTANT)
    // The package name, "TEST" when the server gave none.
    Q_PROPERTY(QString judul READ judul NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool detail READ detail NOTIFY changed)
    Q_PROPERTY(int dipilih READ dipilih NOTIFY changed)

public:
    using QObject::QObject;

    QString ujianId() const { return m_id; }
    void setUjianId(const QString &id);
    DaftarModel *seksi() { return &m_seksi; }
    QString judul() const { return m_package.isNull() ? QStringLiteral("TEST") : m_package; }
    QString status() const { return m_status; }
    QString total() const { return m_total; }
    bool loaded() const { return m_loaded; }
    bool detail() const { return m_detail; }
    int dipilih() const { return m_dipilih; }

    Q_INVOKABLE void createnilai();
    Q_INVOKABLE void _refresh() { createnilai(); }
    Q_INVOKABLE void kehome();
    Q_INVOKABLE void lihatDetail();
    Q_INVOKABLE void pilih(int index);
    Q_INVOKABLE void sebelumnya() { pilih(m_dipilih - 1); }
    Q_INVOKABLE void berikutnya() { pilih(m_dipilih + 1); }
    // Opens the certificate in the system's browser.
    Q_INVOKABLE void cetak();

    // The section picture for a name; "" for none. Case-sensitive.
    Q_INVOKABLE static QString njir(const QString &name);
    // benar ÷ (jawab + dilewati), 1 when both are 0, within 0 to 1.
    static double fraksi(qint64 benar, qint64 jawab, qint64 dilewati);
    static QString hitungan(qint64 benar, qint64 jawab, qint64 dilewati);
    QString alamatSertifikat() const;

signals:
    void changed();

private:
    void tampilkan(const QJsonObject &body);
    QString m_id;
    DaftarModel m_seksi{{"nama", "fraksi", "hitungan", "benar", "salah", "dilewati", "gambar"}};
    QString m_package = QStringLiteral("Paket");
    QString m_status = QStringLiteral("TIDAK ADA HASIL");
    QString m_total = QStringLiteral("0");
    bool m_loaded = false;
    bool m_detail = false;
    int m_dipilih = 0;
};
