#pragma once
// Push messages from outside the process. This desktop has no push service,
// so a message (a JSON file as a push service would deliver it) is handed to
// the running instance over a local socket that only the same user can open:
//   zevanta --push MESSAGE.json

#include <QLocalServer>
#include <QString>
#include <QVariantMap>
#include <functional>

class PushInbox : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMaxMessage = 64 * 1024;
    // What a later start sends when there is no session bus: bring the window forward.
    static constexpr const char *kActivate = "activate";

    // ZEVANTA_PUSH_SOCKET, or "push" in this account's private temporary
    // folder; "" when there is none.
    static QString socketName();
    // Sends the file's message to the running instance; a message for the exit code.
    static int send(const QString &file, QString *error);

    explicit PushInbox(std::function<void(const QVariantMap &)> deliver, std::function<void()> activate = {},
                       QObject *parent = nullptr);
    // False when another instance already listens (it keeps its socket).
    bool listen();

private:
    void accept();
    QLocalServer m_server;
    std::function<void(const QVariantMap &)> m_deliver;
    std::function<void()> m_activate;
};
