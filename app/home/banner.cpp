/*
 * Loads the banner records from the server and turns a tapped one into an action. _getBanner fills
 * two lists in step, the raw records and the picture rows for QML, so a row's index also finds its
 * record. buka takes that index, has tindakan translate the record without side effects, then
 * carries out the result. A flag held by Fungsi prevents another load once one has succeeded.
 */
#include "home/banner.h"

#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/jsonteks.h"
#include "core/serverapi.h"
#include "core/log.h"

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
    // A QML engine takes ownership of a parentless singleton unless told otherwise, and would then
    // delete the object that C++ code still reaches through instance().
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

// Leaves the loaded flag in Fungsi alone: a caller that wants the list back must lower it too, or
// _getBanner returns early and the list stays empty.
void BannerModule::clear()
{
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
        Link::instance().alamat(QStringLiteral("/api/banner")), this,
        [this](const ApiReply &reply) {
            qCDebug(lcHome).noquote() << "banner:" << reply.text.left(2000);
            const QJsonObject body = reply.object();
            // Any other result keeps the previous list and does not raise the flag, so a later
            // call can ask again.
            if (body.value(QStringLiteral("result")).toString() != u"success")
                return true;
            m_records.clear();
            QList<QVariantMap> rows;
            for (const QJsonValue &v : body.value(QStringLiteral("Banner")).toArray()) {
                // An entry that is not an object still adds an empty record and a row, which keeps
                // both lists aligned.
                m_records << v.toObject();
                rows << QVariantMap{{QStringLiteral("thumbnail"), JsonTeks::gambar(v.toObject().value(QStringLiteral("thumbnail")))}};
            }
            m_banner.reset(rows);
            Fungsi::instance().setInitHomeBanner(true);
            emit bannerChanged();
            return true;
        },
        options);
}

BannerModule::Tindakan BannerModule::tindakan(const QJsonObject &r)
{
    const QString screen = r.value(QStringLiteral("screen")).toString();
    const QString id = JsonTeks::argumen(r.value(QStringLiteral("id_data")));
    const QJsonValue link = r.value(QStringLiteral("url_link"));
    const QVariantMap home{{QStringLiteral("kembali"), int(Layar::Home)}};
    Tindakan t;
    const auto open = [&t](Layar::Id name, QVariantMap props = {}) {
        t.kind = Tindakan::Screen;
        t.screen = name;
        t.properties = std::move(props);
    };
    if (screen == u"ujian") {
        t.kind = Tindakan::Operation;
        t.operasi = Operasi::BukaJadwal;
        t.argumen = id;
    } else if (screen == u"semua_ujian") {
        open(Layar::Jadwal);
    } else if (screen == u"ebooks") {
        open(Layar::EBook);
    } else if (screen == u"ebook") {
        QVariantMap props = home;
        props.insert(QStringLiteral("bukuId"), id);
        open(Layar::EBookDetail, props);
    } else if (screen == u"online_classes") {
        open(Layar::OnlineClass);
    } else if (screen == u"online_class") {
        QVariantMap props = home;
        props.insert(QStringLiteral("kelasId"), id);
        open(Layar::OnlineClassDetail, props);
    } else if (screen == u"launch") {
        t.kind = Tindakan::Browser;
        t.address = JsonTeks::argumen(link);
    } else if (screen == u"webview") {
        // With a missing, null or empty link the kind stays Nothing, as for an unknown screen
        // name, and buka does nothing.
        if (!link.isUndefined() && !link.isNull() && !JsonTeks::argumen(link).isEmpty())
            open(Layar::BannerWebView, {{QStringLiteral("urlLink"), JsonTeks::argumen(link)}});
    }
    return t;
}

void BannerModule::buka(int index)
{
    // After clear() there are no records, so even index 0 is refused here.
    if (index < 0 || index >= m_records.size())
        return;
    const Tindakan t = tindakan(m_records.at(index));
    if (t.kind == Tindakan::Browser)
        Fungsi::bukaAlamat(t.address);
    else if (t.kind == Tindakan::Operation)
        Navigator::instance().jalankan(t.operasi, t.argumen);
    else if (t.kind == Tindakan::Screen)
        Navigator::instance().replace(t.screen, t.properties);
}
