/*
 * Goes through the command line twice: periksaPerintah checks it and decides what the program is
 * asked to do, and load takes the settings from it and lays them over the environment and the
 * settings files. Both rely on the table kSemua, so an option added there is accepted by the first
 * and given its value by the second, but it reaches a field only when load picks it. load passes
 * over words it does not know without complaint; reporting them is left to periksaPerintah.
 */
#include "core/appsettings.h"

#include "core/localfiles.h"
#include "core/log.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Case and surrounding spaces do not matter. Any other text, the empty one included, gives the
// fallback: " ON " is true, while "2" is whatever the caller passed.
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
    // An empty URL stays empty instead of turning into "/", so an unset server still reads as
    // unset; "host/api" becomes "host/api/".
    if (!url.isEmpty() && !url.endsWith(u'/'))
        url += u'/';
    return url;
}

// One setting and the names it goes by in each source. flag keeps its dashes because load compares
// it with the words as typed. An entry whose key is nullptr must not be given to pick in load,
// which looks the key up in the files.
struct Option {
    const char *flag;
    const char *env;
    const char *key;
    const char *value = nullptr; // the value's name in the help; nullptr for on/off switches given a value
    const char *help = nullptr;
};

constexpr Option kServer{"--server-url", "ZEVANTA_SERVER_URL", "server/baseUrl", "URL",
                         "The test centre's server, ending with \"/\"."};
constexpr Option kCa{"--ca-file", "ZEVANTA_CA_FILE", "server/caFile", "FILE",
                     "Extra trusted certificate authorities (PEM)."};
constexpr Option kStream{"--stream-url", "ZEVANTA_STREAM_URL", "stream/baseUrl", "URL",
                         "The proctoring stream's server."};
// The key itself only in the settings file (owner-only); from outside it
// comes as a file to read, never on a command line or in the environment.
constexpr Option kStreamKeyFile{"--stream-key-file", "ZEVANTA_STREAM_KEY_FILE", "stream/keyFile", "FILE",
                                "A file holding the stream key, read once at start."};
constexpr Option kFullScreen{"--full-screen", "ZEVANTA_FULL_SCREEN", "window/fullScreen", "on|off",
                             "Full screen (the default); --no-full-screen for a window."};
constexpr Option kSynthetic{"--synthetic-camera", "ZEVANTA_SYNTHETIC_CAMERA", "camera/synthetic", "true|false",
                            "A moving test picture as the front camera (development builds)."};
// It has no key: it says which settings file to read, so it cannot come from one.
constexpr Option kSettings{"--settings", "ZEVANTA_SETTINGS", nullptr, "FILE", "The settings file to read."};
// An option missing here would be refused as unknown by periksaPerintah, and load would not let it
// take the next word as its value.
constexpr Option kSemua[] = {kSettings, kServer, kCa, kStream, kStreamKeyFile, kFullScreen, kSynthetic};

// Options Qt's application object reads itself, each taking a value or not.
constexpr std::pair<const char *, bool> kQt[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"display", true},  {"qwindowgeometry", true},    {"qwindowtitle", true},  {"qwindowicon", true},
    {"geometry", true}, {"style", true},              {"stylesheet", true},    {"session", true},
    {"qmljsdebugger", true}, {"reverse", false},      {"widgetcount", false}, {"nograb", false},
    {"dograb", false},  {"sync", false}};

} // namespace

// The first case that applies wins: a parse error, a stray word, help, version, check, then push.
// With both --check and --push the check is chosen and p.push is not filled in. When none applies,
// p goes back as it was constructed.
AppSettings::Perintah AppSettings::periksaPerintah(const QStringList &args)
{
    QCommandLineParser parser;
    // "-platform" and "--platform" alike, as Qt reads its own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Desktop client of the ZEVA language-test centre.\n"
        "Each option overrides its environment variable, which overrides the user's settings file\n"
        "(~/.config/zevanta/zevanta.ini), which overrides the system-wide one\n"
        "(zevanta/zevanta.ini under $XDG_CONFIG_DIRS, /etc/xdg by default)."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and exit."));
    const QCommandLineOption push(QStringLiteral("push"),
                                  QStringLiteral("Hand a push message (a JSON file) to the running client of this account."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Check this computer for an exam (server, clock, camera, stream, "
                                                  "sound, disk, display...) "
                                                  "without the interface; exit status 1 when a check failed."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("With --check: the results as JSON."));
    const QCommandLineOption windowed(QStringLiteral("no-full-screen"), QStringLiteral("The same as --full-screen off."));
    parser.addOption(help);
    parser.addOption(version);
    for (const Option &o : kSemua) {
        // For kServer this adds " [ZEVANTA_SERVER_URL, settings key server/baseUrl]" to the help;
        // kSettings, without a key, shows its variable alone.
        QString text = QString::fromUtf8(o.help) + QStringLiteral(" [%1").arg(QLatin1String(o.env));
        if (o.key)
            text += QStringLiteral(", settings key %1").arg(QLatin1String(o.key));
        // flag + 2 steps over the dashes, which QCommandLineOption does not allow in a name. Each
        // entry of kSemua names a value, so the parser demands one: a bare "--full-screen" at the
        // end of the line is an error.
        parser.addOption(QCommandLineOption(QLatin1String(o.flag + 2), text + u']', QLatin1String(o.value)));
    }
    parser.addOption(windowed);
    parser.addOption(push);
    parser.addOption(check);
    parser.addOption(json);
    // Declared so that the parser accepts them; their values are not used here. Whether one takes
    // a value matters: in "-platform offscreen" the second word would otherwise count as a stray
    // argument and the command line would be refused.
    for (const auto &[name, takesValue] : kQt) {
        QCommandLineOption qt(QLatin1String(name), QString(), takesValue ? QStringLiteral("value") : QString());
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    Perintah p;
    // parse() returns on an error, where process() would print it and end the program; the caller
    // gets the text in pesan instead.
    if (!parser.parse(args)) {
        p.tindakan = Perintah::Salah;
        p.pesan = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        p.tindakan = Perintah::Salah;
        p.pesan = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(help)) {
        p.tindakan = Perintah::Bantuan;
        // The parser names the program from the application object; before
        // main() makes one, a plain core one serves (no display needed).
        std::optional<QCoreApplication> sementara;
        int argc = 1;
        char nama[] = "zevanta";
        char *argv[] = {nama, nullptr};
        // Qt allows one application object at a time, so an existing one is used. The temporary
        // one is gone when this branch ends, leaving room for the real one.
        if (!QCoreApplication::instance())
            sementara.emplace(argc, argv);
        p.pesan = parser.helpText();
    } else if (parser.isSet(version)) {
        p.tindakan = Perintah::Versi;
    } else if (parser.isSet(check)) {
        p.tindakan = Perintah::Periksa;
        // Read only in this branch: --json without --check is accepted and has no effect.
        p.json = parser.isSet(json);
    } else if (parser.isSet(push)) {
        p.tindakan = Perintah::Push;
        p.push = parser.value(push);
    }
    return p;
}

// The generic location carries no organisation or application name, so the path does not depend on
// whether those have been set yet.
QString AppSettings::defaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zevanta/zevanta.ini");
}

AppSettings AppSettings::load(const QStringList &args, const QProcessEnvironment &env)
{
    // "--name value" and "--name=value" both work.
    QMap<QString, QString> cli;
    // Starts at 1 because args begins with the program's name.
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (!a.startsWith(QStringLiteral("--")))
            continue;
        // Split at the first "=", so later ones stay in the value: "--ca-file=a=b" gives "a=b".
        // When an option is repeated the last one counts, and --no-full-screen is stored under
        // --full-screen to follow the same rule.
        const qsizetype eq = a.indexOf(u'=');
        if (eq > 0)
            cli.insert(a.left(eq), a.mid(eq + 1));
        else if (a == u"--no-full-screen")
            cli.insert(QStringLiteral("--full-screen"), QStringLiteral("false"));
        else if (i + 1 < args.size() && std::any_of(std::begin(kSemua), std::end(kSemua),
                                                    [&a](const Option &o) { return a == QLatin1String(o.flag); }))
            cli.insert(a, args.at(++i)); // only the settings' own options take the next word as their value
    }

    AppSettings s;
    // Settled before the other settings, as they are looked up in this file.
    s.settingsFile = cli.value(QStringLiteral("--settings"),
                               env.value(QStringLiteral("ZEVANTA_SETTINGS"), defaultSettingsFile()));
    QSettings file(s.settingsFile, QSettings::IniFormat);
    // A centre's defaults for every account, beneath the user's own file:
    // zevanta/zevanta.ini in each of $XDG_CONFIG_DIRS, the first the strongest.
    QList<std::shared_ptr<QSettings>> system;
    // Unset and empty both mean /etc/xdg. Empty parts are dropped, so "/a::/b" gives /a and /b.
    const QString dirs = env.value(QStringLiteral("XDG_CONFIG_DIRS"));
    for (const QString &dir : (dirs.isEmpty() ? QStringLiteral("/etc/xdg") : dirs).split(u':', Qt::SkipEmptyParts)) {
        const QString path = dir + QStringLiteral("/zevanta/zevanta.ini");
        // Only files that exist join the list. They are held by shared_ptr because a QSettings
        // cannot be copied into a QList.
        if (QFileInfo(path).isFile())
            system << std::make_shared<QSettings>(path, QSettings::IniFormat);
    }

    // Goes from the weakest source to the strongest, each overwriting the one before, with v and
    // from changed together so that asal names the source really used. Presence decides, not
    // content: a variable set to an empty text still overrides the files.
    auto pick = [&](const Option &o, const QString &fallback) {
        const QString key = QLatin1String(o.key);
        QString v = fallback;
        QString from = QStringLiteral("default");
        // Walked backwards because the first directory is the strongest: with "/a:/b", /b is read
        // first and /a then overwrites it.
        for (auto it = system.crbegin(); it != system.crend(); ++it) {
            if ((*it)->contains(key)) {
                v = (*it)->value(key).toString();
                from = (*it)->fileName();
            }
        }
        if (file.contains(key)) {
            v = file.value(key).toString();
            from = s.settingsFile;
        }
        if (env.contains(QLatin1String(o.env))) {
            v = env.value(QLatin1String(o.env));
            from = QStringLiteral("environment %1").arg(QLatin1String(o.env));
        }
        if (cli.contains(QLatin1String(o.flag))) {
            v = cli.value(QLatin1String(o.flag));
            from = QStringLiteral("command line %1").arg(QLatin1String(o.flag));
        }
        s.asal.insert(key, from);
        return v;
    };

    // The field's initial value serves as the fallback, so the default address is the one
    // AppSettings is constructed with.
    s.serverBaseUrl = withTrailingSlash(pick(kServer, s.serverBaseUrl));
    s.caFile = pick(kCa, s.caFile);
    s.streamBaseUrl = withTrailingSlash(pick(kStream, s.streamBaseUrl));
    // Read straight from the user's file, not through pick: the system-wide files are not
    // consulted for it, and asal gets no entry.
    s.streamKey = file.value(QStringLiteral("stream/key")).toString();
    // As ssh does with keys: a key others can read is not used.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // Any one of the four bits is enough: mode 640 drops the key, 600 keeps it. A file without a
    // key may be readable by others and brings no warning.
    if (!s.streamKey.isEmpty() && (QFileInfo(s.settingsFile).permissions() & others)) {
        qCWarning(lcCore).noquote() << "settings: stream/key ignored, others can read or change"
                                    << s.settingsFile << "- make it owner-only (chmod 600)";
        s.streamKey.clear();
    }
    // The file's path can come from any source pick knows. When none names one, the key from the
    // settings file stands.
    if (const QString keyFile = pick(kStreamKeyFile, QString()); !keyFile.isEmpty()) {
        // Read once, here; a key file that cannot be read leaves no key.
        const auto key = LocalFiles::read(keyFile);
        if (!key)
            qCWarning(lcCore).noquote() << "settings: the stream key file cannot be read:" << keyFile;
        // trimmed() drops the line end that editors leave, which would otherwise become part of
        // the key. The key from the settings file is replaced even when reading failed.
        s.streamKey = key ? QString::fromUtf8(*key).trimmed() : QString();
    }
    // The default is given twice: the text for when no source has the setting, the bool for when
    // one holds a word parseBool does not know.
    s.fullScreen = parseBool(pick(kFullScreen, QStringLiteral("true")), true);
    s.syntheticCamera = parseBool(pick(kSynthetic, QStringLiteral("false")), false);
    return s;
}
