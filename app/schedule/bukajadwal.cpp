#include "schedule/bukajadwal.h"

#include "core/hasil.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

namespace {
// The keys of the detail whose values must be numbers when present.
bool bentukBenar(const QJsonObject &ujian)
{
    if (!ujian.value(QStringLiteral("id")).isDouble())
        return false;
    for (const char *key : {"price", "tersedia", "kapasitas", "terdaftar", "video", "soal", "kerjaan"}) {
        const QJsonValue v = ujian.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull() && !v.isDouble())
            return false;
    }
    const QJsonValue promo = ujian.value(QStringLiteral("isPromo"));
    return promo.isUndefined() || promo.isNull() || promo.isBool();
}
} // namespace

void bukajadwal(const QString &id)
{
    ServerApi::instance().get(
        Link::instance().alamat(QStringLiteral("api/ujian/detailjadwal/") + id), nullptr, [](const ApiReply &reply) {
            const QJsonObject body = reply.object();
            if (!Hasil(body).is(u"success")) {
                Dialogs::instance().noResult(QStringLiteral("Gagal mendapatkan data"));
                return true;
            }
            const QJsonValue ujian = body.value(QStringLiteral("Ujian"));
            if (!ujian.isObject() || !bentukBenar(ujian.toObject()))
                return false;
            Navigator::instance().replace(Layar::Jadwal2,
                                          {{QStringLiteral("ujian"), ujian.toObject().toVariantMap()}});
            return true;
        });
}

// Other features (the home banners) open a schedule through navigation.
static const bool registered = [] {
    Navigator::registerOperasi(Operasi::BukaJadwal, bukajadwal);
    return true;
}();
