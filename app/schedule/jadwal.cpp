#include "jadwal.h"

#include "bukajadwal.h"
#include "shell/fungsi.h"
#include "shell/link.h"
#include "shell/navigator.h"
#include "shell/serverapi.h"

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
        if (v.isObject())
            list << CariJadwal::fromJson(v.toObject());
    }
    return list;
}
} // namespace

PosisiBulan PosisiBulan::ganti(int bulanLama, int tahun, int index)
{
    const int baru = index + 1;
    if ((baru == 1 || baru == 2) && (bulanLama == 11 || bulanLama == 12))
        ++tahun;
    else if ((baru == 11 || baru == 12) && (bulanLama == 1 || bulanLama == 2))
        --tahun;
    return {baru, tahun};
}

void DaftarBulanan::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void DaftarBulanan::_getJadwal()
{
    m_tahun = Link::instance().tahun();
    m_bulan = Link::instance().bulan();
    emit posisiChanged();
    setLoading(true);

    const int tahun = m_tahun, bulan = m_bulan;
    QPointer<DaftarBulanan> self(this);
    // Only the month still shown may fill the list: the carousel may have
    // moved on while an earlier month's answer was on its way.
    const auto masihDitampilkan = [self, tahun, bulan] {
        return self && self->m_tahun == tahun && self->m_bulan == bulan;
    };
    ApiOptions options;
    options.overlay = false;
    options.onFailure = [self, masihDitampilkan] {
        if (masihDitampilkan())
            self->setLoading(false);
    };
    ServerApi::instance().get(
        alamat(tahun, bulan),
        [self, masihDitampilkan](const ApiReply &reply) {
            if (!masihDitampilkan())
                return true;
            self->setLoading(false);
            self->terima(reply); // an answer without a list leaves the previous one
            return true;
        },
        options);
}

void DaftarBulanan::gantipage(int index)
{
    if (index < 0 || index > 11)
        return;
    Link &link = Link::instance();
    const PosisiBulan p = PosisiBulan::ganti(m_bulan, link.tahun(), index);
    if (p.bulan == m_bulan && p.tahun == m_tahun)
        return; // the page it is already on
    link.setBulan(p.bulan);
    link.setTahun(p.tahun);
    _getJadwal();
}

void DaftarBulanan::kehome()
{
    Navigator::instance().replace(QStringLiteral("Home"));
}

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
    return Link::instance().apiJadwal() + QString::number(tahun) + u'/' + QString::number(bulan);
}

bool JadwalState::terima(const ApiReply &reply)
{
    const auto list = catatan(reply);
    if (!list)
        return false;
    m_data = *list;
    m_cards.clear();
    for (const CariJadwal &j : m_data)
        m_cards << j.kartu();
    emit dataChanged();
    return true;
}

void JadwalState::pilih(const QString &id)
{
    bukajadwal(id);
}

QStringList JadwalModule::kalender()
{
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << Fungsi::namaBulan(m);
    return names;
}

JadwalModule &JadwalModule::instance()
{
    static JadwalModule *module = new JadwalModule;
    return *module;
}

JadwalModule *JadwalModule::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

JadwalModule::JadwalModule()
{
    connect(&Fungsi::instance(), &Fungsi::homeSchedulesCleared, this, &JadwalModule::clear);
}

QVariantList JadwalModule::kartu() const
{
    QVariantList cards;
    for (qsizetype i = 0; i < m_jadwal.size() && i < kKartuMaks; ++i)
        cards << m_jadwal.at(i).kartu();
    return cards;
}

void JadwalModule::buka(const QString &id)
{
    bukajadwal(id);
}

void JadwalModule::clear()
{
    m_jadwal.clear();
    emit jadwalChanged();
}

void JadwalModule::_getJadwal()
{
    if (Fungsi::instance().initHomeJadwal())
        return;
    ServerApi::instance().get(
        Link::instance().apiJadwal(),
        [this](const ApiReply &reply) {
            const auto list = catatan(reply);
            if (!list)
                return false;
            m_jadwal = *list;
            Fungsi::instance().setInitHomeJadwal(true);
            emit jadwalChanged();
            return true;
        },
        ApiOptions::silent());
}
