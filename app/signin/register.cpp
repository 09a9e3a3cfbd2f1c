/*
 * Sends the registration form and carries its answer through to a session, a set of field messages
 * or a dialog. registrasi compares the two passwords and posts toMap, handle reads the result and
 * records the token, and finish, queued to a later turn of the event loop, chooses the next
 * screen. The values live in one object for the whole run, so they outlast the screen until reset,
 * and one changed signal serves every property.
 */
#include "signin/register.h"

#include "core/hasil.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/sharedfiles.h"
#include "core/log.h"

#include <QDebug>
#include <QQmlEngine>
#include <memory>

namespace {
const QString kPeriksa = QStringLiteral("Periksa kembali input yang kamu masukkan");
}

RegisterModule &RegisterModule::instance()
{
    // Allocated once and never deleted, so no destructor runs during static teardown at exit.
    static RegisterModule *module = new RegisterModule;
    return *module;
}

RegisterModule *RegisterModule::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take the object as its own and delete it while C++ code
    // still holds the reference.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void RegisterModule::setJk(int jk)
{
    if (jk == m_jk)
        return;
    m_jk = jk;
    emit changed();
}

void RegisterModule::reset()
{
    m_jk = -1;
    m_errname = kNameHint;
    m_erremail.clear();
    m_errhp.clear();
    m_errpassword.clear();
    m_errconf.clear();
    emit changed();
}

// An unchosen jk of -1 is sent as the text "null"; 0 and 1 go out as "0" and "1".
FormFields RegisterModule::toMap() const
{
    const Fungsi &f = Fungsi::instance();
    return {{QStringLiteral("name"), f.cname()},
            {QStringLiteral("email"), f.cemail()},
            {QStringLiteral("password"), f.cpassword()},
            {QStringLiteral("hp"), f.chp()},
            {QStringLiteral("jk"), m_jk < 0 ? QStringLiteral("null") : QString::number(m_jk)},
            {QStringLiteral("khusus"), QString()},
            {QStringLiteral("provider"), QString()},
            {QStringLiteral("providername"), QString()},
            {QStringLiteral("image"), QString()}};
}

void RegisterModule::registrasi()
{
    const Fungsi &f = Fungsi::instance();
    if (f.cconf() != f.cpassword()) {
        m_errconf = QStringLiteral("Kata sandi tidak cocok");
        emit changed();
        Dialogs::instance().noResult(kPeriksa);
        return;
    }
    // Drops a mismatch message left by an earlier attempt; handle never touches this field.
    m_errconf.clear();
    emit changed();

    ApiOptions options;
    options.authorized = false;
    ServerApi::instance().post(
        Link::instance().apiRegister(), toMap(), this,
        [this](const ApiReply &reply) {
            qCDebug(lcSignin).noquote() << "register:" << reply.status;
            bool succeeded = false;
            handle(reply.object(), succeeded);
            // The overlay is hidden before what follows a success.
            QMetaObject::invokeMethod(this, [this, succeeded] { finish(succeeded); }, Qt::QueuedConnection);
            return true;
        },
        options);
}

void RegisterModule::handle(const QJsonObject &body, bool &succeeded)
{
    // A result that is missing or not a string reads as empty and lands in the last branch.
    const QString result = body.value(QStringLiteral("result")).toString();
    if (result == u"salah") {
        const QJsonObject title = body.value(QStringLiteral("title")).toObject();
        const auto message = [&title](const char *key) {
            const QJsonValue v = title.value(QLatin1String(key));
            return v.isString() ? v.toString() : QString(); // a missing member clears the message
        };
        // All four are overwritten, so an answer naming only email also wipes the name hint.
        m_errname = message("name");
        m_erremail = message("email");
        m_errpassword = message("password");
        m_errhp = message("hp");
        emit changed();
        Dialogs::instance().noResult(kPeriksa);
    } else if (result == u"success") {
        const QJsonValue token = body.value(QStringLiteral("token"));
        if (token.isString()) {
            Link::instance().setToken(token.toString());
            Link::instance().setIsLogin(true);
        }
        // Success does not depend on a token: without one, finish asks the user to log in,
        // provided isLogin is not already set.
        succeeded = true;
    } else {
        Hasil(body).laporkan(QStringLiteral("Tidak Terjadi apa apa"));
    }
}

void RegisterModule::finish(bool succeeded)
{
    if (!succeeded)
        return;
    if (Link::instance().isLogin()) {
        // Without a stored token the next start would not know this session.
        if (SharedFiles().tokenWrite(Link::instance().token()))
            Navigator::instance().replace(Layar::Home);
        else
            qCDebug(lcSignin) << "register: the token file could not be written";
        return;
    }
    // The callback ignores which button arrives, so a tap outside leads to the login screen too.
    Dialogs::instance().show({QStringLiteral("alert"), QStringLiteral("Berhasil"),
                              QStringLiteral("pendaftaran telah berhasil, silahkan login"), {QStringLiteral("Login")}},
                             [](int) { Navigator::instance().replace(Layar::Login); });
}

void RegisterState::kehome()
{
    Navigator::instance().replace(Layar::Login);
}
