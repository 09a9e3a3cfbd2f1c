#include "ui/daftarbulanan.h"

#include "core/link.h"
#include "ui/navigator.h"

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
    // Opening the screen reaches here twice (the carousel settling on its
    // first page, then the screen itself): one request per month shown.
    if (m_dimintaTahun == tahun && m_dimintaBulan == bulan)
        return;
    m_dimintaTahun = tahun;
    m_dimintaBulan = bulan;
    // Only the month still shown may fill the list: the carousel may have
    // moved on while an earlier month's answer was on its way.
    const auto selesai = [this, tahun, bulan] {
        if (m_dimintaTahun == tahun && m_dimintaBulan == bulan)
            m_dimintaTahun = m_dimintaBulan = 0;
        return m_tahun == tahun && m_bulan == bulan;
    };
    ApiOptions options;
    options.overlay = false;
    options.onFailure = [this, selesai] {
        if (selesai())
            setLoading(false);
    };
    ServerApi::instance().get(
        alamat(tahun, bulan), this,
        [this, selesai](const ApiReply &reply) {
            if (!selesai())
                return true;
            setLoading(false);
            terima(reply); // an answer without a list leaves the previous one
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
    Navigator::instance().replace(Layar::Home);
}
