#include "profile/settings.h"

#include "core/fungsi.h"
#include "core/hasil.h"
#include "core/jsonteks.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "core/session.h"
#include "core/sharedfiles.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QDebug>
#include <QPointer>

SettingsState::SettingsState(QObject *parent)
    : QObject(parent)
{
    const auto tile = [](const char *judul, const char *subjudul, const char *gambar, const char *ujung) {
        return QVariantMap{{QStringLiteral("judul"), QString::fromUtf8(judul)},
                           {QStringLiteral("subjudul"), QString::fromUtf8(subjudul)},
                           {QStringLiteral("gambar"), QStringLiteral("qrc:/App/assets/img2/") + QString::fromUtf8(gambar)},
                           {QStringLiteral("ujung"), QString::fromUtf8(ujung)}};
    };
    // In the order of the Tile enum.
    m_tiles.reset({tile("Akun Saya", "Data Diri, Alamat dan Keamanan Akun", "setting.png", "panah"),
                   tile("Call Center", "Hubungi Call Center untuk pusat bantuan", "phone.png", "panah"),
                   tile("Ganti Password", "Tingkatkan keamanan akun", "lock.png", "panah"),
                   tile("Animasi Splash Screen", "Mengaktifkan animasi di layar awal", "setting.png", "saklar"),
                   tile("Log Out", "", "logout.png", "")});
    connect(&Link::instance(), &Link::userAlamatChanged, this, &SettingsState::alamatChanged);
}

QString SettingsState::satuBaris(const QString &alamat)
{
    const QString line = JsonTeks::satuBaris(alamat);
    return line.isEmpty() ? QStringLiteral("-") : line;
}

QString SettingsState::alamat() const
{
    return satuBaris(Link::instance().userAlamat());
}

void SettingsState::tap(int tile)
{
    switch (tile) {
    case AkunSaya:
        Navigator::instance().replace(Layar::Akun, {{QStringLiteral("dariSettings"), true}});
        break;
    case CallCenter:
        Fungsi::instance().kontak();
        break;
    case GantiPassword:
        Navigator::instance().replace(Layar::Password);
        break;
    case AnimasiSplash: {
        // The stored switch and the shown one change together.
        const bool on = !Fungsi::instance().aktifanimasisplash();
        if (!SharedFiles().aturanimasisplash(on))
            qCDebug(lcProfile) << "settings: the splash switch could not be stored";
        break;
    }
    case LogOut:
        Session::instance().noUser();
        break;
    default:
        break;
    }
}

void SettingsState::kehome()
{
    Navigator::instance().replace(Layar::Home);
}

void PasswordState::buka()
{
    Link::instance().setIsUjian(false);
}

void PasswordState::_ganti()
{
    const FormFields fields{{QStringLiteral("old_password"), m_lama},
                            {QStringLiteral("password"), m_baru},
                            {QStringLiteral("password_confirmation"), m_konfirmasi}};
    // The reply's body decides, whatever its status (a 401 here is the
    // server's word on the old password, not a sign-out).
    ApiOptions options;
    options.signOutOn401 = false;
    // A changed password changes the account whether or not this screen is
    // still there (Escape during the wait): the answer is handled without a
    // receiver, and only the refusal needs the screen.
    const QPointer<PasswordState> self(this);
    ServerApi::instance().post(
        Link::instance().alamat(QStringLiteral("/api/user/gantisandi")), fields, nullptr,
        [self](const ApiReply &reply) {
            const Hasil hasil(reply.object());
            if (hasil.is(u"success"))
                berhasil();
            else if (self)
                hasil.laporkan(QStringLiteral("Tidak Terjadi apa apa"));
            return true;
        },
        options);
}

void PasswordState::berhasil()
{
    Dialogs::instance().show({QStringLiteral("info"), QStringLiteral("Berhasil"),
                              QStringLiteral("Kata sandi berhasil diubah, silahkan login kembali"),
                              {QStringLiteral("OK")}},
                             [](int) { Session::instance().noUser(); });
}

void PasswordState::kehome()
{
    Navigator::instance().replace(Layar::Settings);
}
