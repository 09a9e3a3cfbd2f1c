#pragma once
// Desktop implementations of the platform services.

#include "mediamodule.h"
#include "notificationactions.h"
#include "platform/services.h"

#include <QPointer>
#include <QWindow>
#include <memory>
#include <mutex>

class DesktopConnectivity : public Connectivity {
public:
    DesktopConnectivity();
    bool isOnline() const override;
};

class DesktopWindowSizing : public WindowSizing {
public:
    explicit DesktopWindowSizing(QWindow *window);
    void setFullScreen(bool on) override;
    QSize windowSize() const override;
    void setMinimumSize(QSize size) override;
    void setMaximumSize(QSize size) override;

private:
    QPointer<QWindow> m_window;
};

// What the photo chooser's dialog reports, once.
class ChooserReply : public QObject {
    Q_OBJECT
public:
    ChooserReply(std::function<void(const QString &)> done, QObject *dialog)
        : QObject(dialog)
        , m_done(std::move(done))
    {
    }
public slots:
    void finished(const QUrl &file);

private:
    std::function<void(const QString &)> m_done;
};

class DesktopFileChooser : public FileChooser {
public:
    // Opens the chooser and returns at once; `done` follows when it closes.
    void chooseImage(std::function<void(const QString &)> done) override;
    // The dialog's one group: the picture formats Qt can read.
    static QString imageFilter();

private:
    QPointer<QObject> m_dialog; // the chooser while it is open
};

// Cloud sign-in and push messaging are not available on this desktop.
class DesktopCloudAuth : public CloudAuth {
public:
    bool isAvailable() const override { return false; }
};

// No push service on this desktop: initialising reports false. Messages
// handed over from outside (PushInbox) still reach the handler.
class DesktopCloudCore : public CloudCore {
public:
    void initialize(std::function<void(bool)> done) override;
    // Messages that came before the handler are handed to it now.
    void setMessageHandler(std::function<void(const QVariantMap &)> handler) override;
    void deliver(const QVariantMap &message);
    int held() const { return int(m_held.size()); }

    static constexpr int kMaxHeld = 100;

private:
    std::function<void(const QVariantMap &)> m_handler;
    QList<QVariantMap> m_held; // arrived during start-up, before the handler
};

// Notifications through the desktop's freedesktop notification service on
// the session bus; without one, show() reports false.
class DesktopLocalNotifications : public LocalNotifications {
public:
    // The program's icon and desktop entry, by the names it is installed under.
    static constexpr const char *kIcon = "zevanta";
    static constexpr const char *kDesktopEntry = "zevanta";

    bool initialize() override;
    bool show(const LocalNotification &notification) override;
    // A click on a notification runs `activate` (brings the window forward).
    void setActivate(std::function<void()> activate) { m_actions.setActivate(std::move(activate)); }
    const NotificationActions &actions() const { return m_actions; }
    // The body as the notification service's markup: every text from the
    // message escaped, the picture's title and summary below it.
    static QString markup(const LocalNotification &notification);

private:
    NotificationActions m_actions;
};

class DesktopPaths : public PathService {
public:
    QString documentsDirectory() const override;
    QString temporaryDirectory() const override;
    QString cacheDirectory() const override;
};

class DesktopPreferences : public Preferences {
public:
    QVariant value(const QString &key, const QVariant &fallback) const override;
    void setValue(const QString &key, const QVariant &value) override;
};

class DesktopUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl &url) override;
};

// The media services' library, loaded at the first call of any of them.
class MediaModule {
public:
    ~MediaModule();
    // nullptr, for good, when the library cannot be loaded.
    MediaServices *services();
    void setSyntheticCamera(bool on);

private:
    std::unique_ptr<MediaServices> m_services;
    std::once_flag m_tried;
    bool m_synthetic = false;
};

// The media services as the application reaches them; each call goes to the
// library (loading it the first time). Without it they report failure.
class ModulePdfRenderer : public PdfRenderer {
public:
    explicit ModulePdfRenderer(MediaModule &module) : m_module(module) {}
    std::unique_ptr<PdfDocument> open(const QString &path) override;

private:
    MediaModule &m_module;
};

class ModuleAudioPlayer : public AudioPlayer {
public:
    explicit ModuleAudioPlayer(MediaModule &module) : m_module(module) {}
    bool initialize() override;
    bool load(const QString &path) override;
    bool play() override;
    bool pause() override;
    bool stop() override;
    void setEnded(std::function<void()> ended) override;
    void setFailed(std::function<void()> failed) override;

private:
    AudioPlayer *player(); // the library's, or nullptr without it
    MediaModule &m_module;
};

class ModuleCameraService : public CameraService {
public:
    explicit ModuleCameraService(MediaModule &module) : m_module(module) {}
    QList<CameraInfo> cameras() override;
    std::unique_ptr<CameraController> createController(const CameraInfo &camera, Preset picture,
                                                       std::optional<Preset> streaming, bool useOpenGL,
                                                       bool enableAudio) override;

private:
    MediaModule &m_module;
};

// A desktop computer cannot vibrate.
class DesktopVibration : public Vibration {
public:
    bool vibrate(int) override { return false; }
};

class PlatformServices;

// All of the desktop's services, owned for the life of the process.
class DesktopServices {
public:
    // The environment the services need, set first thing in main(): no other
    // thread may be reading the environment while it changes (libcurl reads
    // proxy settings from it on the network thread).
    static void prepareEnvironment()
    {
        // The GStreamer media back end: the FFmpeg one of Qt 6.4 crashes without a sound device.
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        // The scene graph's texture atlas is sized to the window unless told
        // (1024 x 1024 pixels, 4 MB, on a laptop's screen) and is allocated
        // whole for the first small picture, the splash's logo. The screens'
        // icons fill a fraction of 512 x 512; larger pictures get textures
        // of their own.
        if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
            qputenv("QSG_ATLAS_WIDTH", "512");
            qputenv("QSG_ATLAS_HEIGHT", "512");
        }
    }

    explicit DesktopServices(QWindow *window);
    DesktopCloudCore &cloudCore() { return m_cloudCore; }
    DesktopLocalNotifications &notifications() { return m_notifications; }
    MediaModule &media() { return m_media; }
    // Registers the services with the application, in the fixed order.
    void registerAll(PlatformServices &services);

private:
    DesktopConnectivity m_connectivity;
    DesktopWindowSizing m_windowSizing;
    DesktopFileChooser m_fileChooser;
    DesktopCloudAuth m_cloudAuth;
    DesktopLocalNotifications m_notifications;
    DesktopCloudCore m_cloudCore;
    MediaModule m_media;
    ModulePdfRenderer m_pdfRenderer{m_media};
    DesktopPaths m_paths;
    DesktopPreferences m_preferences;
    DesktopUrlLauncher m_urlLauncher;
    ModuleAudioPlayer m_audioPlayer{m_media};
    ModuleCameraService m_camera{m_media};
    DesktopVibration m_vibration;
};
