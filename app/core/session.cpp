#include "core/session.h"

#include "core/link.h"
#include "core/feedback.h"
#include "core/fungsi.h"
#include "core/sharedfiles.h"
#include "core/zevacamera.h"
#include "core/log.h"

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
        qCDebug(lcCore) << "noUser: token file could not be emptied";

    Link &link = Link::instance();
    link.setToken(QString());
    link.setIsLogin(false);
    link.setInitakunprofil(false);
    link.setInitakunphoto(false);
    link.setPageriwayat(1);
    link.setPagegaleri(1);
    // The form texts outlive the forms on purpose, but the next person at a
    // shared computer must not find a password ready to send.
    Fungsi &fungsi = Fungsi::instance();
    fungsi.setControllerLoginPassword(QString());
    fungsi.setCpassword(QString());
    fungsi.setCconf(QString());
    // The camera a schedule opened does not stay on for the next person.
    ZevaCamera::instance().release();
    emit signedOut();

    Feedback::get().signedOut();
}
