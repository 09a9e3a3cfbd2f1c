#pragma once
// Gives each screen that opens a name and the keyboard focus, as a screen
// reader expects of a new page: the screen becomes a named panel (its
// header's title, unless it names itself) and, unless a control inside it
// already has the focus or a dialog holds it, the screen takes the focus.
//   ScreenFocus { screen: stack.currentItem }

#include "appexport.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT ScreenFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *screen READ screen WRITE setScreen NOTIFY screenChanged)

public:
    using QObject::QObject;

    QQuickItem *screen() const { return m_screen; }
    void setScreen(QQuickItem *screen);

signals:
    void screenChanged();

private slots:
    void nameFromTitle();

private:
    void name();
    void focus();
    QPointer<QQuickItem> m_screen;
    QPointer<QQuickItem> m_title; // the header's title the name follows
    QMetaObject::Connection m_titleChanged;
};
