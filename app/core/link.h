/*
 * Holds the session state as plain fields in one QObject, each exposed to QML as a property. A
 * setter compares, stores and then signals, so bindings re-evaluate only on a real change and a
 * handler already reads the new value. Endpoint addresses are not stored: they are built from the
 * base URL at each read, so the base URL must be set before they are of use. The fields carry no
 * lock, so they belong to the thread the object lives on.
 */
#pragma once
// Process-wide session values, shared by every screen. One instance lives for
// the whole run; QML sees it as the singleton Link and redraws on change.
// Nothing here is saved between runs except the token, through the token file.

#include "appexport.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The constructor is private, so the QML engine cannot build an object of its own and obtains the
// singleton through create().
class APP_EXPORT Link : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString baseUrl READ baseUrl NOTIFY baseUrlChanged)
    Q_PROPERTY(QString apiLogin READ apiLogin NOTIFY baseUrlChanged)
    Q_PROPERTY(QString apiRegister READ apiRegister NOTIFY baseUrlChanged)
    Q_PROPERTY(QString apiakunProfil READ apiakunProfil NOTIFY baseUrlChanged)
    Q_PROPERTY(QString apiJadwal READ apiJadwal NOTIFY baseUrlChanged)
    Q_PROPERTY(QString apiBayar READ apiBayar NOTIFY baseUrlChanged)
    Q_PROPERTY(QString apiRiwayat READ apiRiwayat NOTIFY baseUrlChanged)
    Q_PROPERTY(QString apiBukaujian READ apiBukaujian NOTIFY baseUrlChanged)
    Q_PROPERTY(QString apiPromo READ apiPromo NOTIFY baseUrlChanged)
    // Read-only to QML: only sign-in and sign-out change the session.
    Q_PROPERTY(QString token READ token NOTIFY tokenChanged)
    Q_PROPERTY(bool isLogin READ isLogin WRITE setIsLogin NOTIFY isLoginChanged)
    Q_PROPERTY(bool makai READ makai WRITE setMakai NOTIFY makaiChanged)
    Q_PROPERTY(QString userNama READ userNama WRITE setUserNama NOTIFY userNamaChanged)
    Q_PROPERTY(QString userEmail READ userEmail WRITE setUserEmail NOTIFY userEmailChanged)
    Q_PROPERTY(QString userAlamat READ userAlamat WRITE setUserAlamat NOTIFY userAlamatChanged)
    Q_PROPERTY(QString userPhoto READ userPhoto WRITE setUserPhoto NOTIFY userPhotoChanged)
    Q_PROPERTY(int bulan READ bulan WRITE setBulan NOTIFY bulanChanged)
    Q_PROPERTY(int tahun READ tahun WRITE setTahun NOTIFY tahunChanged)
    Q_PROPERTY(bool initakunprofil READ initakunprofil WRITE setInitakunprofil NOTIFY initakunprofilChanged)
    Q_PROPERTY(bool initakunphoto READ initakunphoto WRITE setInitakunphoto NOTIFY initakunphotoChanged)
    Q_PROPERTY(bool initujiant READ initujiant WRITE setInitujiant NOTIFY initujiantChanged)
    Q_PROPERTY(bool isUjian READ isUjian WRITE setIsUjian NOTIFY isUjianChanged)
    Q_PROPERTY(QVariantList notifikasi READ notifikasi WRITE setNotifikasi NOTIFY notifikasiChanged)
    Q_PROPERTY(int pageriwayat READ pageriwayat WRITE setPageriwayat NOTIFY pageriwayatChanged)
    Q_PROPERTY(int pagegaleri READ pagegaleri WRITE setPagegaleri NOTIFY pagegaleriChanged)
    Q_PROPERTY(QString firebasetoken READ firebasetoken WRITE setFirebasetoken NOTIFY firebasetokenChanged)

public:
    // The first call constructs the object, and the QObject belongs to the thread that made that
    // call.
    static Link &instance();
    static Link *create(QQmlEngine *, QJSEngine *);

    // The server base URL ends with "/"; endpoint paths are appended with nothing inserted.
    void setBaseUrl(const QString &url);
    QString baseUrl() const { return m_baseUrl; }
    // Plain joining: a base of "x/" and a path of "api/a" give "x/api/a". While the base is empty
    // the result is the bare path.
    Q_INVOKABLE QString alamat(const QString &path) const { return m_baseUrl + path; }
    QString apiLogin() const { return alamat(QStringLiteral("api/auth/login")); }
    QString apiRegister() const { return alamat(QStringLiteral("api/auth/register")); }
    QString apiakunProfil() const { return alamat(QStringLiteral("api/user/profile")); }
    // The closing slash is part of the value, so text appended to it starts a new path segment at
    // once.
    QString apiJadwal() const { return alamat(QStringLiteral("api/ujian/jadwal/")); }
    QString apiBayar() const { return alamat(QStringLiteral("api/ujian/bayar/")); }
    QString apiRiwayat() const { return alamat(QStringLiteral("api/ujian/histori")); }
    QString apiBukaujian() const { return alamat(QStringLiteral("api/ujian/buka/")); }
    QString apiPromo() const { return alamat(QStringLiteral("api/ujian/promo/")); }

    // Back to the values of a fresh start (tests use this between cases).
    void reset();

    QString token() const { return m_token; }
    // Changes only the value in memory; the token file is not touched here. Without Q_INVOKABLE or
    // a WRITE accessor, QML cannot reach this setter.
    void setToken(const QString &value)
    {
        // A null and an empty QString compare equal, so clearing a token that is already clear
        // emits nothing.
        if (m_token == value)
            return;
        m_token = value;
        emit tokenChanged();
    }

    bool isLogin() const { return m_isLogin; }
    // Independent of the token: neither setter touches the other's field, so a change of session
    // has to set both.
    void setIsLogin(bool value)
    {
        if (m_isLogin == value)
            return;
        m_isLogin = value;
        emit isLoginChanged();
    }

    bool makai() const { return m_makai; }
    void setMakai(bool value)
    {
        // The early return also ends the loop when two bindings write each other's value back.
        if (m_makai == value)
            return;
        m_makai = value;
        emit makaiChanged();
    }

    QString userNama() const { return m_userNama; }
    // The text is stored as given; the "-" shown before a name is known is an ordinary value, not
    // a special case.
    void setUserNama(const QString &value)
    {
        if (m_userNama == value)
            return;
        m_userNama = value;
        emit userNamaChanged();
    }

    QString userEmail() const { return m_userEmail; }
    void setUserEmail(const QString &value)
    {
        if (m_userEmail == value)
            return;
        m_userEmail = value;
        emit userEmailChanged();
    }

    QString userAlamat() const { return m_userAlamat; }
    void setUserAlamat(const QString &value)
    {
        if (m_userAlamat == value)
            return;
        m_userAlamat = value;
        emit userAlamatChanged();
    }

    QString userPhoto() const { return m_userPhoto; }
    // Call this after setBaseUrl(), because a changed base URL overwrites the photo with the
    // default one.
    void setUserPhoto(const QString &value)
    {
        if (m_userPhoto == value)
            return;
        m_userPhoto = value;
        emit userPhotoChanged();
    }

    int bulan() const { return m_bulan; }
    // Takes any int without a range check; 0 is the starting value, so a reader must expect it.
    void setBulan(int value)
    {
        if (m_bulan == value)
            return;
        m_bulan = value;
        emit bulanChanged();
    }

    int tahun() const { return m_tahun; }
    void setTahun(int value)
    {
        if (m_tahun == value)
            return;
        m_tahun = value;
        emit tahunChanged();
    }

    bool initakunprofil() const { return m_initakunprofil; }
    void setInitakunprofil(bool value)
    {
        if (m_initakunprofil == value)
            return;
        m_initakunprofil = value;
        emit initakunprofilChanged();
    }

    bool initakunphoto() const { return m_initakunphoto; }
    void setInitakunphoto(bool value)
    {
        if (m_initakunphoto == value)
            return;
        m_initakunphoto = value;
        emit initakunphotoChanged();
    }

    bool initujiant() const { return m_initujiant; }
    void setInitujiant(bool value)
    {
        if (m_initujiant == value)
            return;
        m_initujiant = value;
        emit initujiantChanged();
    }

    bool isUjian() const { return m_isUjian; }
    void setIsUjian(bool value)
    {
        if (m_isUjian == value)
            return;
        m_isUjian = value;
        emit isUjianChanged();
    }

    QVariantList notifikasi() const { return m_notifikasi; }
    // The whole list is replaced. C++ callers get a copy from the getter, so altering that copy
    // changes nothing until it is passed back here.
    void setNotifikasi(const QVariantList &value)
    {
        // Lists are compared by content, element by element, so a freshly built list with equal
        // entries does not redraw the screens.
        if (m_notifikasi == value)
            return;
        m_notifikasi = value;
        emit notifikasiChanged();
    }

    int pageriwayat() const { return m_pageriwayat; }
    // Counting starts at 1, in the initial value as in reset(); no upper or lower limit is
    // enforced here.
    void setPageriwayat(int value)
    {
        if (m_pageriwayat == value)
            return;
        m_pageriwayat = value;
        emit pageriwayatChanged();
    }

    int pagegaleri() const { return m_pagegaleri; }
    void setPagegaleri(int value)
    {
        if (m_pagegaleri == value)
            return;
        m_pagegaleri = value;
        emit pagegaleriChanged();
    }

    QString firebasetoken() const { return m_firebasetoken; }
    void setFirebasetoken(const QString &value)
    {
        if (m_firebasetoken == value)
            return;
        m_firebasetoken = value;
        emit firebasetokenChanged();
    }

signals:
    // Also the notifier of the endpoint addresses, which have no signals of their own.
    // setBaseUrl() emits it before replacing the photo, so a directly connected handler still
    // reads the old userPhoto.
    void baseUrlChanged();
    // In reset() the token is cleared first, so a directly connected handler of this signal can
    // still see isLogin true and the old user's details.
    void tokenChanged();
    void isLoginChanged();
    void makaiChanged();
    void userNamaChanged();
    void userEmailChanged();
    void userAlamatChanged();
    void userPhotoChanged();
    void bulanChanged();
    void tahunChanged();
    void initakunprofilChanged();
    void initakunphotoChanged();
    void initujiantChanged();
    void isUjianChanged();
    void notifikasiChanged();
    void pageriwayatChanged();
    void pagegaleriChanged();
    void firebasetokenChanged();

private:
    Link() = default;
    // Empty until setBaseUrl() is called, and left alone by reset().
    QString m_baseUrl;
    // The initial values from here on are repeated in reset(); change both together, or a reset
    // will differ from a fresh start.
    QString m_token{QString()};
    bool m_isLogin{false};
    bool m_makai{true};
    QString m_userNama{QStringLiteral("-")};
    QString m_userEmail{QString()};
    QString m_userAlamat{QStringLiteral("-")};
    // The exception to that match: null at first, while reset() puts in the default photo's
    // address.
    QString m_userPhoto{QString()};
    int m_bulan{0};
    int m_tahun{0};
    bool m_initakunprofil{false};
    bool m_initakunphoto{false};
    bool m_initujiant{false};
    bool m_isUjian{false};
    QVariantList m_notifikasi;
    int m_pageriwayat{1};
    int m_pagegaleri{1};
    QString m_firebasetoken{QString()};
};

