/*
 * Fetches schedule records for two views, the monthly calendar and the short list on the home
 * screen. Both parse an answer through catatan() and turn the records into cards through
 * CariJadwal::kartu(). JadwalState supplies the address and takes the answer for its base class,
 * while JadwalModule is one shared object whose loading is guarded by a flag kept in Fungsi.
 */
#include "schedule/jadwal.h"

#include "schedule/bukajadwal.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"

#include <QJsonArray>
#include <QPointer>
#include <QQmlEngine>

namespace {
// The schedule records of an answer; nullopt when there is no data array.
std::optional<QList<CariJadwal>> catatan(const ApiReply &reply)
{
    const QJsonValue data = reply.object().value(QStringLiteral("data"));
    if (!data.isArray())
        return std::nullopt;
    QList<CariJadwal> list;
    for (const QJsonValue &v : data.toArray()) {
        // Entries that are not objects are skipped; an empty array still gives an empty list,
        // which callers can tell from nullopt.
        if (v.isObject())
            list << CariJadwal::fromJson(v.toObject());
    }
    return list;
}
} // namespace

JadwalState::JadwalState(QObject *parent)
    : DaftarBulanan(parent)
{
}

QString JadwalState::kosong() const
{
    return QStringLiteral("Belum ada jadwal pada\nbulan ") + Fungsi::namaBulan(bulan()) + QStringLiteral(" tahun ")
        + QString::number(tahun());
}

QString JadwalState::alamat(int tahun, int bulan) const
{
    // March 2025 ends the address in 2025/3, with no leading zero.
    return Link::instance().apiJadwal() + QString::number(tahun) + u'/' + QString::number(bulan);
}

bool JadwalState::terima(const ApiReply &reply)
{
    const auto list = catatan(reply);
    // A rejected answer leaves the records and cards as they were.
    if (!list)
        return false;
    m_data = *list;
    QList<QVariantMap> cards;
    for (const CariJadwal &j : m_data)
        cards << j.kartu();
    m_cards.reset(cards);
    emit dataChanged();
    return true;
}

void JadwalState::pilih(const QString &id)
{
    bukajadwal(id);
}

JadwalModule &JadwalModule::instance()
{
    static JadwalModule *module = new JadwalModule;
    return *module;
}

JadwalModule *JadwalModule::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could delete the shared object, which C++ code still reaches
    // through instance().
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

JadwalModule::JadwalModule()
{
    connect(&Fungsi::instance(), &Fungsi::homeSchedulesCleared, this, &JadwalModule::clear);
}

void JadwalModule::buka(const QString &id)
{
    bukajadwal(id);
}

void JadwalModule::clear()
{
    m_jadwal.clear();
    tampilkan();
}

void JadwalModule::tampilkan()
{
    QList<QVariantMap> cards;
    // With 8 records there are 5 cards, while jumlah() still reports 8.
    for (qsizetype i = 0; i < m_jadwal.size() && i < kKartuMaks; ++i)
        cards << m_jadwal.at(i).kartu();
    m_kartu.reset(cards);
    emit jadwalChanged();
}

void JadwalModule::_getJadwal()
{
    if (Fungsi::instance().initHomeJadwal())
        return;
    ServerApi::instance().get(
        Link::instance().apiJadwal(), this,
        [this](const ApiReply &reply) {
            const auto list = catatan(reply);
            if (!list)
                return false;
            m_jadwal = *list;
            // Set only after a usable answer, so a failed load leaves the next call free to try
            // again.
            Fungsi::instance().setInitHomeJadwal(true);
            tampilkan();
            return true;
        },
        ApiOptions::silent());
}
