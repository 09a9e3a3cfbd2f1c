#pragma once
// Desktop implementations of the platform services.

#include "gstcamera.h"
#include "platform/services.h"

#include <QPointer>
#include <QWindow>
#include <memory>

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

class DesktopFileChooser : public FileChooser {
public:
    void chooseImage(std::function<void(const QString &)> done) override;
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
    void setMessageHandler(std::function<void(const QVariantMap &)> handler) override { m_handler = std::move(handler); }
    void deliver(const QVariantMap &message);

private:
    std::function<void(const QVariantMap &)> m_handler;
};

// Notifications through the desktop's freedesktop notification service on
// the session bus; without one, show() reports false.
class DesktopLocalNotifications : public LocalNotifications {
public:
    bool initialize() override;
    bool show(const LocalNotification &notification) override;
};

// Qt PDF (PDFium): the document is loaded once and pages are drawn on demand.
class DesktopPdfRenderer : public PdfRenderer {
public:
    std::unique_ptr<PdfDocument> open(const QString &path) override;
};

class DesktopPaths : public PathService {
public:
    QString documentsDirectory() const override;
    QString temporaryDirectory() const override;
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

// Listening audio through Qt Multimedia (GStreamer). Without a sound device
// the media still plays, to no output; nothing here waits on the device.
class DesktopAudioPlayer : public AudioPlayer {
public:
    DesktopAudioPlayer();
    ~DesktopAudioPlayer() override;
    bool initialize() override;
    bool load(const QString &path) override;
    bool play() override;
    bool pause() override;
    bool stop() override;
    void setEnded(std::function<void()> ended) override;

private:
    struct Media;
    std::unique_ptr<Media> m_media;
    std::function<void()> m_ended;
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
    explicit DesktopServices(QWindow *window);
    DesktopCloudCore &cloudCore() { return m_cloudCore; }
    GstCameraService &camera() { return m_camera; }
    // Registers the services with the application, in the fixed order.
    void registerAll(PlatformServices &services);

private:
    DesktopConnectivity m_connectivity;
    DesktopWindowSizing m_windowSizing;
    DesktopFileChooser m_fileChooser;
    DesktopCloudAuth m_cloudAuth;
    DesktopLocalNotifications m_notifications;
    DesktopCloudCore m_cloudCore;
    DesktopPdfRenderer m_pdfRenderer;
    DesktopPaths m_paths;
    DesktopPreferences m_preferences;
    DesktopUrlLauncher m_urlLauncher;
    DesktopAudioPlayer m_audioPlayer;
    GstCameraService m_camera;
    DesktopVibration m_vibration;
};
