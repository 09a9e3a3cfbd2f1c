#include "desktopservices.h"

#include "platform/platformservices.h"
#include "core/log.h"

#include <QAudioOutput>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QMediaPlayer>
#include <QDir>
#include <QFileDialog>
#include <QNetworkInformation>
#include <QPdfDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

DesktopConnectivity::DesktopConnectivity() = default;

bool DesktopConnectivity::isOnline() const
{
    // The backend (on the system bus) loads when first asked, not with the program.
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    Q_UNUSED(loaded);
    const QNetworkInformation *info = QNetworkInformation::instance();
    // Without a backend nothing is known, so assume the network is there.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

DesktopWindowSizing::DesktopWindowSizing(QWindow *window)
    : m_window(window)
{
}

void DesktopWindowSizing::setFullScreen(bool on)
{
    if (m_window)
        on ? m_window->showFullScreen() : m_window->showNormal();
}

QSize DesktopWindowSizing::windowSize() const
{
    return m_window ? m_window->size() : QSize();
}

void DesktopWindowSizing::setMinimumSize(QSize size)
{
    if (m_window)
        m_window->setMinimumSize(size);
}

void DesktopWindowSizing::setMaximumSize(QSize size)
{
    if (m_window)
        m_window->setMaximumSize(size);
}

void DesktopFileChooser::chooseImage(std::function<void(const QString &)> done)
{
    const QString path = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Pilih foto"), QDir::homePath(),
                                                      QStringLiteral("images (*)"));
    done(path);
}

void DesktopCloudCore::initialize(std::function<void(bool)> done)
{
    QTimer::singleShot(0, [done] { done(false); });
}

void DesktopCloudCore::deliver(const QVariantMap &message)
{
    if (m_handler)
        m_handler(message);
}

namespace {
QDBusInterface *notificationService()
{
    static QDBusInterface *service = [] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return static_cast<QDBusInterface *>(nullptr);
        auto *i = new QDBusInterface(QStringLiteral("org.freedesktop.Notifications"),
                                     QStringLiteral("/org/freedesktop/Notifications"),
                                     QStringLiteral("org.freedesktop.Notifications"), bus);
        i->setTimeout(3000);
        return i;
    }();
    return service;
}
} // namespace

bool DesktopLocalNotifications::initialize()
{
    QDBusInterface *service = notificationService();
    return service && service->isValid();
}

bool DesktopLocalNotifications::show(const LocalNotification &n)
{
    QDBusInterface *service = notificationService();
    if (!service || !service->isValid())
        return false;
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    QString body = n.body.toHtmlEscaped();
    if (!n.imagePath.isEmpty()) {
        hints.insert(QStringLiteral("image-path"), QUrl::fromLocalFile(n.imagePath).toString());
        // The picture's title and summary, as the big-picture style shows them.
        body += QStringLiteral("<br><b>%1</b><br>%2").arg(n.imageTitle, n.imageSummary);
    }
    const QDBusMessage reply = service->call(QStringLiteral("Notify"), QStringLiteral("zevanta"), uint(0),
                                             n.imagePath, n.title, body, QStringList(), hints, int(-1));
    return reply.type() == QDBusMessage::ReplyMessage;
}

namespace {
class QtPdfDocument : public PdfDocument {
public:
    QPdfDocument doc;
    int pageCount() const override { return doc.pageCount(); }
    QSizeF pageSize(int page) const override
    {
        if (page < 1 || page > doc.pageCount())
            return {};
        return doc.pagePointSize(page - 1);
    }
    QImage render(int page, QSize size) override
    {
        if (page < 1 || page > doc.pageCount() || size.isEmpty())
            return {};
        return doc.render(page - 1, size);
    }
};
} // namespace

std::unique_ptr<PdfDocument> DesktopPdfRenderer::open(const QString &path)
{
    auto document = std::make_unique<QtPdfDocument>();
    if (document->doc.load(path) != QPdfDocument::Error::None)
        return nullptr;
    return document;
}

QString DesktopPaths::documentsDirectory() const
{
    // The application's own data folder, not the user's visible Documents.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return {};
    return dir;
}

QString DesktopPaths::temporaryDirectory() const
{
    return QDir::tempPath();
}

QVariant DesktopPreferences::value(const QString &key, const QVariant &fallback) const
{
    return QSettings().value(QStringLiteral("preferences/") + key, fallback);
}

void DesktopPreferences::setValue(const QString &key, const QVariant &value)
{
    QSettings().setValue(QStringLiteral("preferences/") + key, value);
}

bool DesktopUrlLauncher::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

DesktopServices::DesktopServices(QWindow *window)
    : m_windowSizing(window)
{
}

void DesktopServices::registerAll(PlatformServices &services)
{
    services.add<Connectivity>(&m_connectivity);
    services.add<WindowSizing>(&m_windowSizing);
    services.add<FileChooser>(&m_fileChooser);
    services.add<CloudAuth>(&m_cloudAuth);
    services.add<CloudCore>(&m_cloudCore);
    services.add<LocalNotifications>(&m_notifications);
    services.add<PdfRenderer>(&m_pdfRenderer);
    services.add<PathService>(&m_paths);
    services.add<Preferences>(&m_preferences);
    services.add<UrlLauncher>(&m_urlLauncher);
    services.add<Vibration>(&m_vibration);
    // The media services come last.
    services.add<AudioPlayer>(&m_audioPlayer);
    services.add<CameraService>(&m_camera);
}

struct DesktopAudioPlayer::Media {
    QAudioOutput output;
    QMediaPlayer player;
};

DesktopAudioPlayer::DesktopAudioPlayer() = default;
DesktopAudioPlayer::~DesktopAudioPlayer() = default;

bool DesktopAudioPlayer::initialize()
{
    if (m_media)
        return true;
    // The GStreamer back end: the FFmpeg one of Qt 6.4 crashes without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    m_media = std::make_unique<Media>();
    m_media->player.setAudioOutput(&m_media->output);
    QObject::connect(&m_media->player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && m_ended)
            m_ended();
    });
    QObject::connect(&m_media->player, &QMediaPlayer::errorOccurred, [](QMediaPlayer::Error, const QString &why) {
        qCWarning(lcHost).noquote() << "audio player:" << why;
    });
    return true;
}

bool DesktopAudioPlayer::load(const QString &path)
{
    if (!initialize())
        return false;
    m_media->player.setSource(QUrl::fromLocalFile(path));
    return m_media->player.error() == QMediaPlayer::NoError;
}

bool DesktopAudioPlayer::play()
{
    if (!initialize())
        return false;
    m_media->player.play();
    return m_media->player.playbackState() == QMediaPlayer::PlayingState && m_media->player.error() == QMediaPlayer::NoError;
}

bool DesktopAudioPlayer::pause()
{
    if (!initialize())
        return false;
    m_media->player.pause();
    return m_media->player.playbackState() == QMediaPlayer::PausedState;
}

bool DesktopAudioPlayer::stop()
{
    if (!initialize())
        return false;
    m_media->player.stop();
    return m_media->player.playbackState() == QMediaPlayer::StoppedState;
}

void DesktopAudioPlayer::setEnded(std::function<void()> ended)
{
    m_ended = std::move(ended);
}
