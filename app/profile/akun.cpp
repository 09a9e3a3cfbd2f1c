/*
 * Keeps the candidate's profile and drives the screen that shows and edits it. AkunProfil is the
 * one shared copy of the fields and outlives the screens; AkunState holds what belongs to a single
 * screen, the edit mode and the chosen photo, and passes on the profile's changed signal. buka
 * loads the profile only when it is not loaded yet, terima fills the fields, and _upload sends
 * them back through formulir. Signing out clears the shared copy.
 */
#include "profile/akun.h"

#include "core/hasil.h"
#include "core/jsonteks.h"
#include "core/link.h"
#include "core/localfiles.h"
#include "core/session.h"
#include "platform/platformservices.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

namespace {
// Used both to read and to write the birth date, so a picked date can be parsed again by
// tanggalMulai.
const QString kFormatTanggal = QStringLiteral("yyyy-MM-dd");

// A number (a phone number sent as one) reads as its text, so that a save
// sends back what the server holds; a missing key empties the field.
QString teks(const QJsonObject &o, const char *key)
{
    return JsonTeks::teks(o.value(QLatin1String(key)));
}
} // namespace

// Created on first use and never deleted, so it does not depend on the order of destruction at
// exit.
AkunProfil &AkunProfil::instance()
{
    static AkunProfil *module = new AkunProfil;
    return *module;
}

// Hands QML the same object that the C++ code uses. Without CppOwnership the engine could delete
// it while C++ still refers to it.
AkunProfil *AkunProfil::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

AkunProfil::AkunProfil()
{
    // The next candidate at this computer must never see this one's profile.
    connect(&Session::instance(), &Session::signedOut, this, &AkunProfil::clear);
}

void AkunProfil::setJk(int code)
{
    if (code == m_jk)
        return;
    m_jk = code;
    emit changed();
}

// Matches the server's exact wording; any other text, an empty one included, gives 2, which teksJk
// shows as "Belum ditetapkan".
int AkunProfil::kodeJk(const QString &jenisKelamin)
{
    if (jenisKelamin == u"Laki-laki")
        return 1;
    if (jenisKelamin == u"Perempuan")
        return 0;
    return 2;
}

QString AkunProfil::teksJk(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Laki-laki");
    case 0:
        return QStringLiteral("Perempuan");
    default:
        return QStringLiteral("Belum ditetapkan");
    }
}

// Overwrites every field, unsaved input included, and signals once at the end, so that listeners
// see a complete profile.
void AkunProfil::terima(const QJsonObject &title)
{
    m_init = true;
    m_cname = teks(title, "name");
    m_chp = teks(title, "no_hp");
    m_chpo = teks(title, "no_hp_ortu");
    m_ctempatl = teks(title, "tempat_lahir");
    m_ctanggall = teks(title, "tanggal_lahir");
    m_calamat = teks(title, "alamat");
    m_jk = kodeJk(teks(title, "jenis_kelamin"));
    emit changed();
}

// The field names differ from those terima reads, for example "hp" here and "no_hp" there, so a
// new field needs its name in both places. The photo travels as Base64 text, which is empty when
// none was chosen.
FormFields AkunProfil::formulir(const QByteArray &photo) const
{
    // Without a load or a choice the gender is sent as "not set".
    const int jk = m_jk == kTanpaNilai ? 2 : m_jk;
    return {{QStringLiteral("image"), QString::fromLatin1(photo.toBase64())},
            {QStringLiteral("name"), m_cname},
            {QStringLiteral("hp"), m_chp},
            {QStringLiteral("hpo"), m_chpo},
            {QStringLiteral("alamat"), m_calamat},
            {QStringLiteral("tempatl"), m_ctempatl},
            {QStringLiteral("tanggall"), m_ctanggall},
            {QStringLiteral("jk"), QString::number(jk)}};
}

void AkunProfil::clear()
{
    // Lowered together with the fields, so an emptied profile does not count as loaded.
    m_init = false;
    m_cname.clear();
    m_chp.clear();
    m_chpo.clear();
    m_ctempatl.clear();
    m_ctanggall.clear();
    m_calamat.clear();
    m_jk = kTanpaNilai;
    emit changed();
}

AkunState::AkunState(QObject *parent)
    : QObject(parent)
{
    connect(&AkunProfil::instance(), &AkunProfil::changed, this, &AkunState::changed);
}

QString AkunState::foto() const
{
    // QML image sources are URLs; fromLocalFile also encodes characters such as '#' that would
    // otherwise cut the path short.
    return m_fotoPath.isEmpty() ? QString() : QUrl::fromLocalFile(m_fotoPath).toString();
}

// First selectable birth date: for any day in 2024 this is 1924-01-01, and tanggalAkhir gives
// 2024-12-31.
QDate AkunState::tanggalAwal(QDate today)
{
    return QDate(today.year() - 100, 1, 1);
}

QDate AkunState::tanggalAkhir(QDate today)
{
    return QDate(today.year(), 12, 31);
}

void AkunState::buka()
{
    Link::instance().setIsUjian(false);
    if (!AkunProfil::instance().initAkunState())
        _load();
}

void AkunState::_load()
{
    ApiOptions options;
    options.readAfter401 = true;
    ServerApi::instance().get(
        Link::instance().alamat(QStringLiteral("/api/user/profilefull")), this,
        [](const ApiReply &reply) {
            const Hasil hasil(reply.object());
            // The result goes into the shared profile, from where the changed signal reaches the
            // screen.
            if (hasil.is(u"success"))
                AkunProfil::instance().terima(hasil.body().value(QStringLiteral("title")).toObject());
            else
                Dialogs::instance().noResult(QStringLiteral("Gagal memuat data user"));
            // True even when the load failed, because the message above has already told the user.
            return true;
        },
        options);
}

void AkunState::_choose()
{
    FileChooser *chooser = PlatformServices::instance().get<FileChooser>();
    // Without a file chooser on this platform the call does nothing.
    if (!chooser)
        return;
    QPointer<AkunState> self(this); // the dialog may outlive the screen
    chooser->chooseImage([self](const QString &path) {
        // An empty path means cancelled, and the earlier choice is kept.
        if (self && !path.isEmpty())
            self->setFotoPath(path);
    });
}

void AkunState::setFotoPath(const QString &path)
{
    m_fotoPath = path;
    emit changed();
}

// One action with two meanings: the first call only switches to editing, the next one sends the
// form. A successful save switches back, while a failed one leaves editing on, so the next call
// sends again.
void AkunState::_upload()
{
    if (!m_edit) {
        m_edit = true;
        emit changed();
        return;
    }
    QByteArray photo;
    if (!m_fotoPath.isEmpty()) {
        // The size is tested first so that too large a photo gets its own message; read receives
        // the same limit, because the file may change in between.
        if (LocalFiles::ukuran(m_fotoPath) > AkunState::kFotoMaks) {
            Dialogs::instance().noResult(QStringLiteral("Foto terlalu besar"));
            return;
        }
        const auto bytes = LocalFiles::read(m_fotoPath, AkunState::kFotoMaks);
        if (!bytes) {
            Dialogs::instance().noResult(QStringLiteral("Foto tidak dapat dibaca"));
            return;
        }
        photo = *bytes;
    }
    // The reply's body decides, whatever its status: a 401 here is not a
    // sign-out, and the form keeps what was typed.
    ApiOptions options;
    options.signOutOn401 = false;
    // A saved profile changes the account even when the answer comes after
    // the editor has gone: the flags that make the header and the greeting
    // load it again are set without a receiver; only the editor's own
    // state and messages need the screen.
    const QPointer<AkunState> self(this);
    ServerApi::instance().post(
        Link::instance().alamat(QStringLiteral("/api/user/updateprofil")), AkunProfil::instance().formulir(photo), nullptr,
        [self](const ApiReply &reply) {
            const Hasil hasil(reply.object());
            Link &link = Link::instance();
            if (hasil.is(u"success")) {
                // Lowered before the check of self, so they are set even when the screen has gone.
                link.setInitakunphoto(false);
                link.setInitakunprofil(false);
                if (!self)
                    return true;
                self->m_edit = false;
                emit self->changed();
                self->berhasil();
            } else {
                // An "error" result lowers only the photo flag; other failures leave both flags
                // alone.
                if (hasil.is(u"error"))
                    link.setInitakunphoto(false);
                if (self)
                    hasil.laporkan(QStringLiteral("Tidak Terjadi apa apa"));
            }
            return true;
        },
        options);
}

void AkunState::berhasil()
{
    Dialogs::instance().show({QStringLiteral("info"), QStringLiteral("Berhasil"), QStringLiteral("Profil berhasil diubah"),
                              {QStringLiteral("OK")}});
}

void AkunState::kehome()
{
    Navigator::instance().replace(m_dariSettings ? Layar::Settings : Layar::Home);
}

QString AkunState::konten(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// The asterisk marks labels only while editing.
QString AkunState::label(const QString &text) const
{
    return m_edit ? text + u'*' : text;
}

// Gives the picker a start inside its range. In 2024 a stored 1900-01-01 becomes 1924-01-01, and
// an empty or unreadable date starts at today.
QDate AkunState::tanggalMulai() const
{
    const QDate stored = QDate::fromString(AkunProfil::instance().property("ctanggall").toString(), kFormatTanggal);
    const QDate start = stored.isValid() ? stored : QDate::currentDate();
    return std::clamp(start, tanggalAwal(), tanggalAkhir());
}

void AkunState::pilihTanggal(int tahun, int bulan, int hari)
{
    const QDate date(tahun, bulan, hari);
    // Impossible dates such as 30 February are invalid in QDate and are dropped, as are those
    // outside the range; the stored date then stays.
    if (!date.isValid() || date < tanggalAwal() || date > tanggalAkhir())
        return;
    // The property is found by its name at run time, so renaming it would break this line and
    // tanggalMulai without a compile error.
    AkunProfil::instance().setProperty("ctanggall", date.toString(kFormatTanggal));
}
