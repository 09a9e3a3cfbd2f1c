/*
 * Keeps the open dialogs in a list, newest last, and gives each an id that later calls use to find
 * it. show adds an entry, choose removes it and runs its callback, and a tap outside becomes a
 * choose with the form's own button. Each change to the list must be followed by tampilkan, which
 * copies it into the model and emits openChanged.
 */
#include "ui/dialogs.h"

#include "ui/busyoverlay.h"
#include "core/session.h"

#include <QQmlEngine>
#include <algorithm>
#include <QVariantMap>

Dialogs &Dialogs::instance()
{
    static Dialogs *dialogs = new Dialogs;
    return *dialogs;
}

Dialogs *Dialogs::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

bool Dialogs::Form::operator==(const Form &other) const
{
    // outsideButton counts too: two forms that look alike but close differently stay separate.
    return kind == other.kind && title == other.title && content == other.content && buttons == other.buttons
        && outsideButton == other.outsideButton;
}

int Dialogs::show(const Form &form, Closed closed)
{
    // The same alert from several places at once (one failed start reaches
    // every loader) is shown once; whoever asked hears of its closing.
    for (Entry &e : m_open) {
        if (e.form == form) {
            if (closed) {
                // The callbacks are chained, so one button press answers the callers in the order
                // they asked. The earlier one may be empty; the new one was tested above.
                e.closed = [first = std::move(e.closed), next = std::move(closed)](int button) {
                    if (first)
                        first(button);
                    next(button);
                };
            }
            return e.id;
        }
    }
    const int id = m_nextId++;
    m_open.append({id, form, std::move(closed)});
    tampilkan();
    return id;
}

int Dialogs::noInternet(Closed closed)
{
    BusyOverlay::instance().hide();
    return show({QStringLiteral("connection"), QStringLiteral("Tidak ada koneksi"),
          QStringLiteral("Periksa koneksi pada perangkat anda"), {QStringLiteral("Ya, Paham")}},
         std::move(closed));
}

int Dialogs::noResult(const QString &message, Closed closed)
{
    // Only a null string gets the substitute text; an empty one is shown as it is.
    return show({QStringLiteral("info"), QStringLiteral("Informasi"),
          message.isNull() ? QStringLiteral("tidak diketahui") : message, {QStringLiteral("Ya, paham")}},
         std::move(closed));
}

void Dialogs::notiflogout()
{
    show({QStringLiteral("confirm"), QStringLiteral("Logout?"), QStringLiteral("Anda yakin ingin keluar?"),
          {QStringLiteral("Batal"), QStringLiteral("Ya, Saya setuju")}},
         [](int button) {
             // Buttons count from 0, so 1 is the second one, the consent.
             if (button == 1)
                 Session::instance().noUser();
         });
}

void Dialogs::tampilkan()
{
    QList<QVariantMap> rows;
    for (const Entry &e : std::as_const(m_open)) {
        rows << QVariantMap{{QStringLiteral("dialogId"), e.id},
                            {QStringLiteral("kind"), e.form.kind},
                            {QStringLiteral("title"), e.form.title},
                            {QStringLiteral("content"), e.form.content},
                            {QStringLiteral("buttons"), e.form.buttons}};
    }
    m_daftar.reset(rows);
    emit openChanged();
}

bool Dialogs::tapOutsideTop()
{
    if (m_open.isEmpty())
        return false;
    tapOutside(m_open.constLast().id);
    return true;
}

QVariantList Dialogs::open() const
{
    QVariantList list;
    for (const Entry &e : m_open) {
        list << QVariantMap{{QStringLiteral("id"), e.id},
                            {QStringLiteral("kind"), e.form.kind},
                            {QStringLiteral("title"), e.form.title},
                            {QStringLiteral("content"), e.form.content},
                            {QStringLiteral("buttons"), e.form.buttons}};
    }
    return list;
}

void Dialogs::choose(int id, int button)
{
    for (qsizetype i = 0; i < m_open.size(); ++i) {
        if (m_open.at(i).id != id)
            continue;
        // The entry is gone before the callback runs. The callback may call show, which would
        // otherwise match an equal form on its way out and chain onto it instead of opening a new
        // dialog.
        Closed closed = std::move(m_open[i].closed);
        m_open.removeAt(i);
        tampilkan();
        if (closed)
            closed(button);
        return;
    }
}

void Dialogs::tapOutside(int id)
{
    for (const Entry &e : std::as_const(m_open)) {
        if (e.id == id) {
            choose(id, e.form.outsideButton);
            // choose has altered the list, so neither e nor the loop may be used again.
            return;
        }
    }
}

QString Dialogs::topTitle() const
{
    return m_open.isEmpty() ? QString() : m_open.constLast().form.title;
}

QString Dialogs::topContent() const
{
    return m_open.isEmpty() ? QString() : m_open.constLast().form.content;
}

bool Dialogs::isOpen(int id) const
{
    return std::any_of(m_open.begin(), m_open.end(), [id](const Entry &e) { return e.id == id; });
}

void Dialogs::closeAll()
{
    // Callbacks are dropped without being called, so whoever waits for an answer gets none.
    m_open.clear();
    tampilkan();
}
