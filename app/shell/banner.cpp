/*
 * Loads the home screen's banners and carries out the action behind a chosen one. _getBanner()
 * fills two lists in step, the raw records and the same records as variant maps. buka() takes an
 * index, has tindakan() describe the action without performing it, and then opens the browser, a
 * schedule or a screen. The loaded flag lives in Fungsi, not here.
 */
#include "banner.h"

#include "fungsi.h"
#include "link.h"
#include "navigator.h"
#include "schedule/bukajadwal.h"
#include "schedule/carijadwal.h"
#include "serverapi.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>

BannerModule &BannerModule::instance()
{
    static BannerModule *module = new BannerModule;
    return *module;
}

BannerModule *BannerModule::create(QQmlEngine *, QJSEngine *)
{
    // The object is shared with C++ for the life of the process, so the QML engine must not own
    // it.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void BannerModule::clear()
{
    // The loaded flag stays as it is, so clearing alone does not make _getBanner() ask again;
    // HomeState::_refresh() resets it first.
    m_records.clear();
    m_banner.clear();
    emit bannerChanged();
}

void BannerModule::_getBanner()
{
    if (Fungsi::instance().initHomeBanner())
        return;
    ApiOptions options = ApiOptions::silent();
    options.readAfter401 = true;
    ServerApi::instance().get(
        Link::instance().alamat(QStringLiteral("/api/banner")),
        [this](const ApiReply &reply) {
            qDebug().noquote() << "banner:" << reply.text.left(2000);
            const QJsonObject body = reply.object();
            // Any other result leaves the old banners and the flag alone, so a later call can ask
            // again.
            if (body.value(QStringLiteral("result")).toString() != u"success")
                return true;
            m_records.clear();
            m_banner.clear();
            // An entry that is not an object becomes an empty one in both lists, so the positions
            // that buka() relies on still match.
            for (const QJsonValue &v : body.value(QStringLiteral("Banner")).toArray()) {
                m_records << v.toObject();
                m_banner << v.toObject().toVariantMap();
            }
            Fungsi::instance().setInitHomeBanner(true);
            emit bannerChanged();
            return true;
        },
        options);
}

QString BannerModule::teks(const QJsonValue &value)
{
    // A missing value becomes the word "null", so a caller that must notice the gap has to test
    // before converting.
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("null");
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return CariJadwal::teks(value);
}

BannerModule::Tindakan BannerModule::tindakan(const QJsonObject &r)
{
    const QString screen = r.value(QStringLiteral("screen")).toString();
    const QString id = teks(r.value(QStringLiteral("id_data")));
    const QJsonValue link = r.value(QStringLiteral("url_link"));
    const QVariantMap home{{QStringLiteral("kembali"), QStringLiteral("Home")}};
    Tindakan t;
    const auto open = [&t](const QString &name, QVariantMap props = {}) {
        t.kind = Tindakan::Screen;
        t.screen = name;
        t.properties = std::move(props);
    };
    if (screen == u"ujian") {
        // This is not a screen to navigate to: buka() looks for the name and calls the function
        // bukajadwal() instead.
        open(QStringLiteral("bukajadwal"), {{QStringLiteral("id"), id}});
    } else if (screen == u"semua_ujian") {
        open(QStringLiteral("Jadwal"));
    } else if (screen == u"ebooks") {
        open(QStringLiteral("EBook"));
    } else if (screen == u"ebook") {
        QVariantMap props = home;
        props.insert(QStringLiteral("id"), id);
        open(QStringLiteral("EBookDetail"), props);
    } else if (screen == u"online_classes") {
        open(QStringLiteral("OnlineClass"));
    } else if (screen == u"online_class") {
        QVariantMap props = home;
        props.insert(QStringLiteral("kelasId"), id);
        open(QStringLiteral("OnlineClassDetail"), props);
    } else if (screen == u"launch") {
        t.kind = Tindakan::Browser;
        t.address = teks(link);
    } else if (screen == u"webview") {
        // The null tests are needed beside isEmpty(), because teks() would turn a missing link
        // into the non-empty text "null".
        if (!link.isUndefined() && !link.isNull() && !teks(link).isEmpty())
            open(QStringLiteral("BannerWebView"), {{QStringLiteral("urlLink"), teks(link)}});
    }
    // A screen value that no branch matches returns t as it was constructed.
    return t;
}

void BannerModule::buka(int index)
{
    // An index kept from before clear() or a shorter reload may lie past the end; it is ignored.
    if (index < 0 || index >= m_records.size())
        return;
    const Tindakan t = tindakan(m_records.at(index));
    if (t.kind == Tindakan::Browser)
        Fungsi::bukaAlamat(t.address);
    else if (t.kind == Tindakan::Screen && t.screen == u"bukajadwal")
        bukajadwal(t.properties.value(QStringLiteral("id")).toString());
    else if (t.kind == Tindakan::Screen)
        Navigator::instance().replace(t.screen, t.properties);
}
