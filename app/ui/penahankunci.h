#pragma once
// Keeps the keyboard where the mouse already is: while the busy overlay is
// shown no key reaches the screen beneath it (Escape hides the overlay, as a
// tap does), and while a dialog is open Tab and Shift+Tab go round its
// buttons and no key presses anything behind it. When the last dialog
// closes or the overlay goes and the focus is on no control, it goes back
// to the control of the screen that had it last.
//   PenahanKunci { window: root.Window.window; dialogHost: dialogLoader.item }

#include "appexport.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT PenahanKunci : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // The item holding the open dialogs (each with a child named "dialog").
    Q_PROPERTY(QQuickItem *dialogHost READ dialogHost WRITE setDialogHost NOTIFY dialogHostChanged)

public:
    explicit PenahanKunci(QObject *parent = nullptr);
    ~PenahanKunci() override;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    QQuickItem *dialogHost() const { return m_host; }
    void setDialogHost(QQuickItem *host);

signals:
    void windowChanged();
    void dialogHostChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool untukJendela(QObject *watched) const;
    QQuickItem *dialogAtas() const;
    void focusChanged();
    void giveBack();
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_host;
    QMetaObject::Connection m_focusChanged;
    QPointer<QQuickItem> m_lastControl; // the screen's control that had the focus last
    int m_lastScreen = 0;               // and its screen
};
