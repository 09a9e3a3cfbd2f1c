#pragma once
// A schedule record as the server sends it, and the texts its cards show.

#include "appexport.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class APP_EXPORT CariJadwal {
public:
    // Keys are kept as they are; a missing key reads as null.
    static CariJadwal fromJson(const QJsonObject &json);
    // The same keys, with the fee under "harga".
    QJsonObject toJson() const;

    QJsonValue value(const char *key) const { return m_json.value(QLatin1String(key)); }
    QJsonValue harga() const { return value("price"); }

    // "12 Maret", or "30 Maret-2 April" when the test spans days.
    QString teksTanggal() const;
    QString teksJam() const;
    // How full the date is, 0 to 1.
    double isi() const;
    // What a card binds to, under these names.
    QVariantMap kartu() const;
    static inline const QList<QByteArray> kKartuRoles{"id", "nama", "tanggal", "jam", "isPromo", "tersedia", "isi"};

    // (kapasitas - tersedia) / kapasitas within 0..1. Without a usable capacity
    // the bar is full when no place is left and empty otherwise.
    static double isiKuota(const QJsonValue &kapasitas, const QJsonValue &tersedia);

private:
    QJsonObject m_json;
};
