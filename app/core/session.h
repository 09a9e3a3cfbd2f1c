#pragma once
// Ends the session: used on logout and on every 401 answer.

#include "appexport.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT Session : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Session &instance();
    static Session *create(QQmlEngine *, QJSEngine *);

    // Empties the token file, clears the session values and shows the login
    // screen as the only screen on the stack.
    Q_INVOKABLE void noUser();

signals:
    // Modules with their own "loaded" flags (the profile form) clear them here.
    void signedOut();

private:
    Session() = default;
};
