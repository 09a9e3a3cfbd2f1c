#include "profile/akunprofil.h"

#include "core/fungsi.h"
#include "core/jsonteks.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"
#include "core/log.h"

#include <QDebug>

namespace {
// The profile request the two headers share: no overlay; a failure or an
// answer without a data object shows the connection dialog.
void ambilProfil(QObject *receiver, std::function<void(const QJsonObject &data)> handler)
{
    ApiOptions options;
    options.overlay = false;
    ServerApi::instance().get(
        Link::instance().apiakunProfil(), receiver,
        [handler](const ApiReply &reply) {
            const QJsonValue data = reply.object().value(QStringLiteral("data"));
            if (!data.isObject())
                return false;
            handler(data.toObject());
            return true;
        },
        options);
}

QString teks(const QJsonObject &data, const char *key, const QString &fallback)
{
    const QJsonValue v = data.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}
} // namespace

AkunProfil1State::AkunProfil1State(QObject *parent)
    : QObject(parent)
    , m_nama(Link::instance().userNama())
    , m_loaded(Link::instance().initakunprofil())
{
}

QString AkunProfil1State::sapaan() const
{
    const QString nama = m_nama.isEmpty() ? QStringLiteral("-") : m_nama;
    if (m_gaya)
        return QStringLiteral("Good ") + Fungsi::saatsekarang() + u'\n' + nama;
    return QStringLiteral("Hi <font color=\"%1\"><b>%2</b></font>,<br>Have a good day")
        .arg(m_warna.toHtmlEscaped(), nama.toHtmlEscaped());
}

void AkunProfil1State::tampilkan()
{
    m_nama = Link::instance().userNama();
    Link::instance().setInitakunprofil(true);
    emit namaChanged();
}

void AkunProfil1State::createakunProfilGet()
{
    if (m_loaded) {
        tampilkan();
        return;
    }
    ambilProfil(this, [this](const QJsonObject &data) {
        Link &link = Link::instance();
        link.setUserEmail(teks(data, "email", QString()));
        link.setUserNama(teks(data, "nama", QStringLiteral("-")));
        link.setUserAlamat(teks(data, "alamat", QStringLiteral("-")));
        qCDebug(lcProfile) << "profile: name fetched";
        tampilkan();
    });
}

AkunProfil2State::AkunProfil2State(QObject *parent)
    : QObject(parent)
    , m_photo(Link::instance().userPhoto())
    , m_loaded(Link::instance().initakunphoto())
{
}

void AkunProfil2State::mulai()
{
    if (!m_loaded)
        createakunProfilGet();
}

void AkunProfil2State::createakunProfilGet()
{
    ambilProfil(this, [this](const QJsonObject &data) {
        Link &link = Link::instance();
        const QJsonValue photo = data.value(QStringLiteral("photo"));
        if (photo.isString())
            link.setUserPhoto(JsonTeks::gambar(photo));
        link.setInitakunphoto(true);
        {
            m_photo = link.userPhoto();
            emit photoChanged();
        }
    });
}

void AkunProfil2State::buka()
{
    Navigator::instance().replace(Layar::Akun, {{QStringLiteral("dariSettings"), false}});
}
