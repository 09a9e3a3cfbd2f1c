/*
 * Holds one process-wide handler in a function-local static and calls it directly with each
 * message; setting another handler replaces the first.
 */
#include "core/pesanmasuk.h"
#include "core/log.h"

#include <QDebug>

namespace {
PesanMasuk::Penerima &penerima()
{
    static PesanMasuk::Penerima p;
    return p;
}
} // namespace

void PesanMasuk::setPenerima(Penerima p)
{
    penerima() = std::move(p);
}

void PesanMasuk::terima(const QVariantMap &message)
{
    if (!penerima()) {
        qCDebug(lcCore) << "push message with no handler";
        return;
    }
    penerima()(message);
}
