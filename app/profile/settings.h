#pragma once
// The settings screen Settings and the password change screen Password.

#include "appexport.h"
#include "ui/daftarmodel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT SettingsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The five entries, with the roles judul, subjudul, gambar and ujung
    // ("panah" for a forward arrow, "saklar" for the switch, "" for none).
    Q_PROPERTY(DaftarModel *tiles READ tiles CONSTANT)
    // The address on one line, "-" when there is none.
    Q_PROPERTY(QString alamat READ alamat NOTIFY alamatChanged)

public:
    enum Tile { AkunSaya, CallCenter, GantiPassword, AnimasiSplash, LogOut };
    Q_ENUM(Tile)

    explicit SettingsState(QObject *parent = nullptr);

    DaftarModel *tiles() { return &m_tiles; }
    QString alamat() const;
    static QString satuBaris(const QString &alamat);

    Q_INVOKABLE void tap(int tile);
    Q_INVOKABLE void kehome();

signals:
    void alamatChanged();

private:
    DaftarModel m_tiles{{"judul", "subjudul", "gambar", "ujung"}};
};

class APP_EXPORT PasswordState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lama MEMBER m_lama NOTIFY changed)
    Q_PROPERTY(QString baru MEMBER m_baru NOTIFY changed)
    Q_PROPERTY(QString konfirmasi MEMBER m_konfirmasi NOTIFY changed)

public:
    using QObject::QObject;

    Q_INVOKABLE void buka();
    // Sends the three fields exactly as typed.
    Q_INVOKABLE void _ganti();
    // The success dialog; "OK" signs the candidate out: they sign in again
    // with the new password. Needs no screen.
    static void berhasil();
    Q_INVOKABLE void kehome();

signals:
    void changed();

private:
    QString m_lama, m_baru, m_konfirmasi;
};
