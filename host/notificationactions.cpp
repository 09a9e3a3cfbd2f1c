/*
 * Subscribes to the notification service's two signals and keeps a short list of the identifiers
 * this client was given. A click runs the activate callback only for an identifier still in that
 * list, and a closing removes it.
 */
#include "notificationactions.h"

#include <QDBusConnection>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

bool NotificationActions::listen()
{
    if (m_listening)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    m_listening = bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                              SLOT(actionInvoked(uint, QString)))
                  && bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                                 SLOT(closed(uint, uint)));
    return m_listening;
}

void NotificationActions::shown(uint serviceId)
{
    // Removing first keeps each identifier once and moves a repeated one to the newest end, so the
    // oldest are dropped past kKept.
    m_ours.removeAll(serviceId);
    m_ours.append(serviceId);
    while (m_ours.size() > kKept)
        m_ours.removeFirst();
}

void NotificationActions::actionInvoked(uint serviceId, const QString &action)
{
    if (action != QLatin1String(kDefault) || !m_ours.contains(serviceId))
        return;
    if (m_activate)
        m_activate();
}

void NotificationActions::closed(uint serviceId, uint)
{
    m_ours.removeAll(serviceId);
}
