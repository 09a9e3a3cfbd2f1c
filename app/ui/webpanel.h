#pragma once
// Support for the two web panels: WVZEVA opens an address in the browser,
// WVZEVA2 renders an HTML block inside the screen.

#include "appexport.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT WebPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char *kPictureScheme = "zeva-gambar:";

    static WebPanel *create(QQmlEngine *, QJSEngine *);

    // HTML made safe to render: nothing is fetched but pictures over HTTPS
    // (scripts, frames, style sheets, links to resources and other pictures
    // are dropped), "custom_tag" becomes a plain block, and each picture
    // becomes tappable.
    Q_INVOKABLE static QString prepare(const QString &html);
    // A tap in a rendered block: links and pictures are only logged, never followed.
    Q_INVOKABLE static QString tapped(const QString &link);
    // WVZEVA: opens the address with the system's URL handler; when nothing
    // could open it the candidate is told, so a payment page never silently
    // fails to appear.
    Q_INVOKABLE static bool openInBrowser(const QString &address);
};
