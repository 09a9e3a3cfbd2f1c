#include "core/appsettings.h"

#include "core/localfiles.h"
#include "core/log.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

bool parseBool(const QString &text, bool fallback)
{
    const QString t = text.trimmed().toLower();
    if (t == u"1" || t == u"true" || t == u"on" || t == u"yes")
        return true;
    if (t == u"0" || t == u"false" || t == u"off" || t == u"no")
        return false;
    return fallback;
}

// The base URL is joined to endpoint paths with nothing inserted, so it must end with "/".
QString withTrailingSlash(QString url)
{
    if (!url.isEmpty() && !url.endsWith(u'/'))
        url += u'/';
    return url;
}

struct Option {
    const char *flag;
    const char *env;
    const char *key;
};

constexpr Option kServer{"--server-url", "ZEVANTA_SERVER_URL", "server/baseUrl"};
constexpr Option kCa{"--ca-file", "ZEVANTA_CA_FILE", "server/caFile"};
constexpr Option kStream{"--stream-url", "ZEVANTA_STREAM_URL", "stream/baseUrl"};
// The key itself only in the settings file (owner-only); from outside it
// comes as a file to read, never on a command line or in the environment.
constexpr Option kStreamKeyFile{"--stream-key-file", "ZEVANTA_STREAM_KEY_FILE", "stream/keyFile"};
constexpr Option kFullScreen{"--full-screen", "ZEVANTA_FULL_SCREEN", "window/fullScreen"};
constexpr Option kSynthetic{"--synthetic-camera", "ZEVANTA_SYNTHETIC_CAMERA", "camera/synthetic"};

} // namespace

QString AppSettings::defaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zevanta/zevanta.ini");
}

AppSettings AppSettings::load(const QStringList &args, const QProcessEnvironment &env)
{
    // "--name value" and "--name=value" both work.
    QMap<QString, QString> cli;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (!a.startsWith(QStringLiteral("--")))
            continue;
        const qsizetype eq = a.indexOf(u'=');
        if (eq > 0)
            cli.insert(a.left(eq), a.mid(eq + 1));
        else if (a == u"--no-full-screen")
            cli.insert(QStringLiteral("--full-screen"), QStringLiteral("false"));
        else if (i + 1 < args.size())
            cli.insert(a, args.at(++i));
    }

    AppSettings s;
    s.settingsFile = cli.value(QStringLiteral("--settings"),
                               env.value(QStringLiteral("ZEVANTA_SETTINGS"), defaultSettingsFile()));
    QSettings file(s.settingsFile, QSettings::IniFormat);

    auto pick = [&](const Option &o, const QString &fallback) {
        QString v = file.value(QLatin1String(o.key), fallback).toString();
        if (env.contains(QLatin1String(o.env)))
            v = env.value(QLatin1String(o.env));
        return cli.value(QLatin1String(o.flag), v);
    };

    s.serverBaseUrl = withTrailingSlash(pick(kServer, s.serverBaseUrl));
    s.caFile = pick(kCa, s.caFile);
    s.streamBaseUrl = withTrailingSlash(pick(kStream, s.streamBaseUrl));
    s.streamKey = file.value(QStringLiteral("stream/key")).toString();
    // As ssh does with keys: a key others can read is not used.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther;
    if (!s.streamKey.isEmpty() && (QFileInfo(s.settingsFile).permissions() & others)) {
        qCWarning(lcCore).noquote() << "settings: stream/key ignored, others can read or change"
                                    << s.settingsFile << "- make it owner-only (chmod 600)";
        s.streamKey.clear();
    }
    if (const QString keyFile = pick(kStreamKeyFile, QString()); !keyFile.isEmpty()) {
        // Read once, here; a key file that cannot be read leaves no key.
        const auto key = LocalFiles::read(keyFile);
        if (!key)
            qCWarning(lcCore).noquote() << "settings: the stream key file cannot be read:" << keyFile;
        s.streamKey = key ? QString::fromUtf8(*key).trimmed() : QString();
    }
    s.fullScreen = parseBool(pick(kFullScreen, QStringLiteral("true")), true);
    s.syntheticCamera = parseBool(pick(kSynthetic, QStringLiteral("false")), false);
    return s;
}
