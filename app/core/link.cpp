/*
 * Creates the session object on first use, gives QML that same object, and restores starting
 * values through the setters, so bound screens hear of each change.
 */
#include "core/link.h"

#include <QQmlEngine>

Link &Link::instance()
{
    static Link *link = new Link; // lives as long as the process; QML must not delete it
    return *link;
}

Link *Link::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void Link::setBaseUrl(const QString &url)
{
    if (m_baseUrl == url)
        return;
    m_baseUrl = url;
    emit baseUrlChanged();
    // Needs the new m_baseUrl, which alamat() reads; any photo set earlier is replaced.
    setUserPhoto(alamat(QStringLiteral("assets/assets/images/photo_user_default.png")));
}

void Link::reset()
{
    // The base URL is kept, as the default photo's address below is built from it.
    setToken({});
    setIsLogin(false);
    setMakai(true);
    setUserNama(QStringLiteral("-"));
    setUserEmail({});
    setUserAlamat(QStringLiteral("-"));
    setUserPhoto(alamat(QStringLiteral("assets/assets/images/photo_user_default.png")));
    setBulan(0);
    setTahun(0);
    setInitakunprofil(false);
    setInitakunphoto(false);
    setInitujiant(false);
    setIsUjian(false);
    setNotifikasi({});
    setPageriwayat(1);
    setPagegaleri(1);
    setFirebasetoken({});
}
