#include "ui/penahankunci.h"

#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
// The controls of `root` that Tab reaches, in the order Tab reaches them.
QList<QQuickItem *> kontrol(QQuickItem *root)
{
    QList<QQuickItem *> list;
    QList<QQuickItem *> todo{root};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeFirst();
        if (!item->isVisible() || !item->isEnabled())
            continue;
        if (item != root && item->activeFocusOnTab())
            list << item;
        todo = item->childItems() + todo;
    }
    return list;
}

bool kunci(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}
} // namespace

PenahanKunci::PenahanKunci(QObject *parent)
    : QObject(parent)
{
    // Shortcuts are decided before a key reaches the window: only the
    // application sees every step of a key.
    QCoreApplication::instance()->installEventFilter(this);
    connect(&Dialogs::instance(), &Dialogs::openChanged, this, &PenahanKunci::giveBack);
    connect(&BusyOverlay::instance(), &BusyOverlay::shownChanged, this, &PenahanKunci::giveBack);
}

void PenahanKunci::focusChanged()
{
    QQuickItem *now = m_window ? m_window->activeFocusItem() : nullptr;
    if (now && now->activeFocusOnTab() && !(m_host && m_host->isAncestorOf(now))) {
        m_lastControl = now;
        m_lastScreen = Navigator::instance().current();
    }
}

void PenahanKunci::giveBack()
{
    if (!Dialogs::instance().open().isEmpty() || BusyOverlay::instance().shown())
        return;
    // A screen that moved the focus itself (to a new question, say) keeps it.
    QQuickItem *before = m_lastControl;
    if (!m_window || !before || !before->isVisible() || !before->isEnabled() || before->window() != m_window
        || Navigator::instance().current() != m_lastScreen)
        return;
    QQuickItem *now = m_window->activeFocusItem();
    const bool lost = !now || !now->isVisible() || !now->activeFocusOnTab()
                      || (m_host && (m_host->isAncestorOf(now) || now == m_host->parentItem()));
    if (lost)
        before->forceActiveFocus(Qt::OtherFocusReason);
}

PenahanKunci::~PenahanKunci()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void PenahanKunci::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    disconnect(m_focusChanged);
    if (window)
        m_focusChanged = connect(window, &QQuickWindow::activeFocusItemChanged, this, &PenahanKunci::focusChanged);
    emit windowChanged();
}

void PenahanKunci::setDialogHost(QQuickItem *host)
{
    if (m_host == host)
        return;
    m_host = host;
    emit dialogHostChanged();
}

bool PenahanKunci::untukJendela(QObject *watched) const
{
    if (!m_window)
        return false;
    if (watched == m_window)
        return true;
    const auto *item = qobject_cast<QQuickItem *>(watched);
    return item && item->window() == m_window;
}

QQuickItem *PenahanKunci::dialogAtas() const
{
    if (!m_host)
        return nullptr;
    // The dialogs' entries, bottom first; the top one is the last made.
    QQuickItem *atas = nullptr;
    for (QQuickItem *entry : m_host->childItems())
        for (QQuickItem *child : entry->childItems())
            if (child->objectName() == QLatin1String("dialog") && entry->isVisible())
                atas = child;
    return atas;
}

bool PenahanKunci::eventFilter(QObject *watched, QEvent *event)
{
    if (!kunci(event->type()) || !untukJendela(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Claimed in the override, so that no shortcut takes the key, then
    // dropped when it comes as a key.
    const auto tahan = [event] {
        event->accept();
        return true;
    };

    if (!Dialogs::instance().open().isEmpty()) {
        if (key->key() == Qt::Key_Escape)
            return false; // the back action closes the top dialog
        QQuickItem *dialog = dialogAtas();
        if (!dialog)
            return false;
        const QList<QQuickItem *> tombol = kontrol(dialog);
        QQuickItem *fokus = m_window->activeFocusItem();
        const qsizetype i = tombol.indexOf(fokus);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !tombol.isEmpty()) {
            if (event->type() == QEvent::KeyPress) {
                const bool mundur = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
                const qsizetype n = tombol.size();
                const qsizetype next = i < 0 ? 0 : (i + (mundur ? n - 1 : 1)) % n;
                tombol.at(next)->forceActiveFocus(Qt::TabFocusReason);
            }
            return tahan();
        }
        if (i >= 0 || (fokus && dialog->isAncestorOf(fokus)))
            return false; // a key for the dialog's own control
        // The focus is behind the dialog: the key goes nowhere, the focus
        // comes to the dialog.
        if (event->type() == QEvent::KeyPress && !tombol.isEmpty())
            tombol.constFirst()->forceActiveFocus(Qt::OtherFocusReason);
        return tahan();
    }

    if (BusyOverlay::instance().menahan()) {
        if (key->key() == Qt::Key_Escape && event->type() == QEvent::KeyPress)
            BusyOverlay::instance().hide();
        return tahan();
    }
    return false;
}
