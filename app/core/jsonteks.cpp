/*
 * Turns loosely typed JSON values into display text, bounded integers and checked picture
 * addresses. A shared range test guards each conversion from double to integer, and the other
 * helpers build on the text and integer ones. Nothing here reports an error: a value that does not
 * fit becomes an empty, zero or nullopt result.
 */
#include "core/jsonteks.h"

#include <QUrl>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {
// Whole numbers a count or an identifier can be: well inside both a double's
// exact integers and qint64, so that converting never overflows and a sum
// of two never does either.
constexpr double kBatasAngka = 9e15;

bool dalamBatas(double d)
{
    // NaN and infinity fail here, before a cast to qint64 that would be undefined for them.
    return std::isfinite(d) && std::abs(d) < kBatasAngka;
}
} // namespace

namespace JsonTeks {

QString teks(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // 3.0 passes both tests and gives "3"; 2.5 differs from its truncation 2 and keeps its
        // fraction.
        return dalamBatas(d) && d == std::trunc(d) ? QString::number(qint64(d)) : QString::number(d);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

qint64 angka(const QJsonValue &v)
{
    // A fraction is cut toward zero, so 2.7 gives 2 and -2.7 gives -2; bulat() refuses both.
    if (v.isDouble())
        return dalamBatas(v.toDouble()) ? qint64(v.toDouble()) : 0;
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok && dalamBatas(double(n)) ? n : 0;
}

std::optional<qint64> bulat(const QJsonValue &v, bool onlyNumber)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (dalamBatas(d) && d == std::floor(d))
            return qint64(d);
        return std::nullopt;
    }
    if (v.isString() && !onlyNumber) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok && dalamBatas(double(n)))
            return n;
    }
    return std::nullopt;
}

std::optional<QJsonArray> halaman(const QJsonObject &page)
{
    const QJsonValue data = page.value(QStringLiteral("data"));
    if (!data.isArray() || !bulat(page.value(QStringLiteral("last_page")), true))
        return std::nullopt;
    return data.toArray();
}

QString argumen(const QJsonValue &value)
{
    // Tested ahead of teks(), which would give "" here.
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("null");
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return teks(value);
}

QString satuBaris(QString text)
{
    // The pair goes first; otherwise "a\r\nb" would end up with two spaces instead of one.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
}

QString gambar(const QJsonValue &value)
{
    const QString address = teks(value);
    const QUrl url(address.trimmed());
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() ? address.trimmed() : QString();
}

} // namespace JsonTeks
