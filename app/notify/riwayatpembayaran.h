#pragma once
// State of the payment history RiwayatPembayaran: the candidate's payments
// and a status filter that only hides entries.

#include "appexport.h"
#include "core/serverapi.h"
#include "ui/daftarmodel.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT RiwayatPembayaranState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The chosen status; "" for all.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // The five chips, with the roles label and value.
    Q_PROPERTY(DaftarModel *chips READ chips CONSTANT)
    // One row per payment in server order, with the roles idPembayaran, status, berhasil, teks and tgl.
    Q_PROPERTY(DaftarModel *daftar READ daftar CONSTANT)

public:
    explicit RiwayatPembayaranState(QObject *parent = nullptr);

    QString filter() const { return m_filter; }
    void setFilter(const QString &value);
    DaftarModel *chips() { return &m_chips; }
    DaftarModel *daftar() { return &m_daftar; }

    Q_INVOKABLE void getter();
    Q_INVOKABLE void _refresh() { getter(); }
    // Opens the payment page of row `index`; it returns to a new history.
    Q_INVOKABLE void buka(int index);
    Q_INVOKABLE void kehome();
    // "Berhasil", "Belum Konfirmasi" or "Kadaluarsa".
    Q_INVOKABLE static QString status(const QString &value);
    // The entry's first line.
    static QString teks(const QJsonObject &record);

signals:
    void filterChanged();

private:
    QString m_filter;
    QList<QJsonObject> m_records;
    DaftarModel m_chips{{"label", "value"}};
    DaftarModel m_daftar{{"idPembayaran", "status", "berhasil", "teks", "tgl"}};
};
