#include "results/riwayat.h"

#include "core/jsonteks.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "ui/navigator.h"

#include <QJsonArray>

std::optional<CariRiwayat> CariRiwayat::dariJson(const QJsonObject &item)
{
    const QJsonValue id = item.value(QStringLiteral("id"));
    const QJsonValue nama = item.value(QStringLiteral("packages")).toObject().value(QStringLiteral("package_name"));
    const QJsonValue tanggal = item.value(QStringLiteral("waktu_mengerjakan"));
    const auto n = JsonTeks::bulat(id, true);
    if (!n || !nama.isString() || !tanggal.isString())
        return std::nullopt;
    return CariRiwayat{*n, nama.toString(), tanggal.toString()};
}

QJsonObject CariRiwayat::keJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("nama"), nama}, {QStringLiteral("tanggal"), tanggal}};
}

std::optional<QList<CariRiwayat>> RiwayatState::baca(const QJsonObject &body)
{
    const auto data = JsonTeks::halaman(body.value(QStringLiteral("exams")).toObject());
    if (!data)
        return std::nullopt;
    QList<CariRiwayat> list;
    for (const QJsonValue &v : *data) {
        const auto r = CariRiwayat::dariJson(v.toObject());
        if (!r)
            return std::nullopt;
        list << *r;
    }
    return list;
}

void RiwayatState::_getRiwayat()
{
    const QString alamat = Link::instance().apiRiwayat() + QStringLiteral("?page=%1").arg(Link::instance().pageriwayat());
    // The status is not examined: any answer of the right shape is the
    // history; anything else, even a body that is not JSON, keeps the list.
    ApiOptions options;
    options.quietOnUnreadable = true;
    ServerApi::instance().get(
        alamat, this,
        [this](const ApiReply &reply) {
            const auto list = baca(reply.object());
            if (!list)
                return true; // a reply of another shape keeps the list, without a message
            QList<QVariantMap> rows;
            for (const CariRiwayat &r : *list)
                rows << QVariantMap{{QStringLiteral("idUjian"), QString::number(r.id)},
                                    {QStringLiteral("nama"), r.nama},
                                    {QStringLiteral("tanggal"), r.tanggal}};
            m_daftar.reset(rows);
            return true;
        },
        options);
}

void RiwayatState::buka(const QString &id)
{
    Navigator::instance().replace(Layar::Nilai, {{QStringLiteral("ujianId"), id}});
}

void RiwayatState::lihatJadwal()
{
    Navigator::instance().replace(Layar::Jadwal);
}

void RiwayatState::kehome()
{
    Navigator::instance().replace(Layar::Home);
}
