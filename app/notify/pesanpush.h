#pragma once
// Push messages: each one is appended to the notification store, saved, and
// shown as a local notification (with its picture when it names one).

#include "appexport.h"

#include <QString>
#include <QVariantMap>

class APP_EXPORT PesanPush {
public:
    // Stores and shows one message {"notification": {...}, "data": {...}}.
    static void getDataFcm(const QVariantMap &message);
    // imagePath etc. may be empty; relatedid is "null" when the message had none.
    static void tampilnotifikasi(const QString &jenis, const QString &title, const QString &body, const QString &image,
                                 const QString &imagedescription, const QString &imagename, const QString &relatedid);
    // Where a message's picture is kept: "" when the related identifier may
    // not name a file (not plain, or one of the application's own files).
    static QString berkasGambar(const QString &relatedid);

    // A picture larger than this is abandoned while it arrives (the message
    // stays listed, without a notification); tests make it smaller.
    static constexpr qint64 kBatasGambar = 10 * 1024 * 1024;
    static void setBatasGambar(qint64 bytes);
};
