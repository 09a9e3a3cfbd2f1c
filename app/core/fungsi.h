#pragma once
// Process-wide display values shared by the screens: the screen scale, the
// display switches, the home screen's loaded flags and the texts of the login
// and registration forms, which survive leaving and reopening a form.

#include "appexport.h"

#include <QObject>
#include <algorithm>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT Fungsi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(double dw READ dw CONSTANT)
    Q_PROPERTY(QString onlineclassnama READ onlineclassnama CONSTANT)
    Q_PROPERTY(double dh READ dh CONSTANT)
    // Scale factors: a size written n·s is n * s, n·h is n * h. s fits the
    // 1024x640 design into the window whole, so on a window wider or taller
    // than 16:10 the design keeps its shape instead of running off the screen.
    Q_PROPERTY(double s READ s NOTIFY sChanged)
    Q_PROPERTY(double h READ h NOTIFY qhChanged)
    Q_PROPERTY(double qw READ qw WRITE setQw NOTIFY qwChanged)
    Q_PROPERTY(double qh READ qh WRITE setQh NOTIFY qhChanged)
    Q_PROPERTY(bool aktifanimasisplash READ aktifanimasisplash WRITE setAktifanimasisplash NOTIFY aktifanimasisplashChanged)
    Q_PROPERTY(bool aktifnotif READ aktifnotif WRITE setAktifnotif NOTIFY aktifnotifChanged)
    Q_PROPERTY(int notifjumlah READ notifjumlah WRITE setNotifjumlah NOTIFY notifjumlahChanged)
    Q_PROPERTY(bool initHomeBanner READ initHomeBanner WRITE setInitHomeBanner NOTIFY initHomeBannerChanged)
    Q_PROPERTY(bool initHomeJadwal READ initHomeJadwal WRITE setInitHomeJadwal NOTIFY initHomeJadwalChanged)
    Q_PROPERTY(QString controllerLoginEmail READ controllerLoginEmail WRITE setControllerLoginEmail NOTIFY controllerLoginEmailChanged)
    Q_PROPERTY(QString controllerLoginPassword READ controllerLoginPassword WRITE setControllerLoginPassword NOTIFY controllerLoginPasswordChanged)
    Q_PROPERTY(QString cname READ cname WRITE setCname NOTIFY cnameChanged)
    Q_PROPERTY(QString cemail READ cemail WRITE setCemail NOTIFY cemailChanged)
    Q_PROPERTY(QString chp READ chp WRITE setChp NOTIFY chpChanged)
    Q_PROPERTY(QString cpassword READ cpassword WRITE setCpassword NOTIFY cpasswordChanged)
    Q_PROPERTY(QString cconf READ cconf WRITE setCconf NOTIFY cconfChanged)

public:
    static Fungsi &instance();
    static Fungsi *create(QQmlEngine *, QJSEngine *);

    // What the online classes are called on the menu and in their titles.
    static inline const QString kOnlineclassnama = QStringLiteral("Live Class");

    static constexpr double kDesignWidth = 1024.0;
    static constexpr double kDesignHeight = 640.0;
    QString onlineclassnama() const { return kOnlineclassnama; }
    double dw() const { return kDesignWidth; }
    double dh() const { return kDesignHeight; }
    double s() const { return std::min(m_qw / kDesignWidth, m_qh / kDesignHeight); }
    double h() const { return m_qh / kDesignHeight; }

    void reset();

    // Price text: en_US grouping with at most three fraction digits, every "," then
    // turned into "." (so 2500.5 gives "2.500.5").
    Q_INVOKABLE static QString fharga(const QVariant &number);
    // "morning", "day", "afternoon" or "night" for the current local hour.
    Q_INVOKABLE static QString saatsekarang();
    static QString saatUntukJam(int hour);
    // The twelve month names, January first (the month carousel's cards).
    Q_INVOKABLE static QStringList kalender();
    // Indonesian month name; anything but 2 to 12 (also unreadable text) gives "Januari".
    Q_INVOKABLE static QString namaBulan(const QVariant &month);
    // Text to place inside rich text exactly as written ("<" stays "<").
    Q_INVOKABLE static QString teksHtml(const QString &text) { return text.toHtmlEscaped(); }
    // HTML to plain text, parsed twice so that escaped markup loses its tags too.
    Q_INVOKABLE static QString parseHtmlString(const QString &html);
    // Whether star i (0 to 4) of a rating is gold; no rounding, not-a-number gives none.
    Q_INVOKABLE static bool bintangEmas(double rating, int i);

    // Opens the call centre's address from the server in the browser; silent on failure.
    Q_INVOKABLE void kontak();
    // Opens an address with the system's URL handler; false when that failed
    // or its scheme is not one of the web, mail, phone or chat schemes.
    Q_INVOKABLE static bool bukaAlamat(const QString &address);
    static bool alamatAman(const QUrl &url);

    double qw() const { return m_qw; }
    void setQw(double value)
    {
        if (m_qw == value)
            return;
        m_qw = value;
        emit qwChanged();
        emit sChanged();
    }

    double qh() const { return m_qh; }
    void setQh(double value)
    {
        if (m_qh == value)
            return;
        m_qh = value;
        emit qhChanged();
        emit sChanged();
    }

    bool aktifanimasisplash() const { return m_aktifanimasisplash; }
    void setAktifanimasisplash(bool value)
    {
        if (m_aktifanimasisplash == value)
            return;
        m_aktifanimasisplash = value;
        emit aktifanimasisplashChanged();
    }

    bool aktifnotif() const { return m_aktifnotif; }
    void setAktifnotif(bool value)
    {
        if (m_aktifnotif == value)
            return;
        m_aktifnotif = value;
        emit aktifnotifChanged();
    }

    int notifjumlah() const { return m_notifjumlah; }
    void setNotifjumlah(int value)
    {
        if (m_notifjumlah == value)
            return;
        m_notifjumlah = value;
        emit notifjumlahChanged();
    }

    bool initHomeBanner() const { return m_initHomeBanner; }
    void setInitHomeBanner(bool value)
    {
        if (m_initHomeBanner == value)
            return;
        m_initHomeBanner = value;
        emit initHomeBannerChanged();
    }

    bool initHomeJadwal() const { return m_initHomeJadwal; }
    void setInitHomeJadwal(bool value)
    {
        if (m_initHomeJadwal == value)
            return;
        m_initHomeJadwal = value;
        emit initHomeJadwalChanged();
    }

    QString controllerLoginEmail() const { return m_controllerLoginEmail; }
    void setControllerLoginEmail(const QString &value)
    {
        if (m_controllerLoginEmail == value)
            return;
        m_controllerLoginEmail = value;
        emit controllerLoginEmailChanged();
    }

    QString controllerLoginPassword() const { return m_controllerLoginPassword; }
    void setControllerLoginPassword(const QString &value)
    {
        if (m_controllerLoginPassword == value)
            return;
        m_controllerLoginPassword = value;
        emit controllerLoginPasswordChanged();
    }

    QString cname() const { return m_cname; }
    void setCname(const QString &value)
    {
        if (m_cname == value)
            return;
        m_cname = value;
        emit cnameChanged();
    }

    QString cemail() const { return m_cemail; }
    void setCemail(const QString &value)
    {
        if (m_cemail == value)
            return;
        m_cemail = value;
        emit cemailChanged();
    }

    QString chp() const { return m_chp; }
    void setChp(const QString &value)
    {
        if (m_chp == value)
            return;
        m_chp = value;
        emit chpChanged();
    }

    QString cpassword() const { return m_cpassword; }
    void setCpassword(const QString &value)
    {
        if (m_cpassword == value)
            return;
        m_cpassword = value;
        emit cpasswordChanged();
    }

    QString cconf() const { return m_cconf; }
    void setCconf(const QString &value)
    {
        if (m_cconf == value)
            return;
        m_cconf = value;
        emit cconfChanged();
    }

signals:
    // The home refresh emptied the home screen's schedule list.
    void homeSchedulesCleared();
    void qwChanged();
    void sChanged();
    void qhChanged();
    void aktifanimasisplashChanged();
    void aktifnotifChanged();
    void notifjumlahChanged();
    void initHomeBannerChanged();
    void initHomeJadwalChanged();
    void controllerLoginEmailChanged();
    void controllerLoginPasswordChanged();
    void cnameChanged();
    void cemailChanged();
    void chpChanged();
    void cpasswordChanged();
    void cconfChanged();

private:
    Fungsi() = default;
    double m_qw{480.0};
    double m_qh{800.0};
    bool m_aktifanimasisplash{true};
    bool m_aktifnotif{true};
    int m_notifjumlah{0};
    bool m_initHomeBanner{false};
    bool m_initHomeJadwal{false};
    QString m_controllerLoginEmail{QString()};
    QString m_controllerLoginPassword{QString()};
    QString m_cname{QString()};
    QString m_cemail{QString()};
    QString m_chp{QString()};
    QString m_cpassword{QString()};
    QString m_cconf{QString()};
};

