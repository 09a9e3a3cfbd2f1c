#pragma once
// State of Notifikasi2: a payment's page on the back end.

#include "appexport.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT Notifikasi2State : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pembayaranId READ pembayaranId WRITE setPembayaranId NOTIFY changed)
    // The screen to go back to; Layar.Tidak for the notification centre.
    Q_PROPERTY(int kembali MEMBER m_kembali NOTIFY changed)
    // The payment page, with the session token in its path.
    Q_PROPERTY(QString address READ address NOTIFY changed)

public:
    using QObject::QObject;

    QString pembayaranId() const { return m_id; }
    void setPembayaranId(const QString &id);
    QString address() const;

    Q_INVOKABLE void kehome();

signals:
    void changed();

private:
    QString m_id;
    int m_kembali = 0;
};
