/*
 * Both public methods share one form post of the same push token, differing only in path and field
 * name.
 */
#include "core/pushtoken.h"

#include "core/link.h"
#include "core/serverapi.h"

namespace {
void send(const QString &path, const QString &field)
{
    Link &link = Link::instance();
    // The answer is never used and every failure is ignored, a 401 too.
    ApiOptions options = ApiOptions::silent();
    // Left on, a 401 to an authorized post could end the user's current session.
    options.signOutOn401 = false;
    ServerApi::instance().post(link.alamat(path), {{field, link.firebasetoken()}}, nullptr, [](const ApiReply &) { return true; },
                               std::move(options));
}
} // namespace

void PushToken::firebasetoken()
{
    send(QStringLiteral("api/firebasetoken"), QStringLiteral("token"));
}

void PushToken::sendfirebasetoken()
{
    send(QStringLiteral("/api/firebase"), QStringLiteral("firebasetoken"));
}
