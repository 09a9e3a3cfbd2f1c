/*
 * Turns requests for a screen into signals that the page host carries out; no page is created
 * here. Both ways of changing screens meet in go(), which checks the id, records it as current and
 * then emits. A second path lets a feature run an operation that another has registered. The
 * registry and the strict flag belong to the file, not to the object, so they can be set before
 * the singleton exists.
 */
#include "ui/navigator.h"
#include "core/log.h"

#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QQmlEngine>
#include <map>

namespace {

// Screen -> QML file inside the App module.
const QHash<int, QString> &screenFiles()
{
    // Every Layar id except Tidak needs an entry: isScreen() looks at the enum alone, so an id
    // without a file would pass and yield the bare folder address.
    static const QHash<int, QString> files{
        {Layar::ZEVASp, QStringLiteral("shell/ZEVASp.qml")},
        {Layar::Home, QStringLiteral("home/Home.qml")},
        {Layar::BannerWebView, QStringLiteral("home/BannerWebView.qml")},
        {Layar::Login, QStringLiteral("signin/Login.qml")},
        {Layar::Lupa, QStringLiteral("signin/Lupa.qml")},
        {Layar::Register, QStringLiteral("signin/Register.qml")},
        {Layar::Jadwal, QStringLiteral("schedule/Jadwal.qml")},
        {Layar::Jadwal2, QStringLiteral("schedule/Jadwal2.qml")},
        {Layar::JadwalTerbayar, QStringLiteral("schedule/JadwalTerbayar.qml")},
        {Layar::Promo, QStringLiteral("schedule/Promo.qml")},
        {Layar::OnlineClass, QStringLiteral("classes/OnlineClass.qml")},
        {Layar::OnlineClassDetail, QStringLiteral("classes/OnlineClassDetail.qml")},
        {Layar::Notifikasi2, QStringLiteral("notify/Notifikasi2.qml")},
        {Layar::Akun, QStringLiteral("profile/Akun.qml")},
        {Layar::Settings, QStringLiteral("profile/Settings.qml")},
        {Layar::Password, QStringLiteral("profile/Password.qml")},
        {Layar::RiwayatPembayaran, QStringLiteral("notify/RiwayatPembayaran.qml")},
        {Layar::Ujian, QStringLiteral("exam/Ujian.qml")},
        {Layar::Riwayat, QStringLiteral("results/Riwayat.qml")},
        {Layar::Nilai, QStringLiteral("results/Nilai.qml")},
        {Layar::Notifikasi, QStringLiteral("notify/Notifikasi.qml")},
        {Layar::Galeri, QStringLiteral("content/Galeri.qml")},
        {Layar::EBook, QStringLiteral("content/EBook.qml")},
        {Layar::EBookKategori, QStringLiteral("content/EBookKategori.qml")},
        {Layar::EBookBiasa, QStringLiteral("content/EBookBiasa.qml")},
        {Layar::EBookPopuler, QStringLiteral("content/EBookPopuler.qml")},
        {Layar::EBookDetail, QStringLiteral("content/EBookDetail.qml")},
        {Layar::ZEVAPDFViewer, QStringLiteral("content/ZEVAPDFViewer.qml")},
        {Layar::Galeri2, QStringLiteral("content/Galeri2.qml")},
    };
    return files;
}

std::map<Operasi, Navigator::Pelaksana> &operations()
{
    // Built on first use, so registering does not depend on the order in which static objects are
    // initialised.
    static std::map<Operasi, Navigator::Pelaksana> registered;
    return registered;
}

bool strictMode = false;

} // namespace

Navigator &Navigator::instance()
{
    static Navigator *navigator = new Navigator;
    return *navigator;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting the object, which C++ callers go on using through
    // instance().
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QString Navigator::name(int screen)
{
    // Tidak is a real enum key and would otherwise come back as a name, making isScreen() accept
    // it. For a number outside the enum valueToKey() gives null, which becomes an empty string.
    if (screen == Layar::Tidak)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<Layar::Id>().valueToKey(screen));
}

bool Navigator::isScreen(int screen)
{
    return !name(screen).isEmpty();
}

QUrl Navigator::screenUrl(int screen)
{
    if (!isScreen(screen))
        return {};
    // Layar::Login, for example, gives qrc:/App/signin/Login.qml.
    return QUrl(QStringLiteral("qrc:/App/") + screenFiles().value(screen));
}

void Navigator::replace(int screen, const QVariantMap &properties)
{
    go(screen, properties, false);
}

void Navigator::resetTo(int screen, const QVariantMap &properties)
{
    go(screen, properties, true);
}

void Navigator::back()
{
    emit backRequested();
}

void Navigator::setStrict(bool strict)
{
    strictMode = strict;
}

void Navigator::error(const QString &what)
{
    // qFatal does not return, so the log line below is reached only when strict mode is off.
    if (strictMode)
        qFatal("Navigator: %s", qPrintable(what));
    qCCritical(lcUi).noquote() << "Navigator:" << what;
}

void Navigator::registerOperasi(Operasi operasi, Pelaksana pelaksana)
{
    // Registering the same operation again replaces the earlier handler.
    operations()[operasi] = std::move(pelaksana);
}

void Navigator::jalankan(Operasi operasi, const QString &id)
{
    const auto it = operations().find(operasi);
    // Runs a copy, so a handler may replace its own registration while running. An absent entry
    // and an empty function both end up as the error below.
    const Pelaksana pelaksana = it != operations().end() ? it->second : Pelaksana();
    if (!pelaksana)
        return error(QStringLiteral("no operation %1 registered").arg(int(operasi)));
    pelaksana(id);
}

void Navigator::go(int screen, const QVariantMap &properties, bool clearStack)
{
    if (!isScreen(screen))
        return error(QStringLiteral("no screen %1").arg(screen));
    // Set before the signals, so that slots reading current() already see the new screen.
    // currentChanged is emitted even if the same screen is opened again.
    m_current = screen;
    emit replaceRequested(screen, screenUrl(screen), properties, clearStack);
    emit currentChanged();
}
