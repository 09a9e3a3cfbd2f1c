/*
 * Loads the candidate's payments and turns each into a list row with a ready-made sentence. getter
 * fills m_records and m_daftar in one pass, so the same index means the same payment in both, and
 * buka relies on that to find the identifier. The filter is only stored and announced here;
 * changing it neither reloads nor alters the rows.
 */
#include "notify/riwayatpembayaran.h"

#include "core/fungsi.h"
#include "core/jsonteks.h"
#include "core/link.h"
#include "ui/navigator.h"

#include <QJsonArray>

RiwayatPembayaranState::RiwayatPembayaranState(QObject *parent)
    : QObject(parent)
{
    const auto chip = [](const char *label, const char *value) {
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)},
                           {QStringLiteral("value"), QString::fromUtf8(value)}};
    };
    // The values are the status words as they stand in the rows' status role, with "" for no
    // restriction; the labels are only for display.
    m_chips.reset({chip("Semua", ""), chip("Berhasil", "success"), chip("Pending", "pending"),
                   chip("Kadaluarsa", "expired"), chip("Gagal", "failed")});
}

void RiwayatPembayaranState::setFilter(const QString &value)
{
    if (value == m_filter)
        return;
    m_filter = value;
    emit filterChanged();
}

QString RiwayatPembayaranState::status(const QString &value)
{
    if (value == u"success")
        return QStringLiteral("Berhasil");
    if (value == u"pending")
        return QStringLiteral("Belum Konfirmasi");
    return QStringLiteral("Kadaluarsa");
}

// Anything but "ujian" counts as an e-book. With fitur "ujian", status "pending" and jam "10:15"
// the text is "Pembayaran Ujian Sebesar Rp. ", the formatted total, then " Belum Konfirmasi pada
// jam 10:15".
QString RiwayatPembayaranState::teks(const QJsonObject &r)
{
    const QString apa = r.value(QStringLiteral("fitur")).toString() == u"ujian" ? QStringLiteral("Pembayaran Ujian")
                                                                              : QStringLiteral("Pembayaran E-Book");
    return apa + QStringLiteral(" Sebesar Rp. ") + Fungsi::fharga(r.value(QStringLiteral("total")).toVariant())
        + u' ' + status(r.value(QStringLiteral("status")).toString()) + QStringLiteral(" pada jam ")
        + JsonTeks::teks(r.value(QStringLiteral("jam")));
}

void RiwayatPembayaranState::getter()
{
    // A 401 signs out only a signed-in candidate; the list stays either way.
    ApiOptions options;
    options.signOutWhenSignedOut = false;
    ServerApi::instance().get(Link::instance().alamat(QStringLiteral("api/riwayatpembayaran/")), this,
                              [this](const ApiReply &reply) {
                                  const QJsonValue list = reply.object().value(QStringLiteral("RiwayatPengisianVantro"));
                                  // Checked before anything is cleared, so a reply without the
                                  // array leaves records and rows as they were. An empty array is
                                  // valid and empties the list.
                                  if (!list.isArray())
                                      return false; // the connection dialog; the list stays
                                  m_records.clear();
                                  QList<QVariantMap> rows;
                                  for (const QJsonValue &v : list.toArray()) {
                                      // An element that is not an object becomes an empty one and
                                      // still takes a place in both lists, which keeps their
                                      // indexes equal.
                                      const QJsonObject r = v.toObject();
                                      m_records << r;
                                      const QString st = r.value(QStringLiteral("status")).toString();
                                      rows << QVariantMap{{QStringLiteral("idPembayaran"), JsonTeks::teks(r.value(QStringLiteral("id")))},
                                                          {QStringLiteral("status"), st},
                                                          {QStringLiteral("berhasil"), st == u"success"},
                                                          {QStringLiteral("teks"), teks(r)},
                                                          {QStringLiteral("tgl"), JsonTeks::teks(r.value(QStringLiteral("tgl")))}};
                                  }
                                  // The model is replaced once, after the loop, so the view never
                                  // sees a half-filled list.
                                  m_daftar.reset(rows);
                                  return true;
                              },
                              std::move(options));
}

void RiwayatPembayaranState::buka(int index)
{
    // The index comes from the view; one outside the current records is ignored.
    if (index < 0 || index >= m_records.size())
        return;
    // Passing kembali makes the payment page return to the history instead of the notification
    // centre.
    Navigator::instance().replace(
        Layar::Notifikasi2, {{QStringLiteral("pembayaranId"), JsonTeks::teks(m_records.at(index).value(QStringLiteral("id")))},
                             {QStringLiteral("kembali"), int(Layar::RiwayatPembayaran)}});
}

void RiwayatPembayaranState::kehome()
{
    Navigator::instance().replace(Layar::Home);
}
