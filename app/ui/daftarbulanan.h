#pragma once
// The month carousel's list machinery, shared by the screens that page a
// list by month.

#include "appexport.h"
#include "core/serverapi.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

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

    // Fetches the month stored in Link, unless that month is on its way already.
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
    // The month whose answer is awaited; 0 when none.
    int m_dimintaTahun = 0;
    int m_dimintaBulan = 0;
    int m_tahun = 0;
    int m_bulan = 0;
};
