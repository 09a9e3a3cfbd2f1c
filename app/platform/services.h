#pragma once
// Interfaces of the platform facilities the application calls. The host
// provides the desktop implementations; tests register fakes. A facility the
// platform lacks reports failure through the return value or callback.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class Connectivity {
public:
    static constexpr const char *serviceName = "connectivity";
    virtual ~Connectivity() = default;
    // False only when the platform knows there is no network at all.
    virtual bool isOnline() const = 0;
};

class WindowSizing {
public:
    static constexpr const char *serviceName = "window-sizing";
    virtual ~WindowSizing() = default;
    virtual void setFullScreen(bool on) = 0;
    virtual QSize windowSize() const = 0;
    virtual void setMinimumSize(QSize size) = 0;
    virtual void setMaximumSize(QSize size) = 0;
};

class FileChooser {
public:
    static constexpr const char *serviceName = "file-chooser";
    virtual ~FileChooser() = default;
    // Calls back with the chosen image file's path, or "" when cancelled or unavailable.
    virtual void chooseImage(std::function<void(const QString &path)> done) = 0;
};

class CloudAuth {
public:
    static constexpr const char *serviceName = "cloud-auth";
    virtual ~CloudAuth() = default;
    virtual bool isAvailable() const = 0;
};

class CloudCore {
public:
    static constexpr const char *serviceName = "cloud-core";
    virtual ~CloudCore() = default;
    // Calls back with false when push messaging cannot be used here.
    virtual void initialize(std::function<void(bool ok)> done) = 0;
    // Every push message the platform delivers, as {"notification": {...}, "data": {...}}.
    virtual void setMessageHandler(std::function<void(const QVariantMap &message)> handler) = 0;
};

// Notifications in the system's tray. A platform without a notification
// service reports false and shows nothing.
struct LocalNotification {
    int id = 0;
    QString title;
    QString body;
    QString payload;
    QString imagePath;    // "" for none
    QString imageTitle;   // shown with the picture
    QString imageSummary;
};

class LocalNotifications {
public:
    static constexpr const char *serviceName = "local-notifications";
    virtual ~LocalNotifications() = default;
    virtual bool initialize() = 0;
    virtual bool show(const LocalNotification &notification) = 0;
};

// An opened PDF; pages are numbered from 1.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;
    virtual int pageCount() const = 0;
    // In points; empty when the page does not exist.
    virtual QSizeF pageSize(int page) const = 0;
    // The page drawn at `size` pixels on a transparent background; a null
    // image on failure.
    virtual QImage render(int page, QSize size) = 0;
};

class PdfRenderer {
public:
    static constexpr const char *serviceName = "pdf-renderer";
    virtual ~PdfRenderer() = default;
    // nullptr when the file cannot be opened as a PDF.
    virtual std::unique_ptr<PdfDocument> open(const QString &path) = 0;
};

class PathService {
public:
    static constexpr const char *serviceName = "paths";
    virtual ~PathService() = default;
    // "" when the directory cannot be determined.
    virtual QString documentsDirectory() const = 0;
    virtual QString temporaryDirectory() const = 0;
    // This account's private cache: large copies that may go at any time.
    virtual QString cacheDirectory() const { return {}; }
};

class Preferences {
public:
    static constexpr const char *serviceName = "preferences";
    virtual ~Preferences() = default;
    virtual QVariant value(const QString &key, const QVariant &fallback = {}) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
};

class UrlLauncher {
public:
    static constexpr const char *serviceName = "url-launcher";
    virtual ~UrlLauncher() = default;
    // False when no handler could open the address.
    virtual bool openUrl(const QUrl &url) = 0;
};

struct CameraInfo {
    QString name;
    bool frontFacing = false; // lens direction: front, unless the device says otherwise
    int sensorOrientation = 0;
    QString id; // the service's own handle for the device
};

struct CameraError {
    QString code;
    QString description;
};

// One opened camera. Reports come on the thread that made the call.
class CameraController {
public:
    using Done = std::function<void(bool ok, const CameraError &error)>;
    virtual ~CameraController() = default;
    virtual CameraInfo camera() const = 0;
    virtual void initialize(Done done) = 0;
    // Fails when not initialised or already streaming, or when the server refuses.
    virtual void startStreaming(const QString &url, Done done) = 0;
    virtual void stopStreaming(Done done) = 0;
    virtual bool isInitialized() const = 0;
    // False again once the stream has ended, whoever ended it.
    virtual bool isStreaming() const = 0;
    virtual QSize previewSize() const = 0;
    // The latest picture; null before the first one.
    virtual QImage previewFrame() const = 0;
    // Called on the controller's thread when a new picture is there.
    virtual void setFrameCallback(std::function<void()> callback) = 0;
    // While the exam's own requests are on their way, the stream gives them
    // the line: it sends at its lowest rate, then goes back to its own.
    virtual void setYield(bool yielding) { (void)yielding; }
    // A request of the program's crossed the line: its TCP handshake (with
    // the first hop) and TLS handshake (with the server) took this long.
    virtual void requestTimed(int connectMs, int handshakeMs)
    {
        (void)connectMs;
        (void)handshakeMs;
    }
};

class CameraService {
public:
    static constexpr const char *serviceName = "camera";
    enum class Preset { Low, Medium };
    virtual ~CameraService() = default;
    // The cameras of this device; empty when there are none. Called away
    // from the interface thread, one call at a time: it may take seconds.
    virtual QList<CameraInfo> cameras() = 0;
    // Not yet initialised. Releasing is destroying it.
    virtual std::unique_ptr<CameraController> createController(const CameraInfo &camera, Preset picture,
                                                               std::optional<Preset> streaming, bool useOpenGL,
                                                               bool enableAudio) = 0;
};

// The one audio player of the process. Each call reports whether the player
// did what was asked; a platform without sound output may still play (to a
// null output) or report false, but never blocks.
class AudioPlayer {
public:
    static constexpr const char *serviceName = "audio-player";
    virtual ~AudioPlayer() = default;
    virtual bool initialize() = 0;
    virtual bool load(const QString &path) = 0;
    virtual bool play() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    // Called when what was playing has reached its end.
    virtual void setEnded(std::function<void()> ended) = 0;
    // Called when what was loaded turns out not to be playable after play()
    // had reported success (an error the player finds while playing).
    virtual void setFailed(std::function<void()> failed) = 0;
};

class Vibration {
public:
    static constexpr const char *serviceName = "vibration";
    virtual ~Vibration() = default;
    // False when the device cannot vibrate.
    virtual bool vibrate(int milliseconds) = 0;
};
