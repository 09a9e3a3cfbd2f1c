#pragma once
// The start-up sequence: window, token, background loads, then the root screen.

#include "appexport.h"
#include "core/appsettings.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class QQuickView;

class APP_EXPORT Startup : public QObject {
    Q_OBJECT

public:
    static constexpr int kTokenLimitMs = 10000;
    // Local notifications start at the first frame, or after this at the latest.
    static constexpr int kNotificationsLimitMs = 1000;

    Startup(QQuickView &window, const AppSettings &settings, QObject *parent = nullptr);
    void run();
    void setTokenLimit(int ms) { m_tokenLimit.setInterval(ms); }
    // Replaces the token file read (tests use a slow or failing one); runs on a worker thread.
    void setTokenReader(std::function<std::optional<QString>()> reader) { m_reader = std::move(reader); }

signals:
    // The token has been restored (or given up on) and the root screen is loading.
    void interfaceStarted();

private:
    void fixWindow();
    void notificationsSetUp();
    void tokenRestored(const std::optional<QString> &token);

    QQuickView &m_window;
    AppSettings m_settings;
    QFutureWatcher<std::optional<QString>> m_tokenRead;
    QTimer m_tokenLimit;
    std::function<std::optional<QString>()> m_reader;
    bool m_started = false;
    bool m_notificationsReady = false;
    bool m_windowFixed = false;
    bool m_fixedByFallback = false; // fixed before any full screen was reported
    QMetaObject::Connection m_firstFrame;
};
