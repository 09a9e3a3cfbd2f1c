/*
 * Loads the promotions and turns each into a card. A CariPromo keeps two objects: the schedule
 * found in jadwal.data, which gives the id and price, and the whole promotion, which gives the
 * period, hours and description. _getPromo() replaces the records and cards only once the entire
 * answer has parsed, and choosing a card passes its id on to bukajadwal().
 */
#include "schedule/promo.h"

#include "schedule/bukajadwal.h"
#include "schedule/carijadwal.h"
#include "core/jsonteks.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"

#include <QJsonArray>

std::optional<CariPromo> CariPromo::fromJson(const QJsonObject &promotion)
{
    // toObject() turns a missing or wrongly typed jadwal into an empty object, so the one
    // isObject() check covers both levels.
    const QJsonValue data = promotion.value(QStringLiteral("jadwal")).toObject().value(QStringLiteral("data"));
    if (!data.isObject())
        return std::nullopt;
    CariPromo p;
    p.m_data = data.toObject();
    p.m_pr = promotion;
    return p;
}

QJsonObject CariPromo::toJson() const
{
    QJsonObject out;
    // Unlike in CariJadwal::toJson(), a key missing from the record is left out here, since
    // inserting an undefined value adds nothing.
    for (const char *key : {"id", "nama", "tanggal", "bulan", "tahun", "tersedia", "kapasitas", "terdaftar", "jam",
                            "ajam", "soal", "kerjaan"})
        out.insert(QLatin1String(key), m_data.value(QLatin1String(key)));
    out.insert(QStringLiteral("harga"), m_data.value(QStringLiteral("price")));
    out.insert(QStringLiteral("keterangan"), m_pr.value(QStringLiteral("keterangan")));
    // Set regardless of the record, which marks the result as a promotion for its reader.
    out.insert(QStringLiteral("isPromo"), true);
    out.insert(QStringLiteral("pr"), m_pr);
    out.insert(QStringLiteral("jenis"), QJsonValue());
    return out;
}

QString CariPromo::id() const
{
    return JsonTeks::teks(m_data.value(QStringLiteral("id")));
}

bool CariPromo::gratis() const
{
    // A negative price also counts as free, so tombol() and the card's background treat it like
    // zero.
    return JsonTeks::angka(m_data.value(QStringLiteral("price"))) <= 0;
}

QString CariPromo::periode() const
{
    const auto pr = [this](const char *key) { return m_pr.value(QLatin1String(key)); };
    // Both ends are written even when they are equal, where CariJadwal::teksTanggal() would show
    // the date once.
    return JsonTeks::teks(pr("pawtanggal")) + u' ' + Fungsi::namaBulan(pr("pawbulan").toVariant()) + u'-'
        + JsonTeks::teks(pr("paktanggal")) + u' ' + Fungsi::namaBulan(pr("pakbulan").toVariant());
}

QString CariPromo::jam() const
{
    return JsonTeks::teks(m_pr.value(QStringLiteral("pawjam"))) + u'-'
        + JsonTeks::teks(m_pr.value(QStringLiteral("pakjam")));
}

QString CariPromo::tombol() const
{
    return gratis() ? QStringLiteral("Klaim Sekarang")
                    : QStringLiteral("Rp. ") + Fungsi::fharga(JsonTeks::angka(m_data.value(QStringLiteral("price"))));
}

QVariantMap CariPromo::kartu() const
{
    return {{QStringLiteral("id"), id()},
            {QStringLiteral("keterangan"), JsonTeks::teks(m_pr.value(QStringLiteral("keterangan"))) + u' '},
            {QStringLiteral("periode"), periode()},
            {QStringLiteral("jam"), jam()},
            {QStringLiteral("tombol"), tombol()},
            {QStringLiteral("latar"), gratis() ? QStringLiteral("qrc:/App/assets/img/promo2.png")
                                               : QStringLiteral("qrc:/App/assets/img/promo1.png")}};
}

void PromoState::_getPromo()
{
    ServerApi::instance().get(Link::instance().apiPromo(), this, [this](const ApiReply &reply) {
        if (!reply.json.isArray())
            return true; // not a list of promotions: the list stays
        QList<CariPromo> list;
        for (const QJsonValue &v : reply.json.array()) {
            const auto p = CariPromo::fromJson(v.toObject());
            // One entry without jadwal.data discards the whole answer; m_list is not touched yet,
            // so the old promotions stay.
            if (!p)
                return true;
            list << *p;
        }
        m_list = list;
        QList<QVariantMap> cards;
        for (const CariPromo &p : list)
            cards << p.kartu();
        m_cards.reset(cards);
        emit promoChanged();
        return true;
    });
}

void PromoState::buka(const QString &id)
{
    bukajadwal(id);
}

void PromoState::kehome()
{
    Navigator::instance().replace(Layar::Home);
}
