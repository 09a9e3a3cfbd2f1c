#pragma once
// The notification centre Notifikasi: the stored push messages under date
// headers, each opening its payment page, and clearing them all.

#include "appexport.h"
#include "ui/daftarmodel.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT NotifikasiState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // One row per stored message, oldest first, with the roles idPembayaran,
    // tgl, header (a date header above it), keterangan and sukses.
    Q_PROPERTY(DaftarModel *daftar READ daftar CONSTANT)

public:
    explicit NotifikasiState(QObject *parent = nullptr);

    DaftarModel *daftar() { return &m_daftar; }
    // Whether entry i of `store` carries a date header.
    static bool adaHeader(const QVariantList &store, int i);

    Q_INVOKABLE void _refresh();
    Q_INVOKABLE void hapus();
    void hapusnotif();
    Q_INVOKABLE void buka(const QString &id);
    Q_INVOKABLE void kehome();

private:
    DaftarModel m_daftar{{"idPembayaran", "tgl", "header", "keterangan", "sukses"}};
};
