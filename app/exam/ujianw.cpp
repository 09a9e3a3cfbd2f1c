#include "exam/ujianw.h"

#include "core/link.h"
#include "exam/berkasujian.h"
#include "exam/modulujian.h"
#include "platform/platformservices.h"
#include "ui/dialogs.h"

#include <QTimer>
#include <cmath>
#include <list>

namespace {

// The application's tick: a precise one-second timer, so that an hour's
// count does not drift by the coarse timer's slack.
class TimerDetak : public SumberDetak {
public:
    void mulai(std::function<void()> tick) override
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
        m_timer.start();
        hitungBerjalan(1);
        m_jalan = true;
    }
    void batal() override
    {
        if (!m_jalan)
            return;
        m_timer.stop();
        hitungBerjalan(-1);
        m_jalan = false;
    }
    ~TimerDetak() override { batal(); }

private:
    QTimer m_timer;
    bool m_jalan = false;
};

SumberDetak::Pembuat &pembuat()
{
    static SumberDetak::Pembuat p;
    return p;
}

int &jumlahBerjalan()
{
    static int n = 0;
    return n;
}

const QString kPesanMacet = QStringLiteral(
    "Suara gagal didownload, silahkan cek koneksi internet anda dan tekan tombol 'Download Ulang', pastikan anda tidak "
    "keluar dari aplikasi");

} // namespace

void SumberDetak::setPembuat(Pembuat p)
{
    pembuat() = std::move(p);
}

std::unique_ptr<SumberDetak> SumberDetak::buat()
{
    if (pembuat())
        return pembuat()();
    return std::make_unique<TimerDetak>();
}

int SumberDetak::berjalan()
{
    return jumlahBerjalan();
}

void SumberDetak::hitungBerjalan(int delta)
{
    jumlahBerjalan() += delta;
}

namespace {
// The countdown of the exam screen shown now; a screen that is going away
// counts nothing, even in the moment its successor already exists.
QPointer<UjianwState> &hidup()
{
    static QPointer<UjianwState> countdown;
    return countdown;
}
} // namespace

// One periodic timer. It ticks the countdown of the live exam screen, so a
// timer started by an earlier screen never counts for a screen that is gone.
struct UjianwState::Timer {
    std::unique_ptr<SumberDetak> sumber;
    bool batal = false;

    static std::list<std::unique_ptr<Timer>> &semua()
    {
        static std::list<std::unique_ptr<Timer>> list;
        return list;
    }

    // Exactly one timer per process: a new one replaces any other.
    static void mulai()
    {
        for (auto &t : semua())
            t->hentikan();
        auto t = std::make_unique<Timer>();
        Timer *timer = t.get();
        timer->sumber = SumberDetak::buat();
        semua().push_back(std::move(t));
        timer->sumber->mulai([timer] { timer->detak(); });
    }

    void hentikan()
    {
        if (batal)
            return;
        batal = true;
        sumber->batal();
        // Freed after the tick that cancelled it has returned.
        QTimer::singleShot(0, [this] {
            semua().remove_if([this](const std::unique_ptr<Timer> &t) { return t.get() == this; });
        });
    }

    void detak()
    {
        if (batal)
            return;
        Link &link = Link::instance();
        ModulUjian &modul = ModulUjian::instance();
        UjianwState *state = hidup();
        if (!link.isUjian() || modul.wuhapus) {
            if (modul.wuhapus) {
                modul.wuhapus = false;
                link.setInitujiant(false);
                hentikan();
                if (state)
                    state->cipta();
            }
            hentikan();
        }
        // No exam screen left: nothing to count.
        if (!state) {
            hentikan();
            return;
        }
        state->hitung();
    }
};

void UjianwState::batalkanSemua()
{
    for (auto &t : Timer::semua())
        t->hentikan();
}

UjianwState::UjianwState(QObject *parent)
    : QObject(parent)
{
}

UjianwState::~UjianwState() = default;

int UjianwState::penuh() const
{
    return m_param.method == 1 ? m_param.waktuSoal : m_param.waktuSeksi;
}

QString UjianwState::berkas() const
{
    return m_param.method == 1 ? BerkasUjian::waktuSoal(m_param.id, m_param.categoryId, m_param.soalId)
                               : BerkasUjian::waktuSeksi(m_param.id, m_param.categoryId);
}

void UjianwState::buat()
{
    hidup() = this;
    ambilujian(penuh());
    cipta();
}

void UjianwState::cipta()
{
    Link &link = Link::instance();
    if (link.initujiant())
        return;
    Timer::mulai();
    link.setInitujiant(true);
}

int UjianwState::ambilujian(int penuh)
{
    const QString path = berkas();
    // Once a write has failed, memory holds the count: the file holds an
    // older one, and reading it would stop the clock.
    if (m_cadangan && m_cadanganBerkas == path)
        return *m_cadangan;
    std::optional<QByteArray> isi = BerkasUjian::baca(path);
    bool ok = false;
    const int nilai = isi ? isi->trimmed().toInt(&ok) : 0;
    if (ok)
        return nilai;
    // Missing, empty or unreadable: the full time, stored for the next tick.
    if (BerkasUjian::tulis(path, QByteArray::number(penuh)))
        return penuh;
    // The file cannot be kept: count in memory rather than stand still.
    if (!m_cadangan || m_cadanganBerkas != path) {
        m_cadangan = penuh;
        m_cadanganBerkas = path;
    }
    return *m_cadangan;
}

void UjianwState::downloadujian(int detik)
{
    const QString path = berkas();
    if (!BerkasUjian::tulis(path, QByteArray::number(detik))) {
        m_cadangan = detik;
        m_cadanganBerkas = path;
    } else if (m_cadanganBerkas == path) {
        m_cadangan.reset(); // the file holds the count again
    }
}

void UjianwState::hitung()
{
    const int sisa = ambilujian(penuh());
    if (sisa < 1) {
        // The stored value stays at 0: every later tick calls this again
        // until the section moves on or the screen closes.
        if (m_habis)
            m_habis();
        return;
    }
    ModulUjian &modul = ModulUjian::instance();
    if (!modul.zawarudo()) {
        if (const auto ms = getar(sisa))
            if (Vibration *v = PlatformServices::instance().get<Vibration>())
                v->vibrate(*ms);
        downloadujian(sisa - 1);
        m_sisa = sisa - 1;
        m_jam = m_sisa / 3600;
        m_menit = int(std::fmod(m_sisa / 60.0, 60.0));
        m_detik = m_sisa % 60;
        emit changed();
        return;
    }
    if (!modul.load()) {
        modul.xxx = 0;
        return;
    }
    // Progress is any byte received, not a visible step of the bar: a slow
    // line still bringing the clip is not a stalled one.
    const double sekarang = double(modul.diterima());
    if (sekarang == m_progressTerakhir) {
        ++modul.xxx;
    } else {
        m_progressTerakhir = sekarang;
        modul.xxx = 0;
    }
    if (modul.xxx > 8) {
        modul.setLoad(false);
        modul.batalkanClient();
        Dialogs::instance().noResult(kPesanMacet);
        if (m_macet)
            m_macet();
    }
}

QString UjianwState::format(int detik)
{
    const auto dua = [](int n) { return n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n); };
    return dua(detik / 3600) + u':' + dua(int(std::fmod(detik / 60.0, 60.0))) + u':' + dua(detik % 60);
}

std::optional<int> UjianwState::getar(int sisa)
{
    if (sisa < 0 || sisa > 5)
        return std::nullopt;
    return 700 - 100 * sisa;
}

QString UjianwState::teks() const
{
    if (!m_jam || !m_menit || !m_detik)
        return QStringLiteral("-");
    return format(m_sisa);
}

bool UjianwState::besar() const
{
    return m_jam == 0 && m_menit == 0 && (m_detik == 5 || m_detik == 3 || m_detik == 1);
}

bool UjianwState::merah() const
{
    return m_jam == 0 && m_menit == 0 && m_detik && *m_detik < 6;
}
