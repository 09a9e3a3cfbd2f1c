// Notifications on the desktop's notification service, against a service of
// the test's own on a private session bus (run under dbus-run-session): what
// each notification carries, and a click on one bringing the window forward.

#include "desktopservices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QMutex>
#include <QTest>
#include <QThread>

// Stands in for the desktop's notification service: records each Notify.
// It answers on a thread of its own, as a service in another process would
// (the client's first call waits for its answer).
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString app;
        QString icon;
        QString summary;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    uint last() const
    {
        QMutexLocker lock(&m_mutex);
        return m_next;
    }

public slots:
    uint Notify(const QString &app, uint, const QString &icon, const QString &summary, const QString &,
                const QStringList &actions, const QVariantMap &hints, int)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append({app, icon, summary, actions, hints});
        return ++m_next;
    }
    QString GetServerInformation(QString &vendor, QString &version, QString &protocol)
    {
        vendor = QStringLiteral("tests");
        version = protocol = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }

private:
    mutable QMutex m_mutex;
    QList<Call> m_calls;
    uint m_next = 40;
};

class TestNotifyActions : public QObject {
    Q_OBJECT

    QDBusConnection m_service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("service"));
    FakeNotifications m_fake;
    QThread m_thread;

    void emitSignal(const char *name, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QString::fromLatin1(name));
        signal.setArguments(arguments);
        QVERIFY(m_service.send(signal));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no private session bus: run under dbus-run-session");
        QVERIFY(m_service.isConnected());
        m_fake.moveToThread(&m_thread);
        m_thread.start();
        QVERIFY(m_service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_fake,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(m_service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void cleanupTestCase()
    {
        m_thread.quit();
        m_thread.wait();
    }

    // Each notification names the program (icon and desktop entry) and has a
    // default action; clicking it brings the window forward, once per click,
    // and only for a notification of ours that is still open.
    void aClickBringsTheWindowForward()
    {
        int activated = 0;
        DesktopLocalNotifications notifications;
        notifications.setActivate([&activated] { ++activated; });
        QVERIFY(notifications.initialize());
        QVERIFY(notifications.show({7, QStringLiteral("Jadwal baru"), QStringLiteral("Isi"), QStringLiteral("jadwal-3"), {}, {}, {}}));
        QTRY_COMPARE(m_fake.calls().size(), 1);
        const FakeNotifications::Call call = m_fake.calls().constFirst();
        QCOMPARE(call.app, QStringLiteral("zevanta"));
        QCOMPARE(call.icon, QStringLiteral("zevanta"));
        QCOMPARE(call.summary, QStringLiteral("Jadwal baru"));
        QCOMPARE(call.actions.value(0), QStringLiteral("default"));
        QCOMPARE(call.actions.size() % 2, 0); // identifier and label pairs
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("zevanta"));
        const uint ours = m_fake.last();
        QTRY_COMPARE(notifications.actions().open(), 1);

        emitSignal("ActionInvoked", {ours + 1, QStringLiteral("default")}); // another program's
        emitSignal("ActionInvoked", {ours, QStringLiteral("other")});
        emitSignal("ActionInvoked", {ours, QStringLiteral("default")});
        QTRY_COMPARE(activated, 1);
        emitSignal("NotificationClosed", {ours, 2u});
        QTRY_COMPARE(notifications.actions().open(), 0);
        emitSignal("ActionInvoked", {ours, QStringLiteral("default")});
        // The service's messages come in the order it sent them: once the
        // next notification is known, the click on the closed one was seen.
        QVERIFY(notifications.show({8, QStringLiteral("Lagi"), QStringLiteral("Isi"), QStringLiteral("jadwal-4"), {}, {}, {}}));
        QTRY_COMPARE(notifications.actions().open(), 1);
        QCOMPARE(activated, 1);
    }
};

QTEST_GUILESS_MAIN(TestNotifyActions)
#include "tst_notifyactions.moc"
