#pragma once
// The client's settings: one INI file, overridden by environment variables,
// overridden in turn by command-line options.

#include "appexport.h"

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
    QString settingsFile;    // where the values above were read from

    // args as from QCoreApplication::arguments() (program name first).
    // Unknown options are ignored so platform options pass through.
    static AppSettings load(const QStringList &args,
                            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    static QString defaultSettingsFile();
};
