#pragma once
// State of the home screen Home.

#include "appexport.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT HomeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool drawerOpen READ drawerOpen WRITE setDrawerOpen NOTIFY drawerOpenChanged)

public:
    explicit HomeState(QObject *parent = nullptr);

    bool drawerOpen() const { return m_drawerOpen; }
    void setDrawerOpen(bool open);

    // Opening steps: no exam running, overlay hidden, push token sent.
    Q_INVOKABLE void buka();
    // Pull-down: forget the banner and schedules and build the home screen anew.
    Q_INVOKABLE void _refresh();
    // The back action: asks before leaving the application.
    Q_INVOKABLE void kehome();
    // A menu entry or drawer entry: the named screen replaces the home screen.
    Q_INVOKABLE void bukaLayar(int screen);

signals:
    void drawerOpenChanged();

private:
    bool m_drawerOpen = false;
};
