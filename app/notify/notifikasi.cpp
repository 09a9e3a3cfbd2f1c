/*
 * Shows the stored push messages as list rows and clears or opens them. The store lives in Link
 * and the rows are only a copy: each notifikasiChanged signal makes _refresh rebuild them all.
 * Deleting takes two steps, a confirmation dialog and then hapusnotif, which empties the store in
 * Link and on disk.
 */
#include "notify/notifikasi.h"

#include "core/link.h"
#include "core/sharedfiles.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QPointer>

namespace {
QString teks(const QVariantMap &m, const char *key)
{
    const QVariant v = m.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : v.toString();
}
} // namespace

NotifikasiState::NotifikasiState(QObject *parent)
    : QObject(parent)
{
    // A message that arrives while the centre is shown appears at once.
    connect(&Link::instance(), &Link::notifikasiChanged, this, &NotifikasiState::_refresh);
    _refresh();
}

// Compares an entry only with the one before it, so the store must keep equal dates together.
// Dates A, A, B give true, false, true; a first entry without a date gets no header.
bool NotifikasiState::adaHeader(const QVariantList &store, int i)
{
    const QString tgl = teks(store.at(i).toMap(), "tgl");
    if (i == 0)
        return !tgl.isEmpty();
    return tgl != teks(store.at(i - 1).toMap(), "tgl");
}

void NotifikasiState::_refresh()
{
    const QVariantList store = Link::instance().notifikasi();
    QList<QVariantMap> rows;
    for (int i = 0; i < store.size(); ++i) {
        const QVariantMap m = store.at(i).toMap();
        rows << QVariantMap{{QStringLiteral("idPembayaran"), teks(m, "id")},
                            {QStringLiteral("tgl"), teks(m, "tgl")},
                            {QStringLiteral("header"), adaHeader(store, i)},
                            {QStringLiteral("keterangan"), teks(m, "keterangan")},
                            {QStringLiteral("sukses"), teks(m, "status") == u"success"}};
    }
    m_daftar.reset(rows);
}

void NotifikasiState::hapus()
{
    Dialogs::instance().show({QString(), QStringLiteral("Silahkan Konfirmasi"),
                              QStringLiteral("Hapus Pemberitahuan? proses pengisian juga akan dibatalkan"),
                              {QStringLiteral("Batal"), QStringLiteral("Ya")}, 0},
                             [self = QPointer<NotifikasiState>(this)](int button) {
                                 // The number is the position in the button list, so 1 is "Ya".
                                 // The guarded pointer covers a screen destroyed while the dialog
                                 // is still open.
                                 if (self && button == 1)
                                     self->hapusnotif();
                             });
}

// Leaves the rows alone; they are rebuilt through notifikasiChanged.
void NotifikasiState::hapusnotif()
{
    BusyOverlay::instance().show();
    Link::instance().setNotifikasi({});
    // Written at once, so cleared messages do not come back after a restart.
    if (!SharedFiles().tksimpan())
        qCWarning(lcNotify) << "the notification store could not be written";
    BusyOverlay::instance().hide();
}

void NotifikasiState::buka(const QString &id)
{
    Navigator::instance().replace(Layar::Notifikasi2, {{QStringLiteral("pembayaranId"), id}});
}

void NotifikasiState::kehome()
{
    Navigator::instance().replace(Layar::Home);
}
