#pragma once
// The schedule calendar Jadwal and the home screen's schedule section.

#include "appexport.h"
#include "carijadwal.h"
#include "shell/serverapi.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Month step of the calendar carousel: December to January is the next year,
// January to December the one before; any other step keeps the year.
struct APP_EXPORT PosisiBulan {
    int bulan;
    int tahun;
    static PosisiBulan ganti(int bulanLama, int tahun, int index);
};

// A list fetched month by month, paged with the month carousel: the schedule
// calendar and the online classes. Both share Link's month and year.
class APP_EXPORT DaftarBulanan : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int tahun READ tahun NOTIFY posisiChanged)
    Q_PROPERTY(int bulan READ bulan NOTIFY posisiChanged)

public:
    using QObject::QObject;

    bool loading() const { return m_loading; }
    int tahun() const { return m_tahun; }
    int bulan() const { return m_bulan; }

    // Fetches the month stored in Link.
    Q_INVOKABLE void _getJadwal();
    Q_INVOKABLE void _refresh() { _getJadwal(); }
    // The carousel settled on page `index` (0 to 11).
    Q_INVOKABLE void gantipage(int index);
    Q_INVOKABLE void kehome();

signals:
    void loadingChanged();
    void posisiChanged();

protected:
    virtual QString alamat(int tahun, int bulan) const = 0;
    // Takes the list from an answer; false when the answer holds none.
    virtual bool terima(const ApiReply &reply) = 0;

private:
    void setLoading(bool loading);
    bool m_loading = true;
    int m_tahun = 0;
    int m_bulan = 0;
};

class APP_EXPORT JadwalState : public DaftarBulanan {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList data READ data NOTIFY dataChanged)
    Q_PROPERTY(QString judul READ judul NOTIFY posisiChanged)
    Q_PROPERTY(QString kosong READ kosong NOTIFY posisiChanged)

public:
    explicit JadwalState(QObject *parent = nullptr);

    QVariantList data() const { return m_cards; }
    QString judul() const { return QStringLiteral("Jadwal Tes ") + QString::number(tahun()); }
    QString kosong() const;
    const QList<CariJadwal> &records() const { return m_data; }
    Q_INVOKABLE void pilih(const QString &id);

signals:
    void dataChanged();

protected:
    QString alamat(int tahun, int bulan) const override;
    bool terima(const ApiReply &reply) override;

private:
    QList<CariJadwal> m_data;
    QVariantList m_cards;
};

class APP_EXPORT JadwalModule : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(JadwalHome)
    QML_SINGLETON
    // At most five cards of the home list.
    Q_PROPERTY(QVariantList kartu READ kartu NOTIFY jadwalChanged)
    Q_PROPERTY(int jumlah READ jumlah NOTIFY jadwalChanged)

public:
    static constexpr int kKartuMaks = 5;
    static JadwalModule &instance();
    static JadwalModule *create(QQmlEngine *, QJSEngine *);

    QVariantList kartu() const;
    int jumlah() const { return int(m_jadwal.size()); }
    // Silent: loads the home list unless it is loaded already.
    Q_INVOKABLE void _getJadwal();
    Q_INVOKABLE void buka(const QString &id);
    // The twelve month cards of the carousel: their names, in order.
    Q_INVOKABLE static QStringList kalender();
    void clear();

signals:
    void jadwalChanged();

private:
    JadwalModule();
    QList<CariJadwal> m_jadwal;
};
