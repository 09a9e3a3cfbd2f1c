// Fuzz target: the readers of records in the server's answers. The input is
// taken as an answer body (JSON); every reader gets it, and each array item
// goes to the record readers.

#include "content/ebookdetail.h"
#include "content/galeri.h"
#include "core/hasil.h"
#include "core/jsonteks.h"
#include "home/banner.h"
#include "notify/riwayatpembayaran.h"
#include "results/nilai.h"
#include "results/riwayat.h"
#include "schedule/carijadwal.h"
#include "schedule/promo.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Runs one JSON object through each record reader and drops what they return, so an input shows a
// problem only by crashing or hanging.
void record(const QJsonObject &item)
{
    CariJadwal::fromJson(item);
    CariPromo::fromJson(item);
    CariRiwayat::dariJson(item);
    CariGaleri::fromJson(item).toJson();
    BannerModule::tindakan(item);
    RiwayatPembayaranState::teks(item);
    EBookDetailState::terbeli(item);
    // The counts come straight from the input and need not agree: benar may exceed jawab, or be
    // negative.
    const qint64 benar = JsonTeks::angka(item.value(QStringLiteral("benar")));
    const qint64 jawab = JsonTeks::angka(item.value(QStringLiteral("jawab")));
    const qint64 dilewati = JsonTeks::angka(item.value(QStringLiteral("dilewati")));
    NilaiState::fraksi(benar, jawab, dilewati);
    NilaiState::hitungan(benar, jawab, dilewati);
    for (auto it = item.begin(); it != item.end(); ++it) {
        JsonTeks::teks(it.value());
        JsonTeks::angka(it.value());
        JsonTeks::bulat(it.value());
        JsonTeks::argumen(it.value());
        if (it.value().isObject())
            JsonTeks::halaman(it.value().toObject());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes are wrapped, not copied, which holds because data outlives this call. Input that
    // is not valid JSON gives a null document, so the readers below still run, on an empty object.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QJsonObject body = doc.object();
    const Hasil hasil(body);
    hasil.title();
    RiwayatState::baca(body);
    GaleriState::baca(body);
    record(body);
    // Filled only when the top level is an array; body is then empty. An item that is no object is
    // read as an empty one.
    for (const QJsonValue &v : doc.array())
        record(v.toObject());
    // Goes one level down: {"a":[{},{}],"b":{}} makes four record calls, one for body, two for a
    // and one for b.
    for (auto it = body.begin(); it != body.end(); ++it) {
        for (const QJsonValue &v : it.value().toArray())
            record(v.toObject());
        if (it.value().isObject())
            record(it.value().toObject());
    }
    return 0;
}
