/*
 * Carries one message per connection from a short-lived sender to the running instance over a
 * local socket. send() checks the file, connects, writes and hangs up; listen() takes the socket
 * name, and accept() gathers bytes until the peer disconnects, then decides what they mean. There
 * is no length prefix and no reply: closing the connection is what ends a message.
 */
#include "pushinbox.h"
#include "core/log.h"
#include "desktopservices.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>

QString PushInbox::socketName()
{
    const QString fromEnv = qEnvironmentVariable("ZEVANTA_PUSH_SOCKET");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // In this account's private folder (0700), which nobody else can enter
    // to take the name first.
    const QString dir = DesktopPaths().temporaryDirectory();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/push");
}

int PushInbox::send(const QString &file, QString *error)
{
    QFile f(file);
    // A file of exactly 65536 bytes passes and one of 65537 is refused, the same limit accept()
    // applies.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxMessage) {
        *error = QStringLiteral("cannot read %1 (at most 64 KiB)").arg(file);
        // 2 means the file itself is unusable; 1, further down, means there is no instance to hand
        // it to.
        return 2;
    }
    const QByteArray message = f.readAll();
    if (!QJsonDocument::fromJson(message).isObject()) {
        *error = QStringLiteral("%1 is not a JSON object").arg(file);
        return 2;
    }
    const QString name = socketName();
    if (name.isEmpty()) {
        *error = QStringLiteral("no private folder for the push socket");
        return 1;
    }
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(3000)) {
        *error = QStringLiteral("no running zevanta to hand the message to");
        return 1;
    }
    socket.write(message);
    socket.waitForBytesWritten(3000);
    // The receiver parses only once the connection closes. The state is checked first because the
    // socket may already be unconnected, and then there is nothing to wait for.
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(3000);
    return 0;
}

PushInbox::PushInbox(std::function<void(const QVariantMap &)> deliver, std::function<void()> activate, QObject *parent)
    : QObject(parent)
    , m_deliver(std::move(deliver))
    , m_activate(std::move(activate))
{
    // Only this user may connect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &PushInbox::accept);
}

bool PushInbox::listen()
{
    const QString name = socketName();
    if (name.isEmpty()) {
        qCWarning(lcHost) << "push inbox: no private folder for the socket";
        return false;
    }
    // A socket that answers belongs to a running instance, which keeps it;
    // only one left by a crashed run is removed.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(1000)) {
        probe.abort();
        qCWarning(lcHost) << "push inbox: another zevanta of this account receives push messages";
        return false;
    }
    // Must follow the probe. On Unix a leftover socket file makes listen() fail even with nobody
    // behind it.
    QLocalServer::removeServer(name);
    if (!m_server.listen(name)) {
        qCWarning(lcHost) << "push inbox:" << m_server.errorString();
        return false;
    }
    return true;
}

void PushInbox::accept()
{
    // One signal may stand for several waiting connections, so take them until none is left.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // Shared by both handlers below, since a message may arrive in pieces; freed on
        // disconnect.
        auto *buffer = new QByteArray;
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxMessage)
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, socket, [this, socket, buffer] {
            // Picks up bytes that came in just before the close. An oversized message also ends
            // here after abort(), and falls through to the warning.
            buffer->append(socket->readAll());
            const QJsonDocument doc = QJsonDocument::fromJson(*buffer);
            if (buffer->isEmpty())
                ; // another instance checking that this one is alive
            else if (*buffer == kActivate) {
                if (m_activate)
                    m_activate();
            } else if (buffer->size() <= kMaxMessage && doc.isObject())
                m_deliver(doc.object().toVariantMap());
            else
                qCWarning(lcHost) << "push inbox: a message that is not a JSON object was ignored";
            delete buffer;
            // Deferred, because this runs inside the socket's own signal.
            socket->deleteLater();
        });
    }
}
