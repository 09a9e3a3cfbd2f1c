/*
 * Backs the sign-in form: posts the e-mail and password held in Fungsi and turns the answer into a
 * session or an alert. On success the token goes into Link, then to the token file, and Home
 * replaces the screen last, so it opens with the session already set. The remaining methods change
 * the password's visibility, switch screens or quit.
 */
#include "signin/loginstate.h"

#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"
#include "core/sharedfiles.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {
void gagalLogin(const QString &message)
{
    Dialogs::instance().show({QStringLiteral("alert"), QStringLiteral("Gagal Login"), message,
                              {QStringLiteral("Kembali")}});
}
} // namespace

LoginState::LoginState(QObject *parent)
    : QObject(parent)
{
}

void LoginState::setPasswordHidden(bool hidden)
{
    // Returning early on an equal value keeps the signal for real changes, so a binding that
    // writes back what it read ends here.
    if (hidden == m_passwordHidden)
        return;
    m_passwordHidden = hidden;
    emit passwordHiddenChanged();
}

void LoginState::createLoginPost()
{
    const Fungsi &f = Fungsi::instance();
    if (f.controllerLoginPassword().isEmpty() || f.controllerLoginEmail().isEmpty()) {
        gagalLogin(QStringLiteral("Isi semua kolom dengan benar"));
        return;
    }
    ApiOptions options;
    options.authorized = false;
    ServerApi::instance().post(
        Link::instance().apiLogin(),
        {{QStringLiteral("email"), f.controllerLoginEmail()}, {QStringLiteral("password"), f.controllerLoginPassword()}},
        this, [](const ApiReply &reply) {
            const QJsonObject body = reply.object();
            if (!statusBerhasil(reply.status)) {
                const QJsonValue title = body.value(QStringLiteral("title"));
                gagalLogin(title.isString() ? title.toString() : QStringLiteral("Login bermasalah"));
                return true;
            }
            // A missing meta reads as an empty object and a missing token as undefined, so the one
            // isString test covers both.
            const QJsonValue token = body.value(QStringLiteral("meta")).toObject().value(QStringLiteral("token"));
            if (!token.isString())
                return false; // no session in the answer: a failure
            Link &link = Link::instance();
            link.setToken(token.toString());
            link.setIsLogin(true);
            qCInfo(lcSignin) << "signed in";
            // A failed write is only logged: the session is in Link and Home still opens for this
            // run.
            if (!SharedFiles().tokenWrite(token.toString()))
                qCDebug(lcSignin) << "login: the token file could not be written";
            Navigator::instance().replace(Layar::Home);
            return true;
        },
        options);
}

void LoginState::_launchlupa()
{
    Navigator::instance().replace(Layar::Lupa);
}

void LoginState::daftar()
{
    Navigator::instance().replace(Layar::Register);
}

void LoginState::keluar()
{
    QTimer::singleShot(1000, qApp, &QCoreApplication::quit);
}
