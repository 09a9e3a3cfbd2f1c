/*
 * Builds the address of one payment's page and returns to the screen that opened it.
 */
#include "notify/notifikasi2.h"

#include "core/link.h"
#include "ui/navigator.h"

void Notifikasi2State::setPembayaranId(const QString &id)
{
    // An unchanged identifier emits nothing, so bindings on address are not evaluated again.
    if (id == m_id)
        return;
    m_id = id;
    emit changed();
}

QString Notifikasi2State::address() const
{
    const Link &link = Link::instance();
    return link.alamat(QStringLiteral("webapi/user/vantro/bayar/") + link.token() + QStringLiteral("/buka/") + m_id);
}

void Notifikasi2State::kehome()
{
    Navigator::instance().replace(m_kembali != Layar::Tidak ? m_kembali : int(Layar::Notifikasi));
}
