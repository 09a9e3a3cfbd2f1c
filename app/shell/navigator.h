#pragma once
// The one way to change screens. There is one page stack; every change
// replaces the current screen (the QML host runs the fade). The back action
// of the desktop reaches the current screen through backRequested.

#include "appexport.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)

public:
    static Navigator &instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    QString current() const { return m_current; }

    // Replaces the current screen with `screen` (a screen name such as "Login").
    Q_INVOKABLE void replace(const QString &screen, const QVariantMap &properties = {});
    // Leaves only `screen` on the stack, so no earlier screen can come back.
    Q_INVOKABLE void resetTo(const QString &screen, const QVariantMap &properties = {});
    // The desktop back action: the current screen answers with its kehome.
    Q_INVOKABLE void back();

    // The QML file of a screen, relative to the module root; "" when unknown.
    Q_INVOKABLE QUrl screenUrl(const QString &screen) const;

signals:
    void currentChanged();
    void replaceRequested(const QString &screen, const QUrl &url, const QVariantMap &properties, bool clearStack);
    void backRequested();

private:
    Navigator() = default;
    void go(const QString &screen, const QVariantMap &properties, bool clearStack);
    QString m_current;
};
