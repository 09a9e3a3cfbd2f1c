#include "akunprofil.h"

#include "shell/link.h"
#include "shell/navigator.h"
#include "shell/serverapi.h"

#include <QDebug>
#include <QPointer>

namespace {
// The profile request the two headers share: no overlay; a failure or an
// answer without a data object shows the connection dialog.
void ambilProfil(std::function<void(const QJsonObject &data)> handler)
{
    ApiOptions options;
    options.overlay = false;
    ServerApi::instance().get(
        Link::instance().apiakunProfil(),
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
    QPointer<AkunProfil1State> self(this);
    ambilProfil([self](const QJsonObject &data) {
        Link &link = Link::instance();
        link.setUserEmail(teks(data, "email", QString()));
        link.setUserNama(teks(data, "nama", QStringLiteral("-")));
        link.setUserAlamat(teks(data, "alamat", QStringLiteral("-")));
        qDebug() << "profile: name fetched";
        if (self)
            self->tampilkan();
        else
            link.setInitakunprofil(true);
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
    QPointer<AkunProfil2State> self(this);
    ambilProfil([self](const QJsonObject &data) {
        Link &link = Link::instance();
        const QJsonValue photo = data.value(QStringLiteral("photo"));
        if (photo.isString())
            link.setUserPhoto(photo.toString());
        link.setInitakunphoto(true);
        if (self) {
            self->m_photo = link.userPhoto();
            emit self->photoChanged();
        }
    });
}

void AkunProfil2State::buka()
{
    Navigator::instance().replace(QStringLiteral("Akun"), {{QStringLiteral("kembali"), QStringLiteral("Home")}});
}
