#include "ui/busyoverlay.h"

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
    QTimer::singleShot(0, this, [this] { set(true); });
}

void BusyOverlay::hide()
{
    QTimer::singleShot(0, this, [this] { set(false); });
}

void BusyOverlay::set(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}
