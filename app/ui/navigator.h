#pragma once
// The one way to change screens. There is one page stack; every change
// replaces the current screen (the QML host runs the fade). The back action
// of the desktop reaches the current screen through backRequested.
//
// Each screen has one identity in Layar. Opening anything else is an error:
// logged and ignored in the application, fatal in tests (setStrict).

#include "appexport.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

namespace Layar {
Q_NAMESPACE_EXPORT(APP_EXPORT)
QML_ELEMENT

enum Id {
    Tidak = 0, // no screen: "go back to the default"
    ZEVASp,
    Home,
    BannerWebView,
    Login,
    Lupa,
    Register,
    Jadwal,
    Jadwal2,
    JadwalTerbayar,
    Promo,
    OnlineClass,
    OnlineClassDetail,
    Notifikasi2,
    Akun,
    Settings,
    Password,
    RiwayatPembayaran,
    Ujian,
    Riwayat,
    Nilai,
    Notifikasi,
    Galeri,
    Galeri2,
    EBook,
    EBookKategori,
    EBookBiasa,
    EBookPopuler,
    EBookDetail,
    ZEVAPDFViewer,
};
Q_ENUM_NS(Id)
} // namespace Layar

// Work that belongs to one feature but starts in another (a banner opening a
// schedule): the owning feature registers it, the others ask for it here.
enum class Operasi {
    BukaJadwal, // fetch a schedule by id, then show its detail
    BukaUjian,  // enter a test section by id
};

class APP_EXPORT Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)

public:
    using Pelaksana = std::function<void(const QString &id)>;

    static Navigator &instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    int current() const { return m_current; }
    QString currentName() const { return name(m_current); }

    // Replaces the current screen with `screen`.
    Q_INVOKABLE void replace(int screen, const QVariantMap &properties = {});
    // Leaves only `screen` on the stack, so no earlier screen can come back.
    Q_INVOKABLE void resetTo(int screen, const QVariantMap &properties = {});
    // The desktop back action: the current screen answers with its kehome.
    Q_INVOKABLE void back();

    // The screen's name ("Jadwal2"); "" when it is not a screen.
    Q_INVOKABLE static QString name(int screen);
    static bool isScreen(int screen);
    // The QML file of a screen inside the module; empty when not a screen.
    static QUrl screenUrl(int screen);

    static void registerOperasi(Operasi operasi, Pelaksana pelaksana);
    void jalankan(Operasi operasi, const QString &id);

    // Tests: an unknown screen or an operation nobody registered aborts.
    static void setStrict(bool strict);

signals:
    void currentChanged();
    void replaceRequested(int screen, const QUrl &url, const QVariantMap &properties, bool clearStack);
    void backRequested();

private:
    Navigator() = default;
    void go(int screen, const QVariantMap &properties, bool clearStack);
    static void error(const QString &what);
    int m_current = Layar::Tidak;
};
