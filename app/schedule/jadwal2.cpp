/*
 * Runs the detail screen of one test, from showing the record to enrolling and opening the test.
 * setUjian() stores the record, and the text getters work out each line from it on demand. tekan()
 * leads either straight to bayar() or to the camera sheet, whose buka() finds and starts the front
 * camera before calling bayar(). After the user agrees, jadwalbayar() sends the request and picks
 * the next step from the answer. ZevaCamera holds the running camera, and the state keeps a weak
 * reference to recognise its own.
 */
#include "schedule/jadwal2.h"

#include "schedule/carijadwal.h"
#include "core/hasil.h"
#include "core/jsonteks.h"
#include "platform/platformservices.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "core/zevacamera.h"
#include "ui/navigator.h"
#include "core/serverapi.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {
QString teks(const QJsonObject &o, const char *key)
{
    return JsonTeks::teks(o.value(QLatin1String(key)));
}
} // namespace

void jadwalbayar(const QString &id, const QString &method)
{
    // The handler captures nothing and is given no owner object, so it uses nothing of the detail
    // screen that asked.
    ServerApi::instance().get(
        Link::instance().apiBayar() + id + QStringLiteral("?method=") + method, nullptr, [](const ApiReply &reply) {
            const Hasil hasil(reply.object());
            const QJsonValue ujian = hasil.body().value(QStringLiteral("ujian"));
            if (hasil.is(u"success")) {
                // The success screen takes an integer id, so an answer without a number is refused
                // before any navigation.
                if (!ujian.isDouble())
                    return false;
                Navigator::instance().replace(Layar::JadwalTerbayar, {{QStringLiteral("ujianId"), ujian.toInt()}});
            } else if (hasil.is(u"sudah")) {
                // This answer opens the test directly, with the id as text, and passes over the
                // success screen.
                Navigator::instance().jalankan(Operasi::BukaUjian, JsonTeks::teks(ujian));
            } else if (hasil.is(u"pending")) {
                Navigator::instance().replace(
                    Layar::Notifikasi2,
                    {{QStringLiteral("pembayaranId"), JsonTeks::teks(hasil.body().value(QStringLiteral("title")))}});
            } else {
                hasil.laporkan(QStringLiteral("Tidak terjadi apa apa"));
            }
            return true;
        });
}

Jadwal2State::Jadwal2State(QObject *parent)
    : QObject(parent)
{
}

Jadwal2State::~Jadwal2State()
{
    // Leaving the detail: the camera it opened goes off, unless proctoring
    // has opened its own since.
    const auto kamera = m_kamera.lock();
    // The locked pointer is null when the controller is gone or this screen never opened one.
    if (kamera && ZevaCamera::instance().shared() == kamera)
        ZevaCamera::instance().release();
}

void Jadwal2State::setUjian(const QVariantMap &ujian)
{
    m_ujian = QJsonObject::fromVariantMap(ujian);
    emit ujianChanged();
}

void Jadwal2State::setSheetShown(bool shown)
{
    // Without this check a repeated write of the same value would notify the bindings again.
    if (shown == m_sheetShown)
        return;
    m_sheetShown = shown;
    emit sheetShownChanged();
}

QString Jadwal2State::judul() const
{
    const QJsonValue nama = m_ujian.value(QStringLiteral("nama"));
    // A missing or non-string name falls back to the general title; an empty string is kept.
    return nama.isString() ? nama.toString() : QStringLiteral("Daftar Tes");
}

QString Jadwal2State::barisMulai() const
{
    // Only the first five characters of the start time are shown, so "08:30:00" becomes "08:30".
    return teks(m_ujian, "tanggal") + u' ' + Fungsi::namaBulan(m_ujian.value(QStringLiteral("bulan")).toVariant())
        + u' ' + teks(m_ujian, "tahun") + QStringLiteral(", ") + teks(m_ujian, "jam").left(5) + QStringLiteral(" WIB");
}

QString Jadwal2State::barisSelesai() const
{
    // The end time as it comes after the start time's five characters and the hyphen.
    return teks(m_ujian, "atanggal") + u' ' + Fungsi::namaBulan(m_ujian.value(QStringLiteral("abulan")).toVariant())
        + u' ' + teks(m_ujian, "atahun") + QStringLiteral(", ") + teks(m_ujian, "ajam") + QStringLiteral(" WIB");
}

QString Jadwal2State::jumlahSoal() const
{
    const QJsonValue soal = m_ujian.value(QStringLiteral("soal"));
    // A null or missing count leaves a blank after the label; the unit is added only to a value
    // that is there.
    return QStringLiteral("Jumlah soal : ")
        + (soal.isUndefined() || soal.isNull() ? QStringLiteral(" ") : JsonTeks::teks(soal) + QStringLiteral(" Soal"));
}

QString Jadwal2State::waktuTes() const
{
    const QJsonValue kerjaan = m_ujian.value(QStringLiteral("kerjaan"));
    // Here the label goes too: without a duration the whole line is empty.
    if (kerjaan.isUndefined() || kerjaan.isNull())
        return {};
    return QStringLiteral("Waktu tes : ") + JsonTeks::teks(kerjaan) + QStringLiteral(" menit");
}

double Jadwal2State::isi() const
{
    // Shares the card's formula, so the detail and the calendar show the same fill for the same
    // numbers.
    return CariJadwal::isiKuota(m_ujian.value(QStringLiteral("kapasitas")), m_ujian.value(QStringLiteral("tersedia")));
}

QString Jadwal2State::kuota() const
{
    const qint64 total = JsonTeks::angka(m_ujian.value(QStringLiteral("kapasitas")));
    // With 40 places and 10 free the text is 30/40; more free places than capacity count as 0
    // taken, not as a negative number.
    const qint64 taken = std::max<qint64>(0, total - JsonTeks::angka(m_ujian.value(QStringLiteral("tersedia"))));
    return QString::number(taken) + u'/' + QString::number(total);
}

QString Jadwal2State::biaya() const
{
    const qint64 harga = JsonTeks::angka(m_ujian.value(QStringLiteral("price")));
    return harga != 0 ? QStringLiteral("Rp. ") + Fungsi::fharga(harga) : QStringLiteral("GRATIS");
}

QString Jadwal2State::tombol() const
{
    return JsonTeks::angka(m_ujian.value(QStringLiteral("terdaftar"))) != 0 ? QStringLiteral("Buka Tes")
                                                                                : QStringLiteral("Ikut Tes");
}

QString Jadwal2State::konfirmasi() const
{
    const QString nama = teks(m_ujian, "nama");
    if (JsonTeks::angka(m_ujian.value(QStringLiteral("terdaftar"))) != 0)
        return QStringLiteral("Buka Tes [") + nama + QStringLiteral("]..?");
    return QStringLiteral("Ingin Daftar ") + nama + QStringLiteral("..? Dengan Harga ") + biaya();
}

void Jadwal2State::tekan()
{
    if (JsonTeks::angka(m_ujian.value(QStringLiteral("video"))) == 1)
        setSheetShown(true);
    else
        bayar();
}

void Jadwal2State::bayar()
{
    // The id is copied now, so the reply to the dialog applies to the test that was asked about,
    // even if the record changes or the screen goes.
    const QString id = teks(m_ujian, "id");
    Dialogs::instance().show({QStringLiteral("confirm"), QStringLiteral("Silahkan Konfirmasi"), konfirmasi(),
                              {QStringLiteral("Batal"), QStringLiteral("Ya, Saya setuju")}},
                             [id](int button) {
                                 // Button 1 is the second label, the consent; any other result
                                 // sends nothing.
                                 if (button == 1)
                                     jadwalbayar(id, QStringLiteral("cash"));
                             });
}

void Jadwal2State::buka()
{
    setSheetShown(false);
    if (m_mencari)
        return; // "Buka" again while the cameras are being listed
    // Set before the call, since the callback is what clears it.
    m_mencari = true;
    ZevaCamera::daftar(this, [this](const QList<CameraInfo> &cameras) {
        // Cleared first, so that the early return below still lets the user try again.
        m_mencari = false;
        ZevaCamera::instance().cameras = cameras;
        // One camera and one confirmation, however many cameras face the candidate.
        const std::optional<CameraInfo> camera = ZevaCamera::depan(cameras);
        if (!camera) { // nothing can follow without a camera; say so rather than do nothing
            showInSnackBar(QStringLiteral("Kamera depan tidak ditemukan. Tes ini memerlukan kamera."));
            return;
        }
        onNewCameraSelected(*camera);
        // The question is put without waiting for the result of initialize(), which arrives in its
        // own callback.
        bayar();
    });
}

void Jadwal2State::onNewCameraSelected(const CameraInfo &camera)
{
    ZevaCamera &module = ZevaCamera::instance();
    // The old controller has to let go of its camera before a new one asks for it. The early
    // returns below therefore leave the module without the previous camera.
    module.release();
    CameraService *service = PlatformServices::instance().get<CameraService>();
    if (!service)
        return;
    std::shared_ptr<CameraController> controller = service->createController(
        camera, CameraService::Preset::Medium, std::nullopt, module.useOpenGL, module.enableAudio);
    if (!controller)
        return;
    module.setController(controller);
    // A weak reference does not keep the camera alive after ZevaCamera lets it go.
    m_kamera = controller;
    // The result may come after the screen has closed; the guarded pointer is then null and the
    // error is dropped.
    QPointer<Jadwal2State> self(this);
    controller->initialize([self, controller](bool ok, const CameraError &error) {
        if (!ok && self)
            self->_showCameraException(error);
    });
}

void Jadwal2State::_showCameraException(const CameraError &error)
{
    showInSnackBar(QStringLiteral("Error: ") + error.code + u'\n' + ZevaCamera::tanpaKunci(error.description));
}

void Jadwal2State::showInSnackBar(const QString &text)
{
    m_pesan = text;
    emit pesanChanged();
    // The message is cleared after four seconds. With this as context, the timer does not fire
    // into a destroyed screen.
    QTimer::singleShot(4000, this, [this] {
        m_pesan.clear();
        emit pesanChanged();
    });
}

void Jadwal2State::kehome()
{
    // A missing or non-boolean isPromo counts as false and leads back to the calendar.
    Navigator::instance().replace(m_ujian.value(QStringLiteral("isPromo")).toBool() ? Layar::Promo : Layar::Jadwal);
}

void JadwalTerbayarState::bukaTes()
{
    Navigator::instance().jalankan(Operasi::BukaUjian, QString::number(m_id));
}

void JadwalTerbayarState::kehome()
{
    Navigator::instance().replace(Layar::Home);
}
