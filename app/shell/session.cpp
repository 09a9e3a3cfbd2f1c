#include "session.h"

#include "link.h"
#include "navigator.h"
#include "sharedfiles.h"

#include <QDebug>
#include <QQmlEngine>

Session &Session::instance()
{
    static Session *session = new Session;
    return *session;
}

Session *Session::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void Session::noUser()
{
    // The in-memory session ends even when the file cannot be written; the
    // next start then still finds the old token and is answered with 401.
    if (!SharedFiles().tokenWrite(QString()))
        qDebug() << "noUser: token file could not be emptied";

    Link &link = Link::instance();
    link.setToken(QString());
    link.setIsLogin(false);
    link.setInitakunprofil(false);
    link.setInitakunphoto(false);
    link.setPageriwayat(1);
    link.setPagegaleri(1);
    emit signedOut();

    Navigator::instance().resetTo(QStringLiteral("Login"));
}
