/*
 * Turns one schedule record from the server into card texts, a fill fraction and an outgoing JSON
 * object. The record stays whole in m_json and the other methods read it by key when called, so no
 * derived value can go stale. kartu() gathers the results under the names listed in kKartuRoles.
 */
#include "schedule/carijadwal.h"

#include "core/fungsi.h"
#include "core/jsonteks.h"

#include <algorithm>

using JsonTeks::angka;
using JsonTeks::teks;

CariJadwal CariJadwal::fromJson(const QJsonObject &json)
{
    CariJadwal j;
    j.m_json = json;
    return j;
}

QJsonObject CariJadwal::toJson() const
{
    QJsonObject out;
    // A missing key is written as null, because inserting an undefined value would leave the key
    // out.
    for (const char *key : {"id", "jenis", "nama", "tanggal", "bulan", "tahun", "tersedia", "kapasitas", "terdaftar",
                            "isPromo", "atanggal", "abulan", "atahun", "jam", "ajam", "soal", "kerjaan"})
        out.insert(QLatin1String(key), m_json.contains(QLatin1String(key)) ? value(key) : QJsonValue());
    out.insert(QStringLiteral("harga"), harga());
    return out;
}

QString CariJadwal::teksTanggal() const
{
    const QString s = teks(value("tanggal")) + u' ' + Fungsi::namaBulan(value("bulan").toVariant());
    const QString e = teks(value("atanggal")) + u' ' + Fungsi::namaBulan(value("abulan").toVariant());
    // The finished texts are compared, so a one-day test shows a single date; the years take no
    // part.
    return s == e ? s : s + u'-' + e;
}

QString CariJadwal::teksJam() const
{
    return teks(value("jam")) + u'-' + teks(value("ajam"));
}

double CariJadwal::isiKuota(const QJsonValue &kapasitas, const QJsonValue &tersedia)
{
    const double total = double(angka(kapasitas));
    const double free = double(angka(tersedia));
    if (total <= 0)
        return free <= 0 ? 1.0 : 0.0;
    // With 40 places and 10 free the result is 0.75; 50 free of 40 gives -0.25, which is raised to
    // 0.
    return std::clamp((total - free) / total, 0.0, 1.0);
}

double CariJadwal::isi() const
{
    return isiKuota(value("kapasitas"), value("tersedia"));
}

QVariantMap CariJadwal::kartu() const
{
    return {{QStringLiteral("id"), teks(value("id"))},
            {QStringLiteral("nama"), teks(value("nama")) + u' '},
            {QStringLiteral("tanggal"), teksTanggal()},
            {QStringLiteral("jam"), teksJam()},
            {QStringLiteral("isPromo"), value("isPromo").toBool()},
            {QStringLiteral("tersedia"), QStringLiteral("kuota tersedia : ") + QString::number(angka(value("tersedia")))},
            {QStringLiteral("isi"), isi()}};
}
