/*
 * Decides at start-up whether this process runs or gives way to a client already there. claim()
 * tries the session bus name first and falls back to the push socket when there is no bus or it
 * gives no usable answer. Activate() receives requests sent over the bus; those sent over the
 * socket arrive in PushInbox.
 */
#include "singleinstance.h"

#include "core/log.h"
#include "pushinbox.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLocalSocket>

SingleInstance::SingleInstance(std::function<void()> activate, QObject *parent)
    : QObject(parent)
    , m_activate(std::move(activate))
{
}

bool SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // Without queueing, a name already taken is reported at once as ServiceNotRegistered,
        // rather than leaving this process in line to inherit it.
        const auto reply = bus.interface()->registerService(QString::fromLatin1(kServiceName),
                                                            QDBusConnectionInterface::DontQueueService,
                                                            QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportScriptableSlots);
            return true;
        }
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
            const QDBusMessage call = QDBusMessage::createMethodCall(
                QString::fromLatin1(kServiceName), QString::fromLatin1(kObjectPath),
                QStringLiteral("id.zeva.zevanta.Instance"), QStringLiteral("Activate"));
            // Blocks for up to five seconds. An error is only logged: the name still belongs to
            // another process, so this one gives way regardless.
            const QDBusMessage answer = bus.call(call, QDBus::Block, 5000);
            if (answer.type() == QDBusMessage::ErrorMessage)
                qCWarning(lcHost).noquote() << "zevanta: the running client did not answer:" << answer.errorMessage();
            return false;
        }
        qCWarning(lcHost).noquote() << "zevanta: the session bus refused the name:" << reply.error().message();
    }
    // No bus: a running client's push socket answers.
    QLocalSocket socket;
    socket.connectToServer(PushInbox::socketName());
    // Nobody answered, so this process runs. Nothing is claimed on this route; PushInbox::listen()
    // is what takes the socket name.
    if (!socket.waitForConnected(1000))
        return true;
    socket.write(PushInbox::kActivate);
    socket.waitForBytesWritten(1000);
    // The running client acts on the word only when the connection closes.
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return false;
}

void SingleInstance::Activate()
{
    qCInfo(lcHost) << "zevanta: another start asked for this window";
    // Calling an empty std::function would throw.
    if (m_activate)
        m_activate();
}
