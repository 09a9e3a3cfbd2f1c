#include "bukajadwal.h"

#include "shell/dialogs.h"
#include "shell/link.h"
#include "shell/navigator.h"
#include "shell/serverapi.h"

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
        Link::instance().alamat(QStringLiteral("api/ujian/detailjadwal/") + id), [](const ApiReply &reply) {
            const QJsonObject body = reply.object();
            if (body.value(QStringLiteral("result")).toString() != u"success") {
                Dialogs::instance().noResult(QStringLiteral("Gagal mendapatkan data"));
                return true;
            }
            const QJsonValue ujian = body.value(QStringLiteral("Ujian"));
            if (!ujian.isObject() || !bentukBenar(ujian.toObject()))
                return false;
            Navigator::instance().replace(QStringLiteral("Jadwal2"),
                                          {{QStringLiteral("ujian"), ujian.toObject().toVariantMap()}});
            return true;
        });
}
