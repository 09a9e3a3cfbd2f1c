/*
 * Checks whether this computer is ready for an exam and reports each part as ok, warning or failed
 * with a reason. jalankan() runs the checks one after another on the calling thread, and each
 * blocks until it has an answer or its time is up, using nested event loops where the work is
 * asynchronous. The server check leaves the reply's date and its own send time in members, which
 * the clock and sign-in checks read, so it must run before them. The camera, microphone and sound
 * checks share one media module. Any failed check makes the exit code 1.
 */
#include "pemeriksaan.h"

#include "core/catatanjalan.h"
#include "core/httpstransport.h"
#include "core/link.h"
#include "core/localfiles.h"
#include "core/serverapi.h"
#include "core/sharedfiles.h"
#include "core/zevacamera.h"
#include "desktopservices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QSslSocket>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Also bounds the opening of the camera and the stream server's connection and handshake.
constexpr int kBatasMs = 10000;                  // each request of a check
constexpr qint64 kRuangMin = 500LL * 1000 * 1000; // free space below this: a warning
constexpr int kSertifikatHariMin = 14;            // certificate days left below this: a warning
constexpr int kKameraDetik = 2;                   // frames counted for this long
constexpr int kKameraFps = 15;                    // the stream's rate (capture pipeline)
const QSize kKameraUkuran(320, 240);              // the proctoring stream's size
const QSize kLayarMin(1024, 640);                 // the screens' design size

// Runs the event loop until `selesai` holds or `ms` pass; whether it held.
bool tunggu(int ms, const std::function<bool()> &selesai)
{
    // The condition is polled every 20 ms, since a value set on another thread does not wake this
    // loop. It is tested before the first wait, so a condition that already holds costs nothing,
    // and once more at the end, so one met in the last slice still counts.
    QElapsedTimer clock;
    clock.start();
    while (!selesai() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return selesai();
}

// One request, waited for here within `limitMs`; nullopt when no answer came in time.
std::optional<HttpResult> kirim(const AppSettings &settings, const QString &path, const QList<QByteArray> &headers,
                                qint64 *elapsedMs = nullptr)
{
    // The callback writes to locals of this function by reference, which is why the function stays
    // in the event loop until the reply or the time limit.
    HttpsTransport transport;
    if (!settings.caFile.isEmpty())
        transport.setExtraAuthorities(LocalFiles::read(settings.caFile, 1024 * 1024).value_or(QByteArray()));
    HttpRequest request;
    request.url = (settings.serverBaseUrl + path).toUtf8();
    request.headers = headers;
    // The transport counts in seconds: 10000 ms becomes 10.
    request.maxTimeS = kBatasMs / 1000;
    request.certificate = true;
    QObject context;
    QEventLoop loop;
    std::optional<HttpResult> result;
    QElapsedTimer clock;
    clock.start();
    transport.send(request, &context, [&](const HttpResult &r) {
        result = r;
        loop.quit();
    });
    // Two seconds beyond the request's own limit, so that the transport can report its timeout as
    // an error first. Only when that fails too does the caller get nullopt, after 12 s.
    QTimer::singleShot(kBatasMs + 2000, &loop, &QEventLoop::quit);
    loop.exec();
    if (elapsedMs)
        *elapsedMs = clock.elapsed();
    return result;
}

// A curl error in words a candidate can act on.
QString kataKesalahan(const QString &error)
{
    // The order of the tests decides for texts that match several. "Connection timed out" contains
    // "connect" and so reads as a server that cannot be reached, not as a slow one. A text that
    // matches none is returned as it came.
    const QString e = error.toLower();
    if (e.contains(u"certificate") || e.contains(u"ssl"))
        return QStringLiteral("the server's certificate is not trusted (%1); check the centre's CA file").arg(error);
    if (e.contains(u"connect") || e.contains(u"refused"))
        return QStringLiteral("the server cannot be reached (%1); check the network and the server address").arg(error);
    if (e.contains(u"resolve"))
        return QStringLiteral("the server's name is not known (%1); check the address and the DNS").arg(error);
    if (e.contains(u"timed out") || e.contains(u"timeout"))
        return QStringLiteral("the server did not answer in time (%1)").arg(error);
    return error;
}

QString ukuran(qint64 bytes)
{
    // Decimal gigabytes, as in kRuangMin: 500,000,000 bytes print as "0.5 GB".
    return QString::number(double(bytes) / 1e9, 'f', 1) + QStringLiteral(" GB");
}

} // namespace

Pemeriksaan::Pemeriksaan(const AppSettings &settings, bool json)
    : m_settings(settings)
    , m_json(json)
{
}

// Lists each setting with its origin, then returns the first problem found, failures before the
// warning. The failures replace the list with their own reason, while the warning is added to it.
Pemeriksaan::Hasil Pemeriksaan::settings() const
{
    const auto asal = [this](const char *key) {
        // A key without a recorded origin was not set anywhere, so it is shown as "default".
        return m_settings.asal.value(QLatin1String(key), QStringLiteral("default"));
    };
    QString reason = QStringLiteral("server %1 (from %2)").arg(m_settings.serverBaseUrl, asal("server/baseUrl"));
    reason += QStringLiteral("; stream %1 (from %2)")
                  .arg(m_settings.streamBaseUrl.isEmpty() ? QStringLiteral("none") : m_settings.streamBaseUrl,
                       asal("stream/baseUrl"));
    reason += QStringLiteral("; extra CA file %1 (from %2)")
                  .arg(m_settings.caFile.isEmpty() ? QStringLiteral("none") : m_settings.caFile, asal("server/caFile"));
    // Only whether a key exists is printed, never its value, because the output may be passed on
    // for support.
    reason += QStringLiteral("; stream key %1").arg(m_settings.streamKey.isEmpty() ? QStringLiteral("none")
                                                                                   : QStringLiteral("set"));
    if (!m_settings.caFile.isEmpty() && !QFileInfo(m_settings.caFile).isReadable())
        return {QStringLiteral("settings"), QStringLiteral("failed"),
                QStringLiteral("the extra CA file cannot be read: %1").arg(m_settings.caFile)};
    // The program ignores a key in a file others can read; say why here.
    const QFileInfo file(m_settings.settingsFile);
    // Any one of these bits is enough: a file with mode 640 is caught by its group read bit, one
    // with mode 600 passes. The check fails only if the file also contains a stream key.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther;
    if (file.exists() && (file.permissions() & others)
        && QSettings(m_settings.settingsFile, QSettings::IniFormat).contains(QStringLiteral("stream/key")))
        return {QStringLiteral("settings"), QStringLiteral("failed"),
                QStringLiteral("the settings file %1 holds a stream key that other accounts can read, so it is not "
                               "used; make the file private (chmod 600)")
                    .arg(m_settings.settingsFile)};
    if (!m_settings.streamBaseUrl.isEmpty() && m_settings.streamKey.isEmpty())
        return {QStringLiteral("settings"), QStringLiteral("warning"),
                reason + QStringLiteral(" - a stream address without a key (an owner-only settings file or a key file)")};
    return {QStringLiteral("settings"), QStringLiteral("ok"), reason};
}

// Goes from the address to the name, the request and the certificate, and stops at the first step
// that fails. The HTTP status is not looked at: a reply of any status shows that the connection
// works.
Pemeriksaan::Hasil Pemeriksaan::server()
{
    const QUrl url(m_settings.serverBaseUrl);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return {QStringLiteral("server"), QStringLiteral("failed"),
                QStringLiteral("the server address is not an https address: %1").arg(m_settings.serverBaseUrl)};
    // The name first, so that a wrong name is told apart from a server that is down.
    if (QHostAddress(url.host()).isNull()) {
        // Reached only for a host name, since a numeric address needs no lookup. The loop is also
        // the context of the callback: once it is destroyed, a late answer is dropped and does not
        // write to locals that are gone.
        QEventLoop loop;
        QHostInfo info;
        bool answered = false;
        QHostInfo::lookupHost(url.host(), &loop, [&](const QHostInfo &i) {
            info = i;
            answered = true;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        // An answer that came before exec() would have its quit() lost, and the loop would then
        // run for the full 5 s.
        if (!answered)
            loop.exec();
        if (!answered || info.error() != QHostInfo::NoError)
            return {QStringLiteral("server"), QStringLiteral("failed"),
                    QStringLiteral("the name %1 is not known; check the address and the DNS").arg(url.host())};
    }
    qint64 elapsed = 0;
    // The time is measured around the whole request, name lookup and TLS included.
    const auto r = kirim(m_settings, QStringLiteral("api/kontak"), ServerApi::commonHeaders(false, false), &elapsed);
    if (!r)
        return {QStringLiteral("server"), QStringLiteral("failed"), QStringLiteral("no answer within 12 s")};
    if (!r->error.isEmpty())
        return {QStringLiteral("server"), QStringLiteral("failed"), kataKesalahan(r->error)};
    // Kept for clock(). From here on m_sentMs is not 0, which clock() and signIn() take as the
    // sign that the server answered, even if the certificate leads to a warning below.
    m_date = r->date;
    // The server is taken to have stamped its date halfway through the exchange: a reply that took
    // 200 ms is dated 100 ms before now.
    m_sentMs = QDateTime::currentMSecsSinceEpoch() - elapsed / 2;
    QString reason = QStringLiteral("%1 answered over a trusted connection in %2 ms").arg(url.host()).arg(elapsed);
    if (!r->certSubject.isEmpty())
        reason += QStringLiteral("; certificate %1").arg(QString::fromUtf8(r->certSubject));
    // "Dec 15 20:47:28 2027 GMT", a day under 10 padded with a space.
    const QString expires = QString::fromLatin1(r->certExpires).simplified().remove(QStringLiteral(" GMT"));
    // simplified() has reduced the double space of a one-digit day to one, which "d" can match.
    // The C locale reads the English month names whatever the desktop's language. A date that
    // cannot be read leaves the day count out and is not a warning.
    QDateTime until = QLocale::c().toDateTime(expires, QStringLiteral("MMM d HH:mm:ss yyyy"));
    if (until.isValid()) {
        // The text was parsed as local time. This relabels the same clock reading as UTC without
        // shifting it; a conversion would move the end by the local offset.
        until.setTimeSpec(Qt::UTC);
        const qint64 days = QDateTime::currentDateTimeUtc().daysTo(until);
        reason += QStringLiteral(", valid for %1 more days").arg(days);
        // With 13 days left this warns, with 14 it does not.
        if (days < kSertifikatHariMin)
            return {QStringLiteral("server"), QStringLiteral("warning"),
                    reason + QStringLiteral(" - the certificate ends soon; tell the centre")};
    }
    return {QStringLiteral("server"), QStringLiteral("ok"), reason};
}

// Compares the two times that server() stored and makes no request of its own.
Pemeriksaan::Hasil Pemeriksaan::clock() const
{
    if (m_sentMs == 0)
        return {QStringLiteral("clock"), QStringLiteral("warning"),
                QStringLiteral("not compared: the server did not answer")};
    // "Tue, 15 Dec 2026 20:47:28 GMT": HTTP's form of RFC 2822, its zone named.
    QString date = QString::fromLatin1(m_date);
    // The named zone is replaced by a numeric offset for Qt's RFC 2822 parser: "20:47:28 GMT"
    // becomes "20:47:28 +0000".
    if (date.endsWith(u" GMT"))
        date = date.chopped(4) + QStringLiteral(" +0000");
    const QDateTime server = QDateTime::fromString(date, Qt::RFC2822Date);
    if (!server.isValid())
        return {QStringLiteral("clock"), QStringLiteral("warning"), QStringLiteral("the server sent no time to compare with")};
    // The Date header has whole seconds: under two seconds is no difference.
    const qint64 selisih = (m_sentMs - server.toMSecsSinceEpoch()) / 1000;
    // The division by 1000 cuts toward zero: 900 ms either way gives 0 s, and -1900 ms gives "1 s
    // behind". A positive difference means that this computer is ahead.
    const QString kata = QStringLiteral("this computer's clock is %1 s %2 the server's")
                             .arg(qAbs(selisih))
                             .arg(selisih >= 0 ? QStringLiteral("ahead of") : QStringLiteral("behind"));
    // The larger limit is tested first. A difference of 60 s is still ok, 61 to 600 s warn, and
    // 601 s fail.
    if (qAbs(selisih) > 600)
        return {QStringLiteral("clock"), QStringLiteral("failed"), kata + QStringLiteral("; set the date and time")};
    if (qAbs(selisih) > 60)
        return {QStringLiteral("clock"), QStringLiteral("warning"), kata + QStringLiteral("; set the date and time")};
    return {QStringLiteral("clock"), QStringLiteral("ok"), kata};
}

// Tries the token that the program stored at its last sign-in. An account without one is ok, and
// nothing here counts as failed, since a candidate can still sign in again.
Pemeriksaan::Hasil Pemeriksaan::signIn()
{
    DesktopPaths paths;
    const LocalFiles files(&paths);
    const auto token = LocalFiles::read(files.documentPath(SharedFiles::kTokenFile));
    if (!token || token->trimmed().isEmpty())
        return {QStringLiteral("sign-in"), QStringLiteral("ok"), QStringLiteral("no stored sign-in on this account")};
    if (m_sentMs == 0)
        return {QStringLiteral("sign-in"), QStringLiteral("warning"),
                QStringLiteral("a stored sign-in, not checked: the server did not answer")};
    // Link is shared by the whole process, so the token is there for this request only. It is
    // cleared straight after the reply, ahead of every return below.
    Link::instance().setToken(QString::fromUtf8(*token));
    const auto r = kirim(m_settings, QStringLiteral("api/user/profile"), ServerApi::commonHeaders(true, false));
    Link::instance().setToken({});
    // A missing reply and a transport error say nothing about the token, so they are kept apart
    // from the 401 that says it has ended.
    if (!r || !r->error.isEmpty())
        return {QStringLiteral("sign-in"), QStringLiteral("warning"),
                QStringLiteral("a stored sign-in, not checked: ") + (r ? kataKesalahan(r->error) : QStringLiteral("no answer"))};
    if (r->status == 401)
        return {QStringLiteral("sign-in"), QStringLiteral("warning"),
                QStringLiteral("the stored sign-in has ended; sign in again before the exam")};
    if (r->status != 200)
        return {QStringLiteral("sign-in"), QStringLiteral("warning"),
                QStringLiteral("the server answered %1 for the stored sign-in").arg(r->status)};
    return {QStringLiteral("sign-in"), QStringLiteral("ok"), QStringLiteral("the server accepts the stored sign-in")};
}

// Opens the camera for real, because a device that is listed may still be held by another program
// or send nothing. It passes from finding to choosing, opening, a first picture and the rate, and
// each reason repeats the cameras found, so that a wrong choice can be seen.
Pemeriksaan::Hasil Pemeriksaan::camera()
{
    const auto gagal = [](const QString &why) { return Hasil{QStringLiteral("camera"), QStringLiteral("failed"), why}; };
    m_media.setSyntheticCamera(m_settings.syntheticCamera);
    MediaServices *media = m_media.services();
    if (!media)
        return gagal(QStringLiteral("the program's media library cannot be loaded; reinstall the program"));
    const QList<CameraInfo> cameras = media->camera().cameras();
    if (cameras.isEmpty())
        return gagal(QStringLiteral("no camera found; connect a webcam, or check that the system sees it"));
    QStringList names;
    for (const CameraInfo &c : cameras)
        names << QStringLiteral("%1 (%2)").arg(c.name, c.frontFacing ? QStringLiteral("front") : QStringLiteral("back"));
    const std::optional<CameraInfo> chosen = ZevaCamera::depan(cameras);
    const QString found = QStringLiteral("found %1").arg(names.join(QStringLiteral(", ")));
    if (!chosen)
        return gagal(found + QStringLiteral("; none faces the candidate"));

    // Opened as proctoring opens it: the stream's size, no sound.
    auto controller = media->camera().createController(*chosen, CameraService::Preset::Low, CameraService::Preset::Low,
                                                       false, false);
    // Empty means no answer yet, which separates a camera that never reported from one that
    // reported an error.
    std::optional<std::pair<bool, CameraError>> opened;
    controller->initialize([&](bool ok, const CameraError &error) { opened = {ok, error}; });
    if (!tunggu(kBatasMs, [&] { return opened.has_value(); }))
        return gagal(found + QStringLiteral("; %1 did not open within 10 s").arg(chosen->name));
    if (!opened->first)
        return gagal(found + QStringLiteral("; %1 cannot be opened (%2); close other programs that use the camera")
                                 .arg(chosen->name, opened->second.description));
    // Atomic because the controller's frames arrive on GStreamer's thread while this thread reads
    // the count.
    std::atomic<int> frames{0};
    controller->setFrameCallback([&frames] { ++frames; });
    if (!tunggu(5000, [&] { return frames > 0; }))
        return gagal(found + QStringLiteral("; %1 opened but sends no picture; close other programs that use the camera")
                                 .arg(chosen->name));
    // The count starts again after the first picture, so that the camera's start-up time does not
    // lower the measured rate.
    frames = 0;
    // A condition that never holds turns tunggu() into a plain wait of 2 s that keeps the event
    // loop running.
    tunggu(kKameraDetik * 1000, [] { return false; });
    // 30 frames in the 2 s give 15.0 frames per second.
    const double fps = double(frames) / kKameraDetik;
    // Read while the controller still exists. A camera that delivers another size than the
    // stream's fails the check below, whatever its rate.
    const QSize size = controller->previewFrame().size();
    // The callback refers to the local counter, so it is taken away before the controller is
    // closed and the counter goes out of scope.
    controller->setFrameCallback({});
    controller.reset();
    const QString reason = found + QStringLiteral("; %1 sends %2x%3 at %4 frames per second")
                                       .arg(chosen->name)
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(fps, 0, 'f', 1);
    if (size != kKameraUkuran)
        return gagal(reason + QStringLiteral(", not the stream's %1x%2").arg(kKameraUkuran.width()).arg(kKameraUkuran.height()));
    // A fifth below the nominal rate is tolerated: 15 * 0.8 is 12, so 12.0 passes and 11.5 warns.
    if (fps < kKameraFps * 0.8)
        return {QStringLiteral("camera"), QStringLiteral("warning"),
                reason + QStringLiteral(", under %1: close programs that load the computer or use the camera").arg(kKameraFps)};
    return {QStringLiteral("camera"), QStringLiteral("ok"), reason};
}

Pemeriksaan::Hasil Pemeriksaan::microphone()
{
    MediaServices *media = m_media.services();
    // A media library that cannot be loaded gives an empty list here and so the same warning as no
    // microphone; camera() is the check that names the library as the cause.
    return perangkat(QStringLiteral("microphone"), media ? media->microphones() : QStringList(), QStringLiteral("found "),
                     QStringLiteral("no microphone found: the proctoring stream will carry silence; connect one if the "
                                    "centre asks for sound"));
}

// Shows that the address leads to an RTMP server, not just to an open port. It works with blocking
// socket calls, so no event loop runs during it.
Pemeriksaan::Hasil Pemeriksaan::streamServer() const
{
    const auto hasil = [](const char *status, const QString &why) {
        return Hasil{QStringLiteral("stream-server"), QString::fromLatin1(status), why};
    };
    if (m_settings.streamBaseUrl.isEmpty())
        return hasil("warning", QStringLiteral("no stream address in the settings: proctoring cannot stream"));
    const QUrl url(m_settings.streamBaseUrl);
    const bool secure = url.scheme() == u"rtmps";
    if (!url.isValid() || (url.scheme() != u"rtmp" && !secure) || url.host().isEmpty())
        return hasil("failed", QStringLiteral("the stream address is not an rtmp address: %1").arg(m_settings.streamBaseUrl));
    // A port in the address wins; otherwise rtmps uses 443 and rtmp 1935.
    const int port = url.port(secure ? 443 : 1935);
    // The RTMP handshake (C0+C1, S0+S1+S2, C2) and nothing more: no stream is published.
    QSslSocket socket;
    // One clock covers connecting and the answer: if connecting took 7 s, 3 s remain for the
    // handshake.
    QElapsedTimer clock;
    clock.start();
    if (secure)
        socket.connectToHostEncrypted(url.host(), quint16(port));
    else
        socket.connectToHost(url.host(), quint16(port));
    // For rtmps the wait includes the TLS handshake, so a certificate that is refused also ends
    // here, with the socket's error text as the explanation.
    const bool connected = secure ? socket.waitForEncrypted(kBatasMs) : socket.waitForConnected(kBatasMs);
    if (!connected)
        return hasil("failed", QStringLiteral("%1:%2 cannot be reached (%3); the centre's network may block it")
                                   .arg(url.host())
                                   .arg(port)
                                   .arg(socket.errorString()));
    // C0 is the version byte, C1 the 1536 bytes after it. Of those, indexes 1 to 8 (the time and
    // four zero bytes) stay zero, and the 1528 bytes from index 9 to the end are random.
    QByteArray hello(1 + 1536, '\0');
    hello[0] = 3; // RTMP version
    for (int i = 9; i < hello.size(); ++i)
        hello[i] = char(QRandomGenerator::global()->bounded(256));
    socket.write(hello);
    QByteArray answer;
    // The answer can arrive in pieces, so reading goes on until all 3073 bytes are there. Bytes
    // already buffered are taken before waiting, because waitForReadyRead() waits for new data.
    // The wait shrinks with the time left.
    while (answer.size() < 1 + 2 * 1536 && clock.elapsed() < kBatasMs
           && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(int(kBatasMs - clock.elapsed()))))
        answer += socket.read(1 + 2 * 1536 - answer.size());
    // A short answer or another version byte fails. The contents of S1 and S2 are not compared.
    if (answer.size() < 1 + 2 * 1536 || answer[0] != 3)
        return hasil("failed", QStringLiteral("%1:%2 accepts connections but does not speak RTMP").arg(url.host()).arg(port));
    socket.write(answer.mid(1, 1536)); // C2 echoes S1
    // write() only queues the bytes; this wait sends them, as no event loop runs here to do it.
    socket.waitForBytesWritten(1000);
    const qint64 elapsed = clock.elapsed();
    socket.disconnectFromHost();
    return hasil("ok", QStringLiteral("%1:%2 answered the RTMP handshake in %3 ms").arg(url.host()).arg(port).arg(elapsed));
}

Pemeriksaan::Hasil Pemeriksaan::sound()
{
    MediaServices *media = m_media.services();
    return perangkat(QStringLiteral("sound"), media ? media->soundOutputs() : QStringList(), QStringLiteral("plays on "),
                     QStringLiteral("no sound output found: listening questions cannot be heard; connect speakers or "
                                    "headphones"));
}

// A device check: the devices found, or a warning saying what their lack means.
Pemeriksaan::Hasil Pemeriksaan::perangkat(const QString &check, const QStringList &found, const QString &awal,
                                          const QString &tanpa)
{
    if (found.isEmpty())
        return {check, QStringLiteral("warning"), tanpa};
    return {check, QStringLiteral("ok"), awal + found.join(QStringLiteral(", "))};
}

// Tests each folder by creating a file in it, which also notices a full or read-only disk that the
// permissions alone would not show. The first folder that cannot be used ends the check.
Pemeriksaan::Hasil Pemeriksaan::disk() const
{
    DesktopPaths paths;
    const QList<std::pair<QString, QString>> folders{{QStringLiteral("data"), paths.documentsDirectory()},
                                                      {QStringLiteral("cache"), paths.cacheDirectory()},
                                                      {QStringLiteral("temporary"), paths.temporaryDirectory()}};
    QStringList parts;
    bool sempit = false;
    for (const auto &[name, dir] : folders) {
        // The path services give "" for a folder they cannot make private.
        if (dir.isEmpty())
            return {QStringLiteral("disk"), QStringLiteral("failed"),
                    QStringLiteral("the %1 folder cannot be made, or is not this account's own").arg(name)};
        // The probe has a unique name, and its destructor removes it at the end of each round.
        QTemporaryFile probe(dir + QStringLiteral("/periksa-XXXXXX"));
        if (!probe.open() || probe.write("x") != 1)
            return {QStringLiteral("disk"), QStringLiteral("failed"),
                    QStringLiteral("nothing can be written in the %1 folder %2").arg(name, dir)};
        const qint64 free = QStorageInfo(dir).bytesAvailable();
        // One folder short of space is enough for the warning, but the loop goes on so that the
        // reason lists all three.
        sempit = sempit || free < kRuangMin;
        parts << QStringLiteral("%1 %2 free").arg(name, ukuran(free));
    }
    const QString reason = parts.join(QStringLiteral(", ")) + QStringLiteral("; all private");
    if (sempit)
        return {QStringLiteral("disk"), QStringLiteral("warning"), reason + QStringLiteral("; under 500 MB somewhere: free some space")};
    return {QStringLiteral("disk"), QStringLiteral("ok"), reason};
}

Pemeriksaan::Hasil Pemeriksaan::display() const
{
    const auto hasil = [](const char *status, const QString &why) {
        return Hasil{QStringLiteral("display"), QString::fromLatin1(status), why};
    };
    const QString platform = QGuiApplication::platformName();
    // primaryScreen() needs a QGuiApplication; under a plain QCoreApplication the screen stays
    // null and the check reports that it was skipped.
    QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                                      : nullptr;
    // A session without a display is ok and not a warning. main() lists "offscreen" last among the
    // platforms, so a display that cannot be opened also ends here.
    if (!screen || platform == u"offscreen" || platform == u"minimal")
        return hasil("ok", QStringLiteral("not checked: no display in this session (run the check on the computer's "
                                          "own screen)"));
    const QString system = platform == u"xcb" ? QStringLiteral("X11")
                           : platform.startsWith(u"wayland") ? QStringLiteral("Wayland")
                                                              : platform;
    // Qt gives the size in device-independent pixels: a 3840x2160 panel at scale 2 counts as
    // 1920x1080, and that is what is compared with kLayarMin.
    const QSize size = screen->size();
    QString reason = QStringLiteral("%1x%2 at scale %3 on %4")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(screen->devicePixelRatio())
                         .arg(system);
    // The renderer the screens are drawn with.
    QString renderer;
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    // glGetString() needs a current context, and the offscreen surface provides one without
    // showing a window. If either step fails the name stays empty, which is reported as "none" and
    // treated as software rendering.
    if (context.create() && context.makeCurrent(&surface)) {
        renderer = QString::fromLatin1(reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER)));
        context.doneCurrent();
    }
    reason += QStringLiteral(", OpenGL renderer %1").arg(renderer.isEmpty() ? QStringLiteral("none") : renderer);
    QStringList warnings;
    // Either side alone is enough: 1366x600 warns because of its height.
    if (size.width() < kLayarMin.width() || size.height() < kLayarMin.height())
        warnings << QStringLiteral("the screen is smaller than the %1x%2 the screens are laid out for")
                        .arg(kLayarMin.width())
                        .arg(kLayarMin.height());
    const QString r = renderer.toLower();
    if (renderer.isEmpty() || r.contains(u"llvmpipe") || r.contains(u"softpipe") || r.contains(u"software"))
        warnings << QStringLiteral("software rendering: animations may stutter; install the graphics driver");
    if (!warnings.isEmpty())
        return hasil("warning", reason + QStringLiteral(" - ") + warnings.join(QStringLiteral("; ")));
    return hasil("ok", reason);
}

Pemeriksaan::Hasil Pemeriksaan::notifications() const
{
    const auto hasil = [](const char *status, const QString &why) {
        return Hasil{QStringLiteral("notifications"), QString::fromLatin1(status), why};
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return hasil("warning", QStringLiteral("no session bus: messages from the centre show only in the program's "
                                               "own list"));
    // Asks the service for its name and version, which shows nothing on the screen. The call
    // blocks for up to 3 s.
    const QDBusMessage reply = bus.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                       QStringLiteral("/org/freedesktop/Notifications"),
                                       QStringLiteral("org.freedesktop.Notifications"),
                                       QStringLiteral("GetServerInformation")),
        QDBus::Block, 3000);
    // The size test protects the access to argument 2 below. The reply holds the name, the vendor
    // and the version in that order, so 0 and 2 are the ones printed.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 3)
        return hasil("warning", QStringLiteral("no notification service answers: messages from the centre show only "
                                               "in the program's own list"));
    return hasil("ok", QStringLiteral("%1 %2 answers").arg(reply.arguments().at(0).toString(),
                                                            reply.arguments().at(2).toString()));
}

void Pemeriksaan::cetak(const Hasil &h) const
{
    // The columns fit the longest check name (13 letters) and status (7), so the reasons line up.
    std::printf("%-14s %-8s %s\n", qPrintable(h.check), qPrintable(h.status), qPrintable(h.reason));
    // Standard output is buffered when it goes to a file or a pipe; flushing shows each result
    // before the next check starts.
    std::fflush(stdout);
}

// Runs every check even after failures, so one run shows all problems. Its result is the program's
// exit code.
int Pemeriksaan::jalankan()
{
    // The order matters: clock and sign-in use what the server check stored. The names here serve
    // the progress lines only; the results carry their own.
    const QList<std::pair<const char *, std::function<Hasil()>>> langkah{
        {"settings", [this] { return settings(); }}, {"server", [this] { return server(); }},
        {"clock", [this] { return clock(); }},
        {"sign-in", [this] { return signIn(); }},
        {"camera", [this] { return camera(); }},
        {"microphone", [this] { return microphone(); }},
        {"stream-server", [this] { return streamServer(); }},
        {"sound", [this] { return sound(); }},
        {"disk", [this] { return disk(); }},
        {"display", [this] { return display(); }},
        {"notifications", [this] { return notifications(); }}};
    QList<Hasil> semua;
    for (const auto &[nama, periksa] : langkah) {
        // What is running, while it runs (a check can take seconds).
        std::fprintf(stderr, "checking %s...\n", nama);
        semua << periksa();
        // With JSON the results are held back, so that standard output carries a single document;
        // the progress lines go to standard error.
        if (!m_json)
            cetak(semua.constLast());
    }
    int ok = 0, peringatan = 0, gagal = 0;
    // A status other than "ok" and "warning" counts as failed, so a misspelt one would change the
    // exit code.
    for (const Hasil &h : std::as_const(semua))
        (h.status == u"ok" ? ok : h.status == u"warning" ? peringatan : gagal)++;
    if (m_json) {
        QJsonArray checks;
        for (const Hasil &h : std::as_const(semua))
            checks.append(QJsonObject{{QStringLiteral("check"), h.check},
                                      {QStringLiteral("status"), h.status},
                                      {QStringLiteral("reason"), h.reason}});
        const QJsonObject all{{QStringLiteral("checks"), checks},
                              {QStringLiteral("log"), CatatanJalan::folderBawaan()},
                              {QStringLiteral("failed"), gagal}};
        std::printf("%s\n", QJsonDocument(all).toJson(QJsonDocument::Indented).constData());
    } else {
        std::printf("\n%d ok, %d warnings, %d failed. Run logs for support: %s\n", ok, peringatan, gagal,
                    qPrintable(CatatanJalan::folderBawaan()));
    }
    // Warnings leave the exit code at 0.
    return gagal > 0 ? 1 : 0;
}
