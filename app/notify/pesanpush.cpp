/*
 * Takes each push message from PesanMasuk, stores it and shows it as a local notification.
 * getDataFcm saves the data part first and then hands the texts to tampilnotifikasi, so a message
 * is listed even if showing it fails. Without a usable picture the notification appears at once;
 * otherwise it waits until the download has been written to a file.
 */
#include "notify/pesanpush.h"

#include "core/fungsi.h"
#include "core/link.h"
#include "core/localfiles.h"
#include "core/pesanmasuk.h"
#include "core/serverapi.h"
#include "core/sharedfiles.h"
#include "platform/platformservices.h"
#include "core/log.h"

#include <QDebug>

namespace {

// Only a missing or null value gives the fallback; an empty text that was sent stays empty.
QString teksAtau(const QVariantMap &map, const char *key, const QString &fallback)
{
    const QVariant v = map.value(QString::fromLatin1(key));
    return v.isValid() && !v.isNull() ? v.toString() : fallback;
}

void tunjukkan(LocalNotification n)
{
    LocalNotifications *service = PlatformServices::instance().get<LocalNotifications>();
    if (!service || !service->show(n))
        qCDebug(lcNotify) << "local notification not shown" << n.id;
}

// Shared by all downloads and read when progress is reported, so a new limit also applies to
// transfers already running.
qint64 batasGambar = PesanPush::kBatasGambar;

} // namespace

void PesanPush::setBatasGambar(qint64 bytes)
{
    batasGambar = bytes;
}

// The identifier comes from the message and becomes a file name, so both checks must pass before a
// path is built from it.
QString PesanPush::berkasGambar(const QString &relatedid)
{
    if (!LocalFiles::namaPolos(relatedid) || SharedFiles::milikAplikasi(relatedid))
        return {};
    return SharedFiles().documentPath(relatedid);
}

void PesanPush::getDataFcm(const QVariantMap &message)
{
    const QVariant dataValue = message.value(QStringLiteral("data"));
    const QVariantMap data = dataValue.toMap();
    // A message without data has nothing to list; it is still shown.
    if (dataValue.typeId() == QMetaType::QVariantMap) {
        QVariantList store = Link::instance().notifikasi();
        store.append(data);
        Link::instance().setNotifikasi(store);
        if (!SharedFiles().tksimpan())
            qCWarning(lcNotify) << "the notification store could not be written";
    }
    const QVariantMap notification = message.value(QStringLiteral("notification")).toMap();
    tampilnotifikasi(teksAtau(data, "jenis", QStringLiteral("notifikasi")),
                     teksAtau(notification, "title", QStringLiteral("Pemberitahuan")),
                     teksAtau(notification, "body", QStringLiteral("Ada Pemberitahuan Baru")),
                     teksAtau(data, "image", QString()), teksAtau(data, "imagedescription", QStringLiteral("null")),
                     teksAtau(data, "imagename", QStringLiteral("null")), teksAtau(data, "relatedid", QStringLiteral("null")));
}

void PesanPush::tampilnotifikasi(const QString &jenis, const QString &title, const QString &body, const QString &image,
                                 const QString &imagedescription, const QString &imagename, const QString &relatedid)
{
    // Switched off, nothing is shown and no identifier is used up; getDataFcm has already stored
    // the message.
    if (!Fungsi::instance().aktifnotif())
        return;
    LocalNotification n;
    // The identifier is taken before the picture is fetched, so two messages
    // handled at once never share one.
    Fungsi &f = Fungsi::instance();
    n.id = f.notifjumlah();
    f.setNotifjumlah(n.id + 1);
    n.title = title;
    n.body = body;
    // The payload joins kind and identifier: "notifikasi" with "57" gives "notifikasi-57", and
    // with the text "null" gives "notifikasi-0".
    n.payload = jenis + u'-' + (relatedid == u"null" ? QStringLiteral("0") : relatedid);
    n.imageTitle = imagename;
    n.imageSummary = imagedescription;
    const QString path = image.isEmpty() ? QString() : berkasGambar(relatedid);
    if (path.isEmpty()) {
        if (!image.isEmpty())
            qCDebug(lcNotify) << "notification picture not kept: its name is not a plain identifier";
        tunjukkan(n);
        return;
    }
    UnduhanHandlers h;
    // Too large a picture is not held in memory: the transfer ends as soon
    // as its declared length, or what has come, passes the limit.
    auto unduhan = std::make_shared<std::weak_ptr<Unduhan>>();
    // A size equal to the limit still passes: with the default, 10485760 bytes are accepted and
    // 10485761 cancel the transfer.
    const auto terlaluBesar = [unduhan](qint64 bytes) {
        if (bytes <= batasGambar)
            return;
        qCDebug(lcNotify) << "notification picture abandoned: larger than" << batasGambar << "bytes";
        if (const auto u = unduhan->lock())
            u->batal();
    };
    h.mulai = terlaluBesar;
    h.diterima = terlaluBesar;
    // Works on its own copy of the notification, since tampilnotifikasi has long returned by then.
    // If the file cannot be written, nothing is shown.
    h.selesai = [n, path](const QByteArray &bytes) mutable {
        if (!LocalFiles::write(path, bytes, LocalFiles::Access::OwnerOnly))
            return;
        n.imagePath = path;
        tunjukkan(n);
    };
    // A picture that cannot be fetched: the message stays listed, no notification.
    h.gagal = [](bool, const QString &why) { qCDebug(lcNotify) << "notification picture not fetched:" << why; };
    *unduhan = ServerApi::instance().unduh(image, nullptr, h, 60000);
}

// Registers the receiver during static initialisation, so no other code has to call this class to
// connect it.
static const bool registered = [] {
    PesanMasuk::setPenerima(PesanPush::getDataFcm);
    return true;
}();
