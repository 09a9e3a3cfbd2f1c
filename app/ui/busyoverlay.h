#pragma once
// The single modal "  Memuat" layer above all screens. show() and hide() take
// effect on the next turn of the event loop; showing again replaces the
// overlay and the first hide closes it.

#include "appexport.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT BusyOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    static BusyOverlay &instance();
    static BusyOverlay *create(QQmlEngine *, QJSEngine *);

    bool shown() const { return m_shown; }
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();

signals:
    void shownChanged();

private:
    BusyOverlay() = default;
    void set(bool shown);
    bool m_shown = false;
};
