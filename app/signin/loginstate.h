#pragma once
// State of the login screen Login.

#include "appexport.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT LoginState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool passwordHidden READ passwordHidden WRITE setPasswordHidden NOTIFY passwordHiddenChanged)

public:
    explicit LoginState(QObject *parent = nullptr);

    bool passwordHidden() const { return m_passwordHidden; }
    void setPasswordHidden(bool hidden);

    // Checks the two fields, sends them and acts on the answer.
    Q_INVOKABLE void createLoginPost();
    Q_INVOKABLE void _launchlupa();
    Q_INVOKABLE void daftar();
    // Closes the application after one second.
    Q_INVOKABLE void keluar();
    Q_INVOKABLE void kehome() { }

    // Statuses from 200 to 400 count as a sign-in.
    static bool statusBerhasil(int status) { return status >= 200 && status <= 400; }

signals:
    void passwordHiddenChanged();

private:
    bool m_passwordHidden = true;
};
