#pragma once
// How JSON values from the server become the texts and numbers screens use.

#include "appexport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace JsonTeks {
// Text as is, a whole number without a fraction, true/false; "" for null or missing.
APP_EXPORT QString teks(const QJsonValue &value);
// A JSON number or numeric text as an integer; 0 when neither, or when
// beyond ±9e15 (an out-of-range count reads as missing).
APP_EXPORT qint64 angka(const QJsonValue &value);
// A whole number: a JSON number without a fraction, or, unless onlyNumber,
// decimal text, within ±9e15; nullopt otherwise.
APP_EXPORT std::optional<qint64> bulat(const QJsonValue &value, bool onlyNumber = false);
// The list of one page of a paged answer: `data` must be an array and
// `last_page` a whole JSON number; nullopt otherwise.
APP_EXPORT std::optional<QJsonArray> halaman(const QJsonObject &page);
// The text a screen is opened with: as teks(), but null or missing gives
// "null" and arrays and objects their compact JSON.
APP_EXPORT QString argumen(const QJsonValue &value);
// A picture's address from the server: as teks() when it is an https
// address, "" otherwise (a file:, qrc:, data: or http: address is never drawn).
APP_EXPORT QString gambar(const QJsonValue &value);
// Server text on one line: every line break ("\r\n", "\n" or "\r") becomes a space.
APP_EXPORT QString satuBaris(QString text);
} // namespace JsonTeks
