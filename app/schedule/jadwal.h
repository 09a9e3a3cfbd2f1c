/*
 * Declares two QML types that keep schedule records beside the card models made from them.
 * JadwalState adds an address and answer handling to the month-by-month list of DaftarBulanan.
 * JadwalModule is a QML singleton whose load, clear and card rebuild all work on the same list.
 */
#pragma once
// The schedule calendar Jadwal and the home screen's schedule section.

#include "appexport.h"
#include "schedule/carijadwal.h"
#include "core/serverapi.h"
#include "ui/daftarbulanan.h"
#include "ui/daftarmodel.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT JadwalState : public DaftarBulanan {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DaftarModel *data READ data CONSTANT)
    Q_PROPERTY(QString judul READ judul NOTIFY posisiChanged)
    Q_PROPERTY(QString kosong READ kosong NOTIFY posisiChanged)

public:
    explicit JadwalState(QObject *parent = nullptr);

    // The model object stays the same and only its contents are reset, so the property can be
    // CONSTANT.
    DaftarModel *data() { return &m_cards; }
    QString judul() const { return QStringLiteral("Jadwal Tes ") + QString::number(tahun()); }
    QString kosong() const;
    const QList<CariJadwal> &records() const { return m_data; }
    Q_INVOKABLE void pilih(const QString &id);

signals:
    // Emitted once both m_data and m_cards hold the new answer.
    void dataChanged();

protected:
    QString alamat(int tahun, int bulan) const override;
    bool terima(const ApiReply &reply) override;

private:
    QList<CariJadwal> m_data;
    DaftarModel m_cards{CariJadwal::kKartuRoles};
};

class APP_EXPORT JadwalModule : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(JadwalHome)
    QML_SINGLETON
    // At most five cards of the home list.
    Q_PROPERTY(DaftarModel *kartu READ kartu CONSTANT)
    Q_PROPERTY(int jumlah READ jumlah NOTIFY jadwalChanged)

public:
    static constexpr int kKartuMaks = 5;
    static JadwalModule &instance();
    static JadwalModule *create(QQmlEngine *, QJSEngine *);

    DaftarModel *kartu() { return &m_kartu; }
    int jumlah() const { return int(m_jadwal.size()); }
    // Silent: loads the home list unless it is loaded already.
    Q_INVOKABLE void _getJadwal();
    Q_INVOKABLE void buka(const QString &id);
    // Empties the list without touching the loaded flag in Fungsi; a new load needs that reset as
    // well.
    void clear();

signals:
    void jadwalChanged();

private:
    // Private, so the object comes from instance(), which create() hands to QML too.
    JadwalModule();
    void tampilkan();
    QList<CariJadwal> m_jadwal;
    DaftarModel m_kartu{CariJadwal::kKartuRoles};
};
