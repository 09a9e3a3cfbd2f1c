/*
 * Scrolls focused items into view: a focus change in the watched window leads to a walk up the
 * item's parents, and the Flickables met on the way get a new content offset. The offset is
 * computed separately for x and y, and the views are read and written through named properties.
 */
#include "ui/focusscroller.h"

#include <QQuickItem>
#include <algorithm>

namespace {
// Room left between the item and the view's edge, for the focus ring.
constexpr qreal kMargin = 12;

// The offset that shows [start, start + length) inside a view of `extent`
// now at `offset`, moving as little as the view's bounds allow.
qreal shown(qreal offset, qreal extent, qreal start, qreal length, qreal low, qreal high)
{
    // The margin is added only if it fits: in a view of 100, an item of 80 would need 104, so it
    // goes without.
    if (length + 2 * kMargin <= extent) {
        start -= kMargin;
        length += 2 * kMargin;
    }
    // With offset 0 and extent 300, an item at 400 of length 40 becomes 388 and 64 with margins,
    // giving offset 152. An item longer than the view is aligned to its start.
    if (start < offset || length > extent)
        offset = start;
    else if (start + length > offset + extent)
        offset = start + length - extent;
    // Content smaller than the view can make high less than low, which std::clamp does not allow.
    return std::clamp(offset, low, std::max(low, high));
}

void scrollTo(QQuickItem *view, QQuickItem *item)
{
    auto *content = view->property("contentItem").value<QQuickItem *>();
    if (!content)
        return;
    // Mapped afresh for each view, so an outer view sees where the inner scroll has moved the
    // item.
    const QRectF place = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    const auto number = [view](const char *name) { return view->property(name).toReal(); };
    const qreal x = shown(number("contentX"), view->width(), place.x(), place.width(),
                          number("originX") - number("leftMargin"),
                          number("originX") + number("contentWidth") + number("rightMargin") - view->width());
    const qreal y = shown(number("contentY"), view->height(), place.y(), place.height(),
                          number("originY") - number("topMargin"),
                          number("originY") + number("contentHeight") + number("bottomMargin") - view->height());
    if (x != number("contentX"))
        view->setProperty("contentX", x);
    if (y != number("contentY"))
        view->setProperty("contentY", y);
}

// Scrolls every view around `item`, innermost first.
void ensureVisible(QQuickItem *item)
{
    if (!item || !item->window() || item == item->window()->contentItem())
        return;
    for (QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable"))
            scrollTo(around, item);
    }
}
} // namespace

void FocusScroller::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    // Without this the previous window would go on triggering scrolls here.
    disconnect(m_focusChanged);
    m_window = window;
    if (window)
        m_focusChanged = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                                 [this] { ensureVisible(m_window ? m_window->activeFocusItem() : nullptr); });
    emit windowChanged();
}
