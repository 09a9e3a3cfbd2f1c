#include "content/ebook.h"

#include "core/fungsi.h"
#include "core/hasil.h"
#include "core/jsonteks.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "ui/navigator.h"

#include <QDebug>
#include <QJSValue>
#include <QJsonArray>

namespace {
const QString kSemua = QStringLiteral("api/page/ebook/show-all");
const QString kPopuler = QStringLiteral("api/page/ebook/show-all-populer");
const QString kKategori = QStringLiteral("api/page/ebook/kategori");

void bukaDetail(const QString &id, const QVariantMap &kembali)
{
    Navigator::instance().replace(Layar::EBookDetail, {{QStringLiteral("bukuId"), id}, {QStringLiteral("kembali"), kembali}});
}
} // namespace

BagianEbook::BagianEbook(bool kategori, Letak letak, QObject *parent)
    : QObject(parent)
    , m_kategori(kategori)
    , m_letak(letak)
{
}

void BagianEbook::muat(const QString &path)
{
    m_status = QStringLiteral("loading");
    emit changed();
    // No overlay, no dialog: the section shows its own progress. A failed
    // request leaves it loading until the next refresh.
    ApiOptions options = ApiOptions::silent();
    options.readAfter401 = true;
    ServerApi::instance().get(
        Link::instance().alamat(path), this,
        [this](const ApiReply &reply) {
            terima(reply.object());
            return true;
        },
        options);
}

void BagianEbook::terima(const QJsonObject &body)
{
    const Hasil hasil(body);
    if (!hasil.is(u"success")) {
        m_status = QStringLiteral("error");
        m_pesan = hasil.is(u"error") ? hasil.title() : QStringLiteral("Gagal memuat data");
        emit changed();
        return;
    }
    const QJsonValue data = body.value(QStringLiteral("data"));
    const QJsonArray list = m_letak == Letak::Halaman ? data.toObject().value(QStringLiteral("data")).toArray()
                                                      : data.toArray();
    QList<QVariantMap> rows;
    for (const QJsonValue &v : list) {
        const QJsonObject item = v.toObject();
        const QString id = JsonTeks::teks(item.value(QStringLiteral("id")));
        const QString thumbnail = JsonTeks::gambar(item.value(QStringLiteral("thumbnail")));
        if (m_kategori) {
            const QString judul = JsonTeks::teks(item.value(QStringLiteral("judul")));
            rows << QVariantMap{{QStringLiteral("idBuku"), id},
                                {QStringLiteral("thumbnail"), thumbnail},
                                {QStringLiteral("nama"), judul.isEmpty() ? QStringLiteral("Kategori") : judul},
                                {QStringLiteral("rating"), 0.0},
                                {QStringLiteral("harga"), QString()}};
        } else {
            rows << QVariantMap{{QStringLiteral("idBuku"), id},
                                {QStringLiteral("thumbnail"), thumbnail},
                                {QStringLiteral("nama"), JsonTeks::teks(item.value(QStringLiteral("nama")))},
                                {QStringLiteral("rating"), item.value(QStringLiteral("rating")).toDouble()},
                                {QStringLiteral("harga"),
                                 QStringLiteral("RP") + Fungsi::fharga(item.value(QStringLiteral("biaya")).toVariant())}};
        }
    }
    m_daftar.reset(rows);
    m_status = QStringLiteral("success");
    m_pesan = QStringLiteral("-");
    emit changed();
}

QVariantMap Kembali::ke(int layar, const QVariantMap &props)
{
    return {{QStringLiteral("layar"), layar}, {QStringLiteral("props"), props}};
}

void Kembali::buka(const QVariant &given, int otherwise)
{
    // A screen property of type var hands over what QML made of the map.
    const QVariant kembali = given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant()
                                                                                 : given;
    if (kembali.typeId() != QMetaType::QVariantMap) {
        bool ok = false;
        const int layar = kembali.toInt(&ok);
        Navigator::instance().replace(ok && layar != Layar::Tidak ? layar : otherwise);
        return;
    }
    const QVariantMap map = kembali.toMap();
    const int layar = map.value(QStringLiteral("layar"), otherwise).toInt();
    Navigator::instance().replace(layar, map.value(QStringLiteral("props")).toMap());
}

EBookState::EBookState(QObject *parent)
    : QObject(parent)
{
}

void EBookState::buka()
{
    m_baru.muat(kSemua);
    m_kategori.muat(kKategori);
    m_populer.muat(kPopuler);
}

void EBookState::kehome()
{
    Navigator::instance().replace(Layar::Home);
}

void EBookState::bukaBuku(const QString &id)
{
    bukaDetail(id, Kembali::ke(Layar::EBook));
}

void EBookState::bukaKategori(const QString &id, const QString &judul)
{
    Navigator::instance().replace(Layar::EBookKategori, {{QStringLiteral("kategoriId"), id},
                                                         {QStringLiteral("judul"), judul},
                                                         {QStringLiteral("kembali"), Kembali::ke(Layar::EBook)}});
}

void EBookState::bukaBiasa()
{
    Navigator::instance().replace(Layar::EBookBiasa, {{QStringLiteral("kembali"), Kembali::ke(Layar::EBook)}});
}

void EBookState::bukaPopuler()
{
    Navigator::instance().replace(Layar::EBookPopuler, {{QStringLiteral("kembali"), Kembali::ke(Layar::EBook)}});
}

EBookKategoriState::EBookKategoriState(QObject *parent)
    : QObject(parent)
{
}

void EBookKategoriState::buka()
{
    const QString query = QStringLiteral("?kategori=") + m_id;
    m_biasa.muat(kSemua + query);
    m_populer.muat(kPopuler + query);
}

void EBookKategoriState::kehome()
{
    Kembali::buka(m_kembali, Layar::EBook);
}

QVariantMap EBookKategoriState::kembaliBuku(bool dariBiasa) const
{
    if (!dariBiasa)
        return Kembali::ke(Layar::EBook);
    return Kembali::ke(Layar::EBookKategori, {{QStringLiteral("kategoriId"), m_id},
                                              {QStringLiteral("judul"), m_judul},
                                              {QStringLiteral("kembali"), m_kembali}});
}

void EBookKategoriState::bukaBuku(const QString &id, bool dariBiasa)
{
    bukaDetail(id, kembaliBuku(dariBiasa));
}

EBookDaftarState::EBookDaftarState(QObject *parent)
    : QObject(parent)
{
}

void EBookDaftarState::getter()
{
    bagian()->muat(m_populer ? kPopuler : kSemua);
}

void EBookDaftarState::kehome()
{
    Kembali::buka(m_kembali, Layar::EBook);
}

void EBookDaftarState::bukaBuku(const QString &id)
{
    bukaDetail(id, Kembali::ke(m_populer ? Layar::EBookPopuler : Layar::EBookBiasa,
                               {{QStringLiteral("kembali"), m_kembali}}));
}
