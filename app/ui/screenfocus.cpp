#include "ui/screenfocus.h"

#include "ui/dialogs.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>

namespace {
QQuickItem *headerTitleItem(QQuickItem *screen)
{
    // Breadth first: the screen's own header comes before any inside its content.
    QList<QQuickItem *> todo{screen};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeFirst();
        if (item->objectName() == QLatin1String("hiderTitle"))
            return item;
        todo += item->childItems();
    }
    return nullptr;
}

// The item's attached Accessible property `name` ("role", "name"), reached
// through the item's own context, whose imports know the Accessible type.
QQmlProperty accessible(QQuickItem *item, const char *name)
{
    return QQmlProperty(item, QStringLiteral("Accessible.") + QLatin1String(name), qmlContext(item));
}
} // namespace

void ScreenFocus::setScreen(QQuickItem *screen)
{
    if (m_screen == screen)
        return;
    disconnect(m_titleChanged);
    m_screen = screen;
    if (screen) {
        name();
        focus();
    }
    emit screenChanged();
}

void ScreenFocus::name()
{
    QQmlProperty role = accessible(m_screen, "role");
    QQmlProperty name = accessible(m_screen, "name");
    if (!role.isValid() || !name.isValid())
        return;
    role.write(QVariant::fromValue(int(QAccessible::Pane)));
    // A screen that names itself binds its own name.
    if (!name.read().toString().isEmpty())
        return;
    m_title = headerTitleItem(m_screen);
    if (!m_title)
        return;
    nameFromTitle();
    // A title that comes with the screen's data (a schedule's name) renames it.
    const QMetaObject *meta = m_title->metaObject();
    const QMetaProperty text = meta->property(meta->indexOfProperty("text"));
    m_titleChanged = connect(m_title, text.notifySignal(), this,
                             metaObject()->method(metaObject()->indexOfSlot("nameFromTitle()")));
}

void ScreenFocus::nameFromTitle()
{
    if (m_screen && m_title)
        accessible(m_screen, "name").write(m_title->property("text").toString().trimmed());
}

void ScreenFocus::focus()
{
    QQuickWindow *window = m_screen->window();
    if (!window || !Dialogs::instance().open().isEmpty())
        return;
    QQuickItem *now = window->activeFocusItem();
    if (now && now != m_screen && m_screen->isAncestorOf(now))
        return;
    // The screen itself holds the focus, not its first control: a second
    // Enter of the press that opened it must not press anything here. Tab
    // goes on to the first control.
    m_screen->forceActiveFocus(Qt::OtherFocusReason);
    // The stack gave it the focus before it had a name: a screen reader is
    // told again, now that there is a named screen to speak of.
    if (QAccessible::isActive() && window->activeFocusItem() == m_screen) {
        QAccessibleEvent event(m_screen, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
