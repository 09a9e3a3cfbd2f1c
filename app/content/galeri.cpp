/*
 * Loads the gallery from the server for two screens and turns its JSON into text for QML.
 * GaleriState fetches one page, has baca check its shape and then replaces the model's rows in one
 * go; choosing a row sends its id to the second screen through Navigator. Galeri2State needs its
 * id set before _getGaleri, because the id is part of the path. It keeps the whole reply, and its
 * getters read from that on each call.
 */
#include "content/galeri.h"

#include "core/hasil.h"
#include "core/jsonteks.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QDebug>
#include <QJsonArray>

namespace {
// Empty text becomes "-", so a label shows a dash rather than a gap.
QString atauStrip(const QJsonValue &v)
{
    const QString t = JsonTeks::teks(v);
    return t.isEmpty() ? QStringLiteral("-") : t;
}
} // namespace

CariGaleri CariGaleri::fromJson(const QJsonObject &item)
{
    CariGaleri g;
    g.id = JsonTeks::angka(item.value(QStringLiteral("id")));
    g.gambar = JsonTeks::gambar(item.value(QStringLiteral("gambar")));
    // A title that is missing, null or a number leaves judul null, which _getGaleri turns into "-"
    // for the list.
    const QJsonValue title = item.value(QStringLiteral("title"));
    g.judul = title.isString() ? title.toString() : QString();
    g.content = JsonTeks::teks(item.value(QStringLiteral("content")));
    return g;
}

// Written under the struct's own field names: the title is "judul" here, but "title" in the
// server's record that fromJson reads.
QJsonObject CariGaleri::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("gambar"), gambar}, {QStringLiteral("judul"), judul},
            {QStringLiteral("content"), content}};
}

// All or nothing: a single record that is not an object refuses the whole page, so a list is never
// built from part of a reply.
std::optional<QList<CariGaleri>> GaleriState::baca(const QJsonObject &body)
{
    const auto data = JsonTeks::halaman(body.value(QStringLiteral("gallery")).toObject());
    if (!data)
        return std::nullopt;
    QList<CariGaleri> list;
    for (const QJsonValue &v : *data) {
        if (!v.isObject())
            return std::nullopt;
        list << CariGaleri::fromJson(v.toObject());
    }
    return list;
}

void GaleriState::_getGaleri()
{
    // The page number is read from Link at each call, so a refresh follows it if it has changed
    // since.
    const QString alamat = Link::instance().alamat(QStringLiteral("api/gallery?page=%1").arg(Link::instance().pagegaleri()));
    // Another shape, even a body that is not JSON, keeps the list without a message.
    ApiOptions options;
    options.quietOnUnreadable = true;
    ServerApi::instance().get(
        alamat, this,
        [this](const ApiReply &reply) {
            const auto list = baca(reply.object());
            if (!list)
                return true;
            // The id goes in as text, the type buka() takes it back as: 12 becomes "12".
            QList<QVariantMap> rows;
            for (const CariGaleri &g : *list)
                rows << QVariantMap{{QStringLiteral("idGaleri"), QString::number(g.id)},
                                    {QStringLiteral("gambar"), g.gambar},
                                    {QStringLiteral("judul"), g.judul.isNull() ? QStringLiteral("-") : g.judul},
                                    {QStringLiteral("content"), g.content}};
            // Reached only once every record has been read, so a refused reply leaves the former
            // rows standing.
            m_daftar.reset(rows);
            return true;
        },
        options);
}

void GaleriState::buka(const QString &id)
{
    Navigator::instance().replace(Layar::Galeri2, {{QStringLiteral("galeriId"), id}});
}

void GaleriState::kehome()
{
    Navigator::instance().replace(Layar::Home);
}

// Loads nothing by itself: the getters go on giving the former entry until _getGaleri() succeeds.
// Setting the same id again notifies nobody.
void Galeri2State::setGaleriId(const QString &id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit changed();
}

QString Galeri2State::gambar() const
{
    return JsonTeks::gambar(m_reply.value(QStringLiteral("gambar")));
}

QString Galeri2State::oleh() const
{
    return QStringLiteral("Dibuat oleh : ") + atauStrip(m_reply.value(QStringLiteral("dibuat")));
}

// The reply has "dibuat" at two levels: the outer one is the author used by oleh(), the one inside
// "gallery" is the date.
QString Galeri2State::tanggal() const
{
    return atauStrip(m_reply.value(QStringLiteral("gallery")).toObject().value(QStringLiteral("dibuat")));
}

QString Galeri2State::judul() const
{
    return atauStrip(m_reply.value(QStringLiteral("gallery")).toObject().value(QStringLiteral("title")));
}

QString Galeri2State::isi() const
{
    return atauStrip(m_reply.value(QStringLiteral("gallery")).toObject().value(QStringLiteral("content")));
}

void Galeri2State::_getGaleri()
{
    ApiOptions options;
    options.readAfter401 = true; // the sign-out happens, and the answer is still read
    // The path begins with "/" and is appended as it is.
    ServerApi::instance().get(
        Link::instance().alamat(QStringLiteral("/api/gallery/") + m_id), this,
        [this](const ApiReply &reply) {
            qCDebug(lcContent).noquote() << "galeri:" << reply.text.left(200);
            if (Hasil(reply.object()).is(u"success")) {
                // The reply and the flag are set before changed(), since that signal makes the
                // bindings read the getters again. Without success neither is touched, so a failed
                // refresh leaves the last good entry in place.
                m_reply = reply.object();
                m_loaded = true;
                emit changed();
            } else {
                Dialogs::instance().noResult(QStringLiteral("Gagal memuat data"));
            }
            return true;
        },
        options);
}

// Goes back to the gallery list, not to the home screen as GaleriState's method of the same name
// does.
void Galeri2State::kehome()
{
    Navigator::instance().replace(Layar::Galeri);
}
