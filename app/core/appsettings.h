#pragma once
// The client's settings: system-wide defaults (zevanta/zevanta.ini under
// $XDG_CONFIG_DIRS), overridden by the user's own INI file, overridden by
// environment variables, overridden in turn by command-line options.

#include "appexport.h"

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class APP_EXPORT AppSettings {
public:
    QString serverBaseUrl = QStringLiteral("https://127.0.0.1:8443/");
    QString caFile;          // extra trusted CA certificates (PEM); certificates are still verified
    QString streamBaseUrl;
    QString streamKey;       // secret: never logged
    bool syntheticCamera = false; // a moving test picture as a front camera
    bool fullScreen = true;
    QString settingsFile;    // the user's own settings file
    // Where each settings key's value came from: "default", a settings
    // file's path, "environment NAME" or "command line --name".
    QMap<QString, QString> asal;

    // args as from QCoreApplication::arguments() (program name first).
    // Unknown options are ignored so platform options pass through.
    static AppSettings load(const QStringList &args,
                            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    static QString defaultSettingsFile();

    // The command line as a whole, checked before anything else starts (no
    // display is needed): what to do, or why it cannot be read.
    struct Perintah {
        enum Tindakan { Jalankan, Bantuan, Versi, Push, Periksa, Salah };
        Tindakan tindakan = Jalankan;
        bool json = false; // Periksa: the results as JSON
        QString push;   // the message file, for Push
        QString pesan;  // the one-line error, for Salah; the help text, for Bantuan
    };
    // args as from main()'s argv (program name first). Qt's own platform
    // options (-platform, -display, ...) are accepted and left to Qt.
    static Perintah periksaPerintah(const QStringList &args);
};
