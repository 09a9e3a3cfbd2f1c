#pragma once
// The profile editor Akun: the form values kept for the whole run (module
// akunprofil) and the screen's own state and operations.

#include "appexport.h"
#include "core/serverapi.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT AkunProfil : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AkunForm)
    QML_SINGLETON
    Q_PROPERTY(bool initAkunState READ initAkunState NOTIFY changed)
    Q_PROPERTY(QString cname MEMBER m_cname NOTIFY changed)
    Q_PROPERTY(QString chp MEMBER m_chp NOTIFY changed)
    Q_PROPERTY(QString chpo MEMBER m_chpo NOTIFY changed)
    Q_PROPERTY(QString ctempatl MEMBER m_ctempatl NOTIFY changed)
    Q_PROPERTY(QString ctanggall MEMBER m_ctanggall NOTIFY changed)
    Q_PROPERTY(QString calamat MEMBER m_calamat NOTIFY changed)
    // 1 male, 0 female, 2 not set; kTanpaNilai before any load or choice.
    Q_PROPERTY(int jk READ jk WRITE setJk NOTIFY changed)

public:
    static constexpr int kTanpaNilai = -1;

    static AkunProfil &instance();
    static AkunProfil *create(QQmlEngine *, QJSEngine *);

    bool initAkunState() const { return m_init; }
    int jk() const { return m_jk; }
    void setJk(int code);

    // The load reply's title object into the form; sets initAkunState.
    void terima(const QJsonObject &title);
    // The save request's form fields, in the order the server expects.
    FormFields formulir(const QByteArray &photo) const;
    // "Laki-laki", "Perempuan" or "Belum ditetapkan".
    static QString teksJk(int code);
    static int kodeJk(const QString &jenisKelamin);
    // Back to a fresh start: the next candidate signs in to an empty form.
    void clear();

signals:
    void changed();

private:
    AkunProfil();
    bool m_init = false;
    QString m_cname, m_chp, m_chpo, m_ctempatl, m_ctanggall, m_calamat;
    int m_jk = kTanpaNilai;
};

class APP_EXPORT AkunState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Opened from the settings screen: going back returns there.
    Q_PROPERTY(bool dariSettings MEMBER m_dariSettings NOTIFY changed)
    Q_PROPERTY(bool editMode READ editMode NOTIFY changed)
    // The chosen photo as a file address; "" when none was chosen.
    Q_PROPERTY(QString foto READ foto NOTIFY changed)
    Q_PROPERTY(QString teksJk READ teksJk NOTIFY changed)
    Q_PROPERTY(QString tombol READ tombol NOTIFY changed)
    // The date picker's years and where it starts.
    Q_PROPERTY(int tahunAwal READ tahunAwal CONSTANT)
    Q_PROPERTY(int tahunAkhir READ tahunAkhir CONSTANT)

public:
    // The largest photo the form sends (Base64-encoded in a form field).
    static constexpr qint64 kFotoMaks = 32 * 1024 * 1024;

    explicit AkunState(QObject *parent = nullptr);

    bool editMode() const { return m_edit; }
    QString foto() const;
    QString teksJk() const { return AkunProfil::teksJk(AkunProfil::instance().jk()); }
    QString tombol() const { return m_edit ? QStringLiteral("Simpan") : QStringLiteral("Update Profil"); }
    // The date picker's bounds: 1 January a hundred years back to 31 December of this year.
    static QDate tanggalAwal(QDate today = QDate::currentDate());
    static QDate tanggalAkhir(QDate today = QDate::currentDate());
    int tahunAwal() const { return tanggalAwal().year(); }
    int tahunAkhir() const { return tanggalAkhir().year(); }

    // Opening the screen: no exam running; the form loads once per sign-in.
    Q_INVOKABLE void buka();
    Q_INVOKABLE void _load();
    Q_INVOKABLE void _refresh() { _load(); }
    Q_INVOKABLE void _choose();
    Q_INVOKABLE void _upload();
    Q_INVOKABLE void berhasil();
    Q_INVOKABLE void kehome();
    // A value line: the text, or "-" when there is none.
    Q_INVOKABLE static QString konten(const QString &text);
    // A field label; "*" follows it in edit mode.
    Q_INVOKABLE QString label(const QString &text) const;
    // Where the date picker starts: the stored date, or today when it is not one.
    QDate tanggalMulai() const;
    Q_INVOKABLE int mulaiTahun() const { return tanggalMulai().year(); }
    Q_INVOKABLE int mulaiBulan() const { return tanggalMulai().month(); }
    Q_INVOKABLE int mulaiHari() const { return tanggalMulai().day(); }
    Q_INVOKABLE void pilihTanggal(int tahun, int bulan, int hari);
    // Sets the chosen photo (the file chooser's answer).
    void setFotoPath(const QString &path);

signals:
    void changed();

private:
    bool m_dariSettings = false;
    bool m_edit = false;
    QString m_fotoPath;
};
