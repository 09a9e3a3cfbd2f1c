#pragma once
// What the desktop's notification service reports back about the
// notifications this client showed: a click on one (its default action)
// brings the client's window forward. Notifications of other programs, and
// ones that have closed, are ignored.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class NotificationActions : public QObject {
    Q_OBJECT

public:
    // The action every notification carries: the service runs it on a click.
    static constexpr const char *kDefault = "default";
    // The service's own notifications kept track of; older ones are dropped.
    static constexpr int kKept = 100;

    using QObject::QObject;

    void setActivate(std::function<void()> activate) { m_activate = std::move(activate); }
    // Listens to the service's signals on the session bus; false without one.
    bool listen();
    // The identifier the service gave a notification of ours.
    void shown(uint serviceId);
    // How many of ours are open.
    int open() const { return int(m_ours.size()); }

public slots:
    void actionInvoked(uint serviceId, const QString &action);
    void closed(uint serviceId, uint reason);

private:
    std::function<void()> m_activate;
    QList<uint> m_ours;
    bool m_listening = false;
};
