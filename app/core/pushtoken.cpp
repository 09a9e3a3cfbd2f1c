#include "core/pushtoken.h"

#include "core/link.h"
#include "core/serverapi.h"

namespace {
void send(const QString &path, const QString &field)
{
    Link &link = Link::instance();
    ServerApi::instance().post(link.alamat(path), {{field, link.firebasetoken()}}, nullptr, [](const ApiReply &) { return true; },
                               ApiOptions::silent());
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
