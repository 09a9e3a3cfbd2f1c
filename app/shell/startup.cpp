#include "shell/startup.h"

#include "core/fungsi.h"
#include "core/link.h"
#include "core/pesanmasuk.h"
#include "core/pushtoken.h"
#include "platform/platformservices.h"
#include "core/sharedfiles.h"
#include "core/log.h"
#include "shell/readahead.h"

#include <QDebug>
#include <QQuickView>
#include <QWindow>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>

Startup::Startup(QQuickView &window, const AppSettings &settings, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_settings(settings)
{
    m_tokenLimit.setSingleShot(true);
    m_tokenLimit.setInterval(kTokenLimitMs);
}

void Startup::run()
{
    // 1. The window: full screen and fixed at that size, unless switched off.
    WindowSizing *sizing = PlatformServices::instance().get<WindowSizing>();
    if (m_settings.fullScreen && sizing) {
        // A window manager reports full screen before it has resized the
        // window: the size is fixed only once the window covers its screen.
        const auto whenCovering = [this] {
            if (m_window.visibility() != QWindow::FullScreen || !m_window.screen())
                return;
            if (m_fixedByFallback) {
                // A slow window manager went full screen after the fallback
                // fixed the size: let the window take its screen, then fix it.
                m_fixedByFallback = false;
                m_windowFixed = false;
                if (WindowSizing *sizing = PlatformServices::instance().get<WindowSizing>()) {
                    constexpr int kTanpaBatas = (1 << 24) - 1; // the largest size Qt gives a window
                    sizing->setMinimumSize(QSize(0, 0));
                    sizing->setMaximumSize(QSize(kTanpaBatas, kTanpaBatas));
                }
            }
            if (m_window.size() == m_window.screen()->geometry().size())
                fixWindow();
        };
        connect(&m_window, &QWindow::visibilityChanged, this, whenCovering);
        connect(&m_window, &QWindow::widthChanged, this, whenCovering);
        connect(&m_window, &QWindow::heightChanged, this, whenCovering);
        // Window systems that never report full screen still get a fixed
        // size, 1.5 s after the first frame. Counted from the first frame, not
        // from the start: a window fixed before a slow machine even showed it
        // would stop a window manager from making it full screen at all.
        m_firstFrame = connect(&m_window, &QQuickWindow::frameSwapped, this, [this] {
            disconnect(m_firstFrame);
            QTimer::singleShot(1500, this, [this] {
                if (m_window.visibility() != QWindow::FullScreen) {
                    fixWindow();
                    m_fixedByFallback = m_windowFixed;
                }
            });
        }, Qt::QueuedConnection);
        sizing->setFullScreen(true);
    } else {
        m_window.show();
    }

    // 2. The token, read off the user-interface thread and waited for at most the limit.
    connect(&m_tokenRead, &QFutureWatcher<std::optional<QString>>::finished, this,
            [this] { tokenRestored(m_tokenRead.result()); });
    connect(&m_tokenLimit, &QTimer::timeout, this, [this] {
        qCDebug(lcShell) << "start-up: the token file took too long; starting signed out";
        tokenRestored(std::nullopt);
    });
    if (!m_reader) {
        const SharedFiles files;
        m_reader = [files] { return files.readToken(); };
    }
    m_tokenLimit.start();
    m_tokenRead.setFuture(QtConcurrent::run(m_reader));
}

void Startup::notificationsSetUp()
{
    if (m_notificationsReady)
        return;
    m_notificationsReady = true;
    if (LocalNotifications *notifications = PlatformServices::instance().get<LocalNotifications>())
        notifications->initialize();
}

void Startup::fixWindow()
{
    WindowSizing *sizing = PlatformServices::instance().get<WindowSizing>();
    if (m_windowFixed || !sizing || sizing->windowSize().isEmpty())
        return;
    m_windowFixed = true;
    sizing->setMaximumSize(sizing->windowSize());
    sizing->setMinimumSize(sizing->windowSize());
}

void Startup::tokenRestored(const std::optional<QString> &token)
{
    if (m_started)
        return; // a read that finished after the limit changes nothing
    m_started = true;
    m_tokenLimit.stop();
    Link::instance().setToken(token.value_or(QString()));
    if (!token)
        Link::instance().setMakai(false);

    // 3. Loads that the interface does not wait for.
    const SharedFiles files;
    files.ambilnotif();
    files.ambilanimasisplash();
    files.tkload();
    files.hapusSisaTulisan();
    // Push set-up: local notifications, the message handler, the service.
    // Local notifications talk to the session bus, which can take long (a
    // bus started on demand): they wait for the first frame, so the root
    // screen shows at once.
    connect(&m_window, &QQuickWindow::frameSwapped, this, &Startup::notificationsSetUp,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(kNotificationsLimitMs, this, &Startup::notificationsSetUp);
    if (CloudCore *core = PlatformServices::instance().get<CloudCore>()) {
        core->setMessageHandler([](const QVariantMap &message) {
            qCDebug(lcShell) << "onMessage: a push message";
            PesanMasuk::terima(message);
        });
        core->initialize([](bool ok) {
            if (!ok)
                qCDebug(lcShell) << "push messages are not available here";
        });
    }
    if (Link::instance().isLogin())
        PushToken::sendfirebasetoken();

    // 4. Orientation lock: nothing to do on a desktop. Then the root screen.
    m_window.setSource(ReadAhead::rootScreenUrl());
    emit interfaceStarted();
}
