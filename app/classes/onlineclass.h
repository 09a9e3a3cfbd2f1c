#pragma once
// Online classes: the list by month and one class in detail.

#include "appexport.h"
#include "ui/daftarbulanan.h"
#include "ui/daftarmodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT OnlineClassState : public DaftarBulanan {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DaftarModel *kelas READ kelas CONSTANT)
    Q_PROPERTY(QString judul READ judul NOTIFY posisiChanged)

public:

    explicit OnlineClassState(QObject *parent = nullptr);
    DaftarModel *kelas() { return &m_cards; }
    QString judul() const;
    int count() const { return int(m_list.size()); }

    Q_INVOKABLE void detail(int index);
    // What a class card binds to, under these names.
    static QVariantMap kartu(const QJsonObject &summary);
    static inline const QList<QByteArray> kKartuRoles{"nama", "tanggal", "deskripsi", "thumbnail"};

signals:
    void kelasChanged();

protected:
    QString alamat(int tahun, int bulan) const override;
    bool terima(const ApiReply &reply) override;

private:
    QList<QJsonObject> m_list;
    DaftarModel m_cards{kKartuRoles};
};

class APP_EXPORT OnlineClassDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kelasId MEMBER m_id NOTIFY changed)
    // The screen to return to; Layar.Tidak for home.
    Q_PROPERTY(int kembali MEMBER m_kembali NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString nama READ nama NOTIFY changed)
    Q_PROPERTY(QString tanggal READ tanggal NOTIFY changed)
    Q_PROPERTY(QStringList gambar READ gambar NOTIFY changed)
    Q_PROPERTY(QString deskripsi READ deskripsi NOTIFY changed)
    Q_PROPERTY(bool adaFoto READ adaFoto NOTIFY changed)
    Q_PROPERTY(QString fotoTentor READ fotoTentor NOTIFY changed)
    Q_PROPERTY(QString owner READ owner NOTIFY changed)
    Q_PROPERTY(QString ownerDetail READ ownerDetail NOTIFY changed)

public:
    using QObject::QObject;
    bool loaded() const { return m_loaded; }
    QString nama() const;
    QString tanggal() const;
    QStringList gambar() const;
    QString deskripsi() const;
    bool adaFoto() const;
    QString fotoTentor() const;
    QString owner() const;
    QString ownerDetail() const;

    Q_INVOKABLE void getter();
    Q_INVOKABLE void _refresh() { }
    Q_INVOKABLE void hubungiAdmin();
    Q_INVOKABLE void kehome();

signals:
    void changed();

private:
    QString teks(const char *key) const;
    QString m_id;
    int m_kembali = 0;
    bool m_loaded = false;
    QJsonObject m_kelas;
    QJsonArray m_gambar;
};
