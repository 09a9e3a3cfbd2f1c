#pragma once
// Keeps the item with the keyboard focus in sight: when the focus moves to an
// item outside the visible part of a scrolling view (Tab to a control below
// the fold), each view around it scrolls just far enough to show it whole.
//   FocusScroller { window: root.Window.window }

#include "appexport.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT FocusScroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

signals:
    void windowChanged();

private:
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_focusChanged;
};
