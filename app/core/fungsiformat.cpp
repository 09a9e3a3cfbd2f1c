// The formatting and small action helpers of Fungsi.

#include "core/fungsi.h"
#include "core/htmltext.h"

#include "core/link.h"
#include "platform/platformservices.h"
#include "core/serverapi.h"
#include "core/log.h"

#include <QDebug>
#include <QLocale>
#include <QStringList>
#include <QUrl>
#include <QTime>
#include <cmath>

// Whole numbers skip the fraction steps: 1234567 becomes "1,234,567" and then "1.234.567". Other
// values, number texts among them, go through double.
QString Fungsi::fharga(const QVariant &number)
{
    static const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    QString text;
    const auto type = number.typeId();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
        || type == QMetaType::ULongLong) {
        // Kept out of double, which cannot hold every 64-bit whole number exactly.
        text = enUS.toString(number.toLongLong());
    } else {
        const double value = number.toDouble();
        if (std::isnan(value))
            return QStringLiteral("NaN");
        if (std::isinf(value))
            return value < 0 ? QStringLiteral("-\u221e") : QStringLiteral("\u221e");
        // Always three fraction digits, so the loop below stops at the point and never eats zeros
        // of the whole part: 100 gives "100.000", then "100.", then "100".
        text = enUS.toString(value, 'f', 3);
        // At most three fraction digits, without trailing zeros.
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        // A tiny negative value rounds to this: -0.0001 gives "-0.000", which is trimmed to "-0".
        if (text == u"-0")
            text = QStringLiteral("0");
    }
    return text.replace(u',', u'.');
}

QString Fungsi::saatUntukJam(int hour)
{
    if (hour >= 5 && hour <= 11)
        return QStringLiteral("morning");
    if (hour >= 12 && hour <= 15)
        return QStringLiteral("day");
    if (hour >= 16 && hour <= 19)
        return QStringLiteral("afternoon");
    // Hours 20 to 4, and also numbers that are no hour, such as the -1 of an invalid QTime.
    return QStringLiteral("night");
}

QString Fungsi::saatsekarang()
{
    return saatUntukJam(QTime::currentTime().hour());
}

QStringList Fungsi::kalender()
{
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << namaBulan(m);
    return names;
}

QString Fungsi::namaBulan(const QVariant &month)
{
    static const QStringList names{"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                   "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    bool ok = false;
    const int m = month.typeId() == QMetaType::QString ? month.toString().trimmed().toInt(&ok) : month.toInt(&ok);
    // The list counts from 0, so " 3 " is read as 3 and gives names.at(2), "Maret". Month 1 takes
    // the same way out as unreadable input.
    return ok && m >= 2 && m <= 12 ? names.at(m - 1) : names.first();
}

// The first pass turns "&lt;b&gt;Hi&lt;/b&gt;" into "<b>Hi</b>", the second turns that into "Hi".
QString Fungsi::parseHtmlString(const QString &html)
{
    // Read by an HTML parser, never a rich-text document: a document would
    // open the style sheets and pictures the server's text names by itself.
    return HtmlText::plain(HtmlText::plain(html, true), false);
}

bool Fungsi::bintangEmas(double rating, int i)
{
    // A rating of 3.5 makes stars 0 to 2 gold; star 3 would need 4.
    return i + 1 <= rating; // false for not-a-number
}

void Fungsi::kontak()
{
    ApiOptions options;
    options.failureDialog = false;
    ServerApi::instance().get(
        Link::instance().alamat(QStringLiteral("api/kontak")), this,
        [](const ApiReply &reply) {
            const QJsonObject body = reply.object();
            // A missing address reads as empty text, which makes an invalid QUrl that alamatAman()
            // refuses.
            if (body.value(QStringLiteral("result")).toString() == u"success")
                bukaAlamat(body.value(QStringLiteral("kontak")).toString());
            return true;
        },
        options);
}

bool Fungsi::alamatAman(const QUrl &url)
{
    // Web, mail, phone and chat links only: a server's address never reaches
    // a handler for files, shares, scripts or whatever else the desktop knows.
    static const QStringList safe{QStringLiteral("https"),  QStringLiteral("http"), QStringLiteral("mailto"),
                                  QStringLiteral("tel"),    QStringLiteral("sms"),  QStringLiteral("whatsapp"),
                                  QStringLiteral("tg")};
    // The whole scheme has to match, so an address without one, such as "example.com", is refused
    // too.
    return url.isValid() && safe.contains(url.scheme().toLower());
}

bool Fungsi::bukaAlamat(const QString &address)
{
    // Strict parsing makes a malformed address invalid instead of repairing it into something
    // else.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!alamatAman(url)) {
        // Only the start of the scheme is logged, so the refused address itself stays out of the
        // log.
        qCDebug(lcCore) << "not opened, scheme refused:" << url.scheme().left(32);
        return false;
    }
    UrlLauncher *launcher = PlatformServices::instance().get<UrlLauncher>();
    const bool opened = launcher && launcher->openUrl(url);
    if (!opened)
        qCDebug(lcCore) << "could not open" << QUrl(address).toDisplayString(QUrl::RemoveQuery | QUrl::RemovePath);
    return opened;
}
