#include "desktopservices.h"
#include "forwardingpage.h"

#include "core/appmodule.h"
#include "core/localfiles.h"
#include "core/log.h"
#include "platform/platformservices.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QWindow>
#include <QImageReader>
#include <QMimeDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QNetworkInformation>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <unistd.h>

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

QString DesktopFileChooser::imageFilter()
{
    // The picture formats this Qt can read, e.g. "images (*.bmp *.jpeg *.jpg
    // *.png ...)": only those that are pictures (a PDF page is not a photo).
    const QMimeDatabase types;
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        if (types.mimeTypeForFile(QStringLiteral("x.") + suffix, QMimeDatabase::MatchExtension).name().startsWith(u"image/"))
            patterns << QStringLiteral("*.") + suffix;
    }
    patterns.removeDuplicates();
    return QStringLiteral("images (%1)").arg(patterns.join(u' '));
}

void DesktopFileChooser::chooseImage(std::function<void(const QString &)> done)
{
    // One chooser at a time: a second request leaves the open one as it is.
    if (m_dialog)
        return;
    // The application's window: the dialog belongs to it, and its engine
    // makes the dialog.
    QQuickView *main = qobject_cast<QQuickView *>(QGuiApplication::focusWindow());
    if (!main) {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *w : windows)
            if (auto *view = qobject_cast<QQuickView *>(w); view && view->isVisible())
                main = view;
    }
    if (!main || !main->engine()) {
        qCWarning(lcProfile) << "no window to open the photo chooser over";
        QTimer::singleShot(0, [done] { done(QString()); });
        return;
    }
    // Qt Quick Dialogs shows the desktop's own dialog where the desktop has
    // one (a portal, GTK) and its own otherwise, in the desktop's language.
    // Opened, not run: nothing waits inside the caller, so nothing the
    // application does meanwhile (a late sign-out) can remove a screen from
    // under a handler that is still running.
    QQmlComponent component(main->engine());
    component.setData(QByteArrayLiteral("import QtQuick\n"
                                        "import QtQuick.Dialogs\n"
                                        "FileDialog {\n"
                                        "    signal finished(url file)\n"
                                        "    fileMode: FileDialog.OpenFile\n"
                                        "    modality: Qt.ApplicationModal\n"
                                        "    onAccepted: finished(selectedFile)\n"
                                        "    onRejected: finished(\"\")\n"
                                        "}\n"),
                      QUrl(QStringLiteral("qrc:/zevanta/PhotoChooser.qml")));
    QObject *dialog = component.create();
    if (!dialog) {
        qCWarning(lcProfile).noquote() << "the photo chooser cannot open:" << component.errorString();
        QTimer::singleShot(0, [done] { done(QString()); });
        return;
    }
    m_dialog = dialog;
    dialog->setProperty("title", QStringLiteral("Pilih foto"));
    dialog->setProperty("nameFilters", QStringList{imageFilter()});
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(QDir::homePath()));
    dialog->setProperty("parentWindow", QVariant::fromValue(static_cast<QWindow *>(main)));
    auto *reply = new ChooserReply(std::move(done), dialog);
    QObject::connect(dialog, SIGNAL(finished(QUrl)), reply, SLOT(finished(QUrl)));
    QMetaObject::invokeMethod(dialog, "open");
}

void ChooserReply::finished(const QUrl &file)
{
    if (m_done)
        std::exchange(m_done, {})(file.isLocalFile() ? file.toLocalFile() : QString());
    parent()->deleteLater(); // the dialog, and this with it
}

void DesktopCloudCore::initialize(std::function<void(bool)> done)
{
    QTimer::singleShot(0, [done] { done(false); });
}

void DesktopCloudCore::setMessageHandler(std::function<void(const QVariantMap &)> handler)
{
    m_handler = std::move(handler);
    if (!m_handler)
        return;
    const QList<QVariantMap> held = std::exchange(m_held, {});
    for (const QVariantMap &message : held)
        m_handler(message);
}

void DesktopCloudCore::deliver(const QVariantMap &message)
{
    if (m_handler)
        m_handler(message);
    else if (m_held.size() < kMaxHeld)
        m_held.append(message);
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
    if (!service || !service->isValid())
        return false;
    m_actions.listen();
    return true;
}

QString DesktopLocalNotifications::markup(const LocalNotification &n)
{
    QString body = n.body.toHtmlEscaped();
    // The picture's title and summary, as the big-picture style shows them.
    if (!n.imagePath.isEmpty())
        body += QStringLiteral("<br><b>%1</b><br>%2").arg(n.imageTitle.toHtmlEscaped(), n.imageSummary.toHtmlEscaped());
    return body;
}

bool DesktopLocalNotifications::show(const LocalNotification &n)
{
    QDBusInterface *service = notificationService();
    if (!service || !service->isValid())
        return false;
    m_actions.listen();
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))},
                      {QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopEntry)}};
    const QString body = markup(n);
    if (!n.imagePath.isEmpty())
        hints.insert(QStringLiteral("image-path"), QUrl::fromLocalFile(n.imagePath).toString());
    // The default action is what a click on the notification runs.
    const QStringList actions{QString::fromLatin1(NotificationActions::kDefault), QStringLiteral("Buka")};
    // Sent without waiting: a slow notification service never holds up the
    // interface. What it answers only reaches the debug log.
    QDBusMessage call = QDBusMessage::createMethodCall(service->service(), service->path(), service->interface(),
                                                       QStringLiteral("Notify"));
    call << QStringLiteral("zevanta") << uint(0) << QString::fromLatin1(kIcon) << n.title << body << actions
         << QVariant::fromValue(hints) << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(service->connection().asyncCall(call, 3000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_actions,
                     [id = n.id, actions = &m_actions](QDBusPendingCallWatcher *w) {
                         const QDBusPendingReply<uint> reply = *w;
                         if (reply.isError())
                             qCDebug(lcHost).noquote() << "notification" << id << "not shown:" << reply.error().message();
                         else
                             actions->shown(reply.value());
                         w->deleteLater();
                     });
    return true;
}

QString DesktopPaths::documentsDirectory() const
{
    // The application's own data folder, not the user's visible Documents.
    return LocalFiles::folderPribadi(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DesktopPaths::temporaryDirectory() const
{
    // Listening audio, time files and book copies have predictable names, so
    // they never go in the shared /tmp: the session's runtime folder (a
    // tmpfs of this account's own), else this account's cache folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        if (const QString dir = LocalFiles::folderPribadi(runtime + QStringLiteral("/zevanta")); !dir.isEmpty())
            return dir;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : LocalFiles::folderPribadi(cache + QStringLiteral("/zevanta/tmp"));
}

QString DesktopPaths::cacheDirectory() const
{
    // On disk, unlike the runtime folder, which is often small and held in memory.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : LocalFiles::folderPribadi(cache + QStringLiteral("/zevanta/salinan"));
}

QVariant DesktopPreferences::value(const QString &key, const QVariant &fallback) const
{
    return QSettings().value(QStringLiteral("preferences/") + key, fallback);
}

void DesktopPreferences::setValue(const QString &key, const QVariant &value)
{
    QSettings().setValue(QStringLiteral("preferences/") + key, value);
}

namespace {

// An address may carry the sign-in token, and Qt prints the whole address
// when it finds no browser: while one is being opened, this thread's messages
// have it blanked out.
thread_local QStringList t_alamatDibuka;
QtMessageHandler g_handlerSebelumnya = nullptr;

void tanpaAlamat(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString bersih = message;
    for (const QString &alamat : std::as_const(t_alamatDibuka))
        bersih.replace(alamat, QStringLiteral("<alamat>"));
    g_handlerSebelumnya(type, context, bersih);
}

} // namespace

bool DesktopUrlLauncher::openUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    // A web address goes through a page of this account's own, so that the
    // token it may carry is on no command line.
    QUrl handed = url;
    if (url.scheme() == u"https" || url.scheme() == u"http") {
        const QString page = ForwardingPage::make(url, DesktopPaths().temporaryDirectory());
        if (!page.isEmpty())
            handed = QUrl::fromLocalFile(page);
        else
            qCWarning(lcHost) << "no forwarding page could be written; the address goes to the browser as it is";
    }
    // The desktop's opener, where there is one, with its messages (which
    // repeat the address) discarded.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty()) {
        QProcess opener;
        opener.setProgram(xdgOpen);
        opener.setArguments({QString::fromUtf8(handed.toEncoded())});
        opener.setStandardOutputFile(QProcess::nullDevice());
        opener.setStandardErrorFile(QProcess::nullDevice());
        return opener.startDetached();
    }
    t_alamatDibuka = {url.toString(), QString::fromUtf8(url.toEncoded()), url.toDisplayString()};
    g_handlerSebelumnya = qInstallMessageHandler(tanpaAlamat);
    const bool opened = QDesktopServices::openUrl(handed);
    qInstallMessageHandler(g_handlerSebelumnya);
    t_alamatDibuka.clear();
    return opened;
}

MediaModule::~MediaModule() = default;

MediaServices *MediaModule::services()
{
    // The camera listing may be the first to ask, from its worker thread.
    std::call_once(m_tried, [this] {
        if (auto create = reinterpret_cast<MediaServicesCreate *>(AppModule::resolve(kMediaLibrary, kMediaSymbol)))
            m_services.reset(create());
        if (m_services)
            m_services->setSyntheticCamera(m_synthetic);
    });
    return m_services.get();
}

void MediaModule::setSyntheticCamera(bool on)
{
    m_synthetic = on;
    if (m_services)
        m_services->setSyntheticCamera(on);
}

std::unique_ptr<PdfDocument> ModulePdfRenderer::open(const QString &path)
{
    MediaServices *media = m_module.services();
    return media ? media->pdf().open(path) : nullptr;
}

AudioPlayer *ModuleAudioPlayer::player()
{
    MediaServices *media = m_module.services();
    return media ? &media->audio() : nullptr;
}

bool ModuleAudioPlayer::initialize() { AudioPlayer *p = player(); return p && p->initialize(); }
bool ModuleAudioPlayer::load(const QString &path) { AudioPlayer *p = player(); return p && p->load(path); }
bool ModuleAudioPlayer::play() { AudioPlayer *p = player(); return p && p->play(); }
bool ModuleAudioPlayer::pause() { AudioPlayer *p = player(); return p && p->pause(); }
bool ModuleAudioPlayer::stop() { AudioPlayer *p = player(); return p && p->stop(); }

void ModuleAudioPlayer::setEnded(std::function<void()> ended)
{
    if (AudioPlayer *p = player())
        p->setEnded(std::move(ended));
}

void ModuleAudioPlayer::setFailed(std::function<void()> failed)
{
    if (AudioPlayer *p = player())
        p->setFailed(std::move(failed));
}

QList<CameraInfo> ModuleCameraService::cameras()
{
    MediaServices *media = m_module.services();
    return media ? media->camera().cameras() : QList<CameraInfo>();
}

std::unique_ptr<CameraController> ModuleCameraService::createController(const CameraInfo &camera, Preset picture,
                                                                        std::optional<Preset> streaming,
                                                                        bool useOpenGL, bool enableAudio)
{
    MediaServices *media = m_module.services();
    return media ? media->camera().createController(camera, picture, streaming, useOpenGL, enableAudio) : nullptr;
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

