#pragma once
// Registration: the module values that persist for the run (the chosen sex and
// the per-field messages) and the registration screen's own state.

#include "appexport.h"
#include "core/serverapi.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT RegisterModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // -1 until a sex is chosen; 1 "Laki Laki", 0 "Perempuan".
    Q_PROPERTY(int jk READ jk WRITE setJk NOTIFY changed)
    // "" means no message.
    Q_PROPERTY(QString errname READ errname NOTIFY changed)
    Q_PROPERTY(QString erremail READ erremail NOTIFY changed)
    Q_PROPERTY(QString errhp READ errhp NOTIFY changed)
    Q_PROPERTY(QString errpassword READ errpassword NOTIFY changed)
    Q_PROPERTY(QString errconf READ errconf NOTIFY changed)

public:
    static inline const QString kNameHint = QStringLiteral("Nama harus diisi sesuai Ijazah dan tanpa gelar");

    static RegisterModule &instance();
    static RegisterModule *create(QQmlEngine *, QJSEngine *);

    int jk() const { return m_jk; }
    void setJk(int jk);
    QString errname() const { return m_errname; }
    QString erremail() const { return m_erremail; }
    QString errhp() const { return m_errhp; }
    QString errpassword() const { return m_errpassword; }
    QString errconf() const { return m_errconf; }

    // The form fields, in the order the server expects.
    FormFields toMap() const;
    // Checks the passwords, sends the form and acts on the answer.
    Q_INVOKABLE void registrasi();
    void reset();

signals:
    void changed();

private:
    RegisterModule() = default;
    void handle(const QJsonObject &body, bool &succeeded);
    void finish(bool succeeded);

    int m_jk = -1;
    QString m_errname = kNameHint;
    QString m_erremail, m_errhp, m_errpassword, m_errconf;
};

class APP_EXPORT RegisterState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool passwordHidden MEMBER m_passwordHidden NOTIFY flagsChanged)
    Q_PROPERTY(bool confHidden MEMBER m_confHidden NOTIFY flagsChanged)

public:
    using QObject::QObject;
    Q_INVOKABLE void kehome();

signals:
    void flagsChanged();

private:
    bool m_passwordHidden = true;
    bool m_confHidden = true;
};
