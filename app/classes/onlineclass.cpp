#include "classes/onlineclass.h"

#include "core/hasil.h"
#include "core/jsonteks.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"


namespace {
QString tanggalKelas(const QJsonObject &o)
{
    return JsonTeks::teks(o.value(QStringLiteral("tanggal"))) + u' '
        + Fungsi::namaBulan(o.value(QStringLiteral("bulan")).toVariant()) + u' '
        + JsonTeks::teks(o.value(QStringLiteral("tahun")));
}
} // namespace

OnlineClassState::OnlineClassState(QObject *parent)
    : DaftarBulanan(parent)
{
}

QString OnlineClassState::alamat(int tahun, int bulan) const
{
    return Link::instance().alamat(QStringLiteral("api/onlineclass/jadwal/")) + QString::number(tahun) + u'/'
        + QString::number(bulan);
}

QVariantMap OnlineClassState::kartu(const QJsonObject &summary)
{
    const QJsonValue nama = summary.value(QStringLiteral("nama"));
    const QString deskripsi = JsonTeks::satuBaris(JsonTeks::teks(summary.value(QStringLiteral("deskripsi2"))));
    return {{QStringLiteral("nama"), nama.isString() ? nama.toString() : QStringLiteral("-")},
            {QStringLiteral("tanggal"), tanggalKelas(summary)},
            {QStringLiteral("deskripsi"), deskripsi},
            // A missing thumbnail is treated like an empty one: no picture.
            {QStringLiteral("thumbnail"), JsonTeks::gambar(summary.value(QStringLiteral("thumbnail")))}};
}

bool OnlineClassState::terima(const ApiReply &reply)
{
    const QJsonValue list = reply.object().value(QStringLiteral("OnlineClass"));
    if (!list.isArray())
        return false;
    m_list.clear();
    QList<QVariantMap> cards;
    for (const QJsonValue &v : list.toArray()) {
        m_list << v.toObject();
        cards << kartu(v.toObject());
    }
    m_cards.reset(cards);
    emit kelasChanged();
    return true;
}

QString OnlineClassState::judul() const
{
    return Fungsi::kOnlineclassnama + u' ' + QString::number(tahun());
}

void OnlineClassState::detail(int index)
{
    if (index < 0 || index >= m_list.size())
        return;
    Navigator::instance().replace(
        Layar::OnlineClassDetail,
        {{QStringLiteral("kelasId"), JsonTeks::teks(m_list.at(index).value(QStringLiteral("id")))},
         {QStringLiteral("kembali"), int(Layar::OnlineClass)}});
}

QString OnlineClassDetailState::teks(const char *key) const
{
    return JsonTeks::teks(m_kelas.value(QLatin1String(key)));
}

QString OnlineClassDetailState::nama() const
{
    return teks("nama");
}

QString OnlineClassDetailState::tanggal() const
{
    return u' ' + tanggalKelas(m_kelas);
}

QStringList OnlineClassDetailState::gambar() const
{
    QStringList list;
    for (const QJsonValue &v : m_gambar)
        list << JsonTeks::gambar(v.toObject().value(QStringLiteral("gambar")));
    return list;
}

QString OnlineClassDetailState::deskripsi() const
{
    return teks("deskripsi");
}

bool OnlineClassDetailState::adaFoto() const
{
    return m_kelas.value(QStringLiteral("image")).toBool();
}

QString OnlineClassDetailState::fotoTentor() const
{
    return Link::instance().alamat(QStringLiteral("/storage/onlineclassowner/") + m_id);
}

QString OnlineClassDetailState::owner() const
{
    return teks("owner");
}

QString OnlineClassDetailState::ownerDetail() const
{
    return teks("owner_detail");
}

void OnlineClassDetailState::getter()
{
    ApiOptions options;
    options.readAfter401 = true;
    // An unreadable answer leaves the screen empty without a dialog.
    options.failureDialog = false;
    ServerApi::instance().get(
        Link::instance().alamat(QStringLiteral("api/onlineclass/detail/")) + m_id, this,
        [this](const ApiReply &reply) {
            const Hasil hasil(reply.object());
            if (hasil.is(u"success")) {
                m_kelas = hasil.body().value(QStringLiteral("OnlineClass")).toObject();
                m_gambar = hasil.body().value(QStringLiteral("OnlineClassImage")).toArray();
                m_loaded = true;
                emit changed();
            } else {
                hasil.laporkan(QStringLiteral("Gagal memuat data"));
            }
            return true;
        },
        options);
}

void OnlineClassDetailState::hubungiAdmin()
{
    if (m_loaded)
        Fungsi::bukaAlamat(teks("hubungi"));
}

void OnlineClassDetailState::kehome()
{
    Navigator::instance().replace(m_kembali == Layar::Tidak ? Layar::Home : m_kembali);
}
