#include "ui/busyoverlay.h"

#include <QLocale>
#include <QQmlEngine>
#include <QTimer>

BusyOverlay &BusyOverlay::instance()
{
    static BusyOverlay *overlay = new BusyOverlay;
    return *overlay;
}

BusyOverlay *BusyOverlay::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void BusyOverlay::show()
{
    const quint64 seq = ++m_seq;
    m_pending = true;
    QTimer::singleShot(0, this, [this, seq] {
        if (seq != m_seq)
            return;
        m_pending = false;
        set(true);
    });
}

void BusyOverlay::hide()
{
    // At once: the screen below takes input from the moment a request has
    // been handled. A show asked for earlier and still pending is dropped,
    // so the last call wins, as if both had waited for the event loop.
    ++m_seq;
    m_pending = false;
    set(false);
}

void BusyOverlay::set(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    setKemajuan(-1, -1);
}

void BusyOverlay::setKemajuan(qint64 bytes, qint64 length)
{
    if (bytes == m_bytes && length == m_length)
        return;
    m_bytes = bytes;
    m_length = length;
    emit kemajuanChanged();
}

qreal BusyOverlay::kemajuan() const
{
    if (m_bytes < 0 || m_length <= 0)
        return -1;
    return qBound(0.0, qreal(m_bytes) / qreal(m_length), 1.0);
}

QString BusyOverlay::kemajuanTeks() const
{
    if (m_bytes < 0)
        return {};
    const QLocale id(QLocale::Indonesian, QLocale::Indonesia);
    const auto mb = [&id](qint64 n) { return id.toString(double(n) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB"); };
    return m_length > 0 ? mb(m_bytes) + QStringLiteral(" dari ") + mb(m_length) : mb(m_bytes);
}
