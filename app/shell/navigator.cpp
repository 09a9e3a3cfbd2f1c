#include "navigator.h"

#include <QHash>
#include <QQmlEngine>

namespace {
// Screen name -> QML file inside the App module. Screens not built yet open
// the placeholder, which names the screen it stands for.
const QHash<QString, QString> &screenFiles()
{
    static const QHash<QString, QString> files{
        {QStringLiteral("Placeholder"), QStringLiteral("shell/Placeholder.qml")},
        {QStringLiteral("ZEVASp"), QStringLiteral("shell/ZEVASp.qml")},
        {QStringLiteral("Home"), QStringLiteral("shell/Home.qml")},
        {QStringLiteral("BannerWebView"), QStringLiteral("shell/BannerWebView.qml")},
        {QStringLiteral("Login"), QStringLiteral("signin/Login.qml")},
        {QStringLiteral("Lupa"), QStringLiteral("signin/Lupa.qml")},
        {QStringLiteral("Register"), QStringLiteral("signin/Register.qml")},
        {QStringLiteral("Jadwal"), QStringLiteral("schedule/Jadwal.qml")},
        {QStringLiteral("Jadwal2"), QStringLiteral("schedule/Jadwal2.qml")},
        {QStringLiteral("JadwalTerbayar"), QStringLiteral("schedule/JadwalTerbayar.qml")},
        {QStringLiteral("Notifikasi2"), QStringLiteral("notify/Notifikasi2.qml")},
        {QStringLiteral("Promo"), QStringLiteral("schedule/Promo.qml")},
        {QStringLiteral("OnlineClass"), QStringLiteral("classes/OnlineClass.qml")},
        {QStringLiteral("OnlineClassDetail"), QStringLiteral("classes/OnlineClassDetail.qml")},
    };
    return files;
}
} // namespace

Navigator &Navigator::instance()
{
    static Navigator *navigator = new Navigator;
    return *navigator;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QUrl Navigator::screenUrl(const QString &screen) const
{
    const QString file = screenFiles().value(screen, screenFiles().value(QStringLiteral("Placeholder")));
    return QUrl(QStringLiteral("qrc:/App/") + file);
}

void Navigator::replace(const QString &screen, const QVariantMap &properties)
{
    go(screen, properties, false);
}

void Navigator::resetTo(const QString &screen, const QVariantMap &properties)
{
    go(screen, properties, true);
}

void Navigator::back()
{
    emit backRequested();
}

void Navigator::go(const QString &screen, const QVariantMap &properties, bool clearStack)
{
    QVariantMap props = properties;
    const QUrl url = screenUrl(screen);
    if (url == screenUrl(QStringLiteral("Placeholder"))) {
        // The placeholder names the screen it stands for and what it was given.
        QStringList given;
        for (auto it = properties.begin(); it != properties.end(); ++it)
            given << it.key() + QStringLiteral(": ") + it.value().toString();
        props = {{QStringLiteral("screenName"), screen}, {QStringLiteral("detail"), given.join(QStringLiteral(", "))}};
    }
    m_current = screen;
    emit replaceRequested(screen, url, props, clearStack);
    emit currentChanged();
}
