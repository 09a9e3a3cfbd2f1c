#include "pemeriksaan.h"

#include "core/catatanjalan.h"
#include "core/httpstransport.h"
#include "core/link.h"
#include "core/localfiles.h"
#include "core/serverapi.h"
#include "core/sharedfiles.h"
#include "desktopservices.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr int kBatasMs = 10000;                  // each request of a check
constexpr qint64 kRuangMin = 500LL * 1000 * 1000; // free space below this: a warning

// One request, waited for here within `limitMs`; nullopt when no answer came in time.
std::optional<HttpResult> kirim(const AppSettings &settings, const QString &path, const QList<QByteArray> &headers,
                                qint64 *elapsedMs = nullptr)
{
    HttpsTransport transport;
    if (!settings.caFile.isEmpty())
        transport.setExtraAuthorities(LocalFiles::read(settings.caFile, 1024 * 1024).value_or(QByteArray()));
    HttpRequest request;
    request.url = (settings.serverBaseUrl + path).toUtf8();
    request.headers = headers;
    request.maxTimeS = kBatasMs / 1000;
    QObject context;
    QEventLoop loop;
    std::optional<HttpResult> result;
    QElapsedTimer clock;
    clock.start();
    transport.send(request, &context, [&](const HttpResult &r) {
        result = r;
        loop.quit();
    });
    QTimer::singleShot(kBatasMs + 2000, &loop, &QEventLoop::quit);
    loop.exec();
    if (elapsedMs)
        *elapsedMs = clock.elapsed();
    return result;
}

// A curl error in words a candidate can act on.
QString kataKesalahan(const QString &error)
{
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
    return QString::number(double(bytes) / 1e9, 'f', 1) + QStringLiteral(" GB");
}

} // namespace

Pemeriksaan::Pemeriksaan(const AppSettings &settings, bool json)
    : m_settings(settings)
    , m_json(json)
{
}

Pemeriksaan::Hasil Pemeriksaan::settings() const
{
    const auto asal = [this](const char *key) {
        return m_settings.asal.value(QLatin1String(key), QStringLiteral("default"));
    };
    QString reason = QStringLiteral("server %1 (from %2)").arg(m_settings.serverBaseUrl, asal("server/baseUrl"));
    reason += QStringLiteral("; stream %1 (from %2)")
                  .arg(m_settings.streamBaseUrl.isEmpty() ? QStringLiteral("none") : m_settings.streamBaseUrl,
                       asal("stream/baseUrl"));
    reason += QStringLiteral("; extra CA file %1 (from %2)")
                  .arg(m_settings.caFile.isEmpty() ? QStringLiteral("none") : m_settings.caFile, asal("server/caFile"));
    reason += QStringLiteral("; stream key %1").arg(m_settings.streamKey.isEmpty() ? QStringLiteral("none")
                                                                                   : QStringLiteral("set"));
    if (!m_settings.caFile.isEmpty() && !QFileInfo(m_settings.caFile).isReadable())
        return {QStringLiteral("settings"), QStringLiteral("failed"),
                QStringLiteral("the extra CA file cannot be read: %1").arg(m_settings.caFile)};
    if (!m_settings.streamBaseUrl.isEmpty() && m_settings.streamKey.isEmpty())
        return {QStringLiteral("settings"), QStringLiteral("warning"),
                reason + QStringLiteral(" - a stream address without a key (an owner-only settings file or a key file)")};
    return {QStringLiteral("settings"), QStringLiteral("ok"), reason};
}

Pemeriksaan::Hasil Pemeriksaan::server()
{
    const QUrl url(m_settings.serverBaseUrl);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return {QStringLiteral("server"), QStringLiteral("failed"),
                QStringLiteral("the server address is not an https address: %1").arg(m_settings.serverBaseUrl)};
    // The name first, so that a wrong name is told apart from a server that is down.
    if (QHostAddress(url.host()).isNull()) {
        QEventLoop loop;
        QHostInfo info;
        bool answered = false;
        QHostInfo::lookupHost(url.host(), &loop, [&](const QHostInfo &i) {
            info = i;
            answered = true;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        if (!answered)
            loop.exec();
        if (!answered || info.error() != QHostInfo::NoError)
            return {QStringLiteral("server"), QStringLiteral("failed"),
                    QStringLiteral("the name %1 is not known; check the address and the DNS").arg(url.host())};
    }
    qint64 elapsed = 0;
    const auto r = kirim(m_settings, QStringLiteral("api/kontak"), ServerApi::commonHeaders(false, false), &elapsed);
    if (!r)
        return {QStringLiteral("server"), QStringLiteral("failed"), QStringLiteral("no answer within 12 s")};
    if (!r->error.isEmpty())
        return {QStringLiteral("server"), QStringLiteral("failed"), kataKesalahan(r->error)};
    m_date = r->date;
    m_sentMs = QDateTime::currentMSecsSinceEpoch() - elapsed / 2;
    return {QStringLiteral("server"), QStringLiteral("ok"),
            QStringLiteral("%1 answered over a trusted connection in %2 ms").arg(url.host()).arg(elapsed)};
}

Pemeriksaan::Hasil Pemeriksaan::clock() const
{
    if (m_sentMs == 0)
        return {QStringLiteral("clock"), QStringLiteral("warning"),
                QStringLiteral("not compared: the server did not answer")};
    // "Tue, 15 Dec 2026 20:47:28 GMT": HTTP's form of RFC 2822, its zone named.
    QString date = QString::fromLatin1(m_date);
    if (date.endsWith(u" GMT"))
        date = date.chopped(4) + QStringLiteral(" +0000");
    const QDateTime server = QDateTime::fromString(date, Qt::RFC2822Date);
    if (!server.isValid())
        return {QStringLiteral("clock"), QStringLiteral("warning"), QStringLiteral("the server sent no time to compare with")};
    // The Date header has whole seconds: under two seconds is no difference.
    const qint64 selisih = (m_sentMs - server.toMSecsSinceEpoch()) / 1000;
    const QString kata = QStringLiteral("this computer's clock is %1 s %2 the server's")
                             .arg(qAbs(selisih))
                             .arg(selisih >= 0 ? QStringLiteral("ahead of") : QStringLiteral("behind"));
    if (qAbs(selisih) > 600)
        return {QStringLiteral("clock"), QStringLiteral("failed"), kata + QStringLiteral("; set the date and time")};
    if (qAbs(selisih) > 60)
        return {QStringLiteral("clock"), QStringLiteral("warning"), kata + QStringLiteral("; set the date and time")};
    return {QStringLiteral("clock"), QStringLiteral("ok"), kata};
}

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
    Link::instance().setToken(QString::fromUtf8(*token));
    const auto r = kirim(m_settings, QStringLiteral("api/user/profile"), ServerApi::commonHeaders(true, false));
    Link::instance().setToken({});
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
        QTemporaryFile probe(dir + QStringLiteral("/periksa-XXXXXX"));
        if (!probe.open() || probe.write("x") != 1)
            return {QStringLiteral("disk"), QStringLiteral("failed"),
                    QStringLiteral("nothing can be written in the %1 folder %2").arg(name, dir)};
        const qint64 free = QStorageInfo(dir).bytesAvailable();
        sempit = sempit || free < kRuangMin;
        parts << QStringLiteral("%1 %2 free").arg(name, ukuran(free));
    }
    const QString reason = parts.join(QStringLiteral(", ")) + QStringLiteral("; all private");
    if (sempit)
        return {QStringLiteral("disk"), QStringLiteral("warning"), reason + QStringLiteral("; under 500 MB somewhere: free some space")};
    return {QStringLiteral("disk"), QStringLiteral("ok"), reason};
}

void Pemeriksaan::cetak(const Hasil &h) const
{
    std::printf("%-10s %-8s %s\n", qPrintable(h.check), qPrintable(h.status), qPrintable(h.reason));
    std::fflush(stdout);
}

int Pemeriksaan::jalankan()
{
    const QList<std::pair<const char *, std::function<Hasil()>>> langkah{
        {"settings", [this] { return settings(); }}, {"server", [this] { return server(); }},
        {"clock", [this] { return clock(); }},       {"sign-in", [this] { return signIn(); }},
        {"disk", [this] { return disk(); }}};
    QList<Hasil> semua;
    for (const auto &[nama, periksa] : langkah) {
        // What is running, while it runs (a check can take seconds).
        std::fprintf(stderr, "checking %s...\n", nama);
        semua << periksa();
        if (!m_json)
            cetak(semua.constLast());
    }
    int ok = 0, peringatan = 0, gagal = 0;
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
    return gagal > 0 ? 1 : 0;
}
