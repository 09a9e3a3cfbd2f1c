#pragma once
// The home screen's banner list: loaded silently once per sign-in (until the
// home refresh), and the action behind each banner.

#include "appexport.h"
#include "ui/daftarmodel.h"
#include "ui/navigator.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT BannerModule : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Banner)
    QML_SINGLETON
    // One row per banner, with its picture; empty until loaded.
    Q_PROPERTY(DaftarModel *banner READ banner CONSTANT)

public:
    // What a tap on a banner does.
    struct Tindakan {
        enum Kind { Nothing, Screen, Operation, Browser } kind = Nothing;
        int screen = 0;        // for Screen: a Layar
        QVariantMap properties;
        Operasi operasi = Operasi::BukaJadwal; // for Operation, with `argumen`
        QString argumen;
        QString address;       // for Browser
    };

    static BannerModule &instance();
    static BannerModule *create(QQmlEngine *, QJSEngine *);

    DaftarModel *banner() { return &m_banner; }
    void clear();

    // Loads the list when it has not been loaded since sign-in or the last refresh.
    Q_INVOKABLE void _getBanner();
    Q_INVOKABLE void buka(int index);
    static Tindakan tindakan(const QJsonObject &record);

signals:
    void bannerChanged();

private:
    BannerModule() = default;
    DaftarModel m_banner{{"thumbnail"}};
    QList<QJsonObject> m_records;
};
