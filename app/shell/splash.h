#pragma once
// State of the splash screen ZEVASp and of the root screen ZEVA.

#include "appexport.h"
#include "ui/navigator.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT ZEVASpState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versi READ versi CONSTANT)
    Q_PROPERTY(int tunggu READ tunggu WRITE setTunggu NOTIFY tungguChanged)
    // True once the screen size is known: pictures read at a scaled size
    // wait for it instead of being read once at the default size first.
    Q_PROPERTY(bool terukur READ terukur NOTIFY terukurChanged)

public:
    explicit ZEVASpState(QObject *parent = nullptr);

    QString versi() const;
    // Milliseconds before the splash moves on by itself.
    int tunggu() const { return m_timer.interval(); }
    void setTunggu(int ms);

    // The screen size, taken here and nowhere else; every scaled size follows it.
    Q_INVOKABLE void ukur(double width, double height);
    bool terukur() const { return m_terukur; }
    // Moves on to the login or home screen; only the first call counts.
    Q_INVOKABLE void masuk();
    // "Login" or "Home", by the stored token and whether it could be read.
    static Layar::Id tujuan(bool makai, const QString &token);

signals:
    void tungguChanged();
    void terukurChanged();

private:
    // A child of this state: it dies with the splash screen, so it cannot fire after it.
    QTimer m_timer;
    bool m_done = false;
    bool m_terukur = false;
};

class APP_EXPORT ZevaState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ZevaState(QObject *parent = nullptr);
    // Once, when the root screen opens: notifications, push messages, the calendar's month.
    Q_INVOKABLE void buka();
    // For tests: the moment the root screen was created.
    void setDibuat(const QDateTime &moment) { m_dibuat = moment; }

private:
    QDateTime m_dibuat = QDateTime::currentDateTime();
};
