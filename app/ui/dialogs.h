#pragma once
// Modal alert dialogs. C++ opens them with their texts and a callback; the QML
// dialog host shows the top-most one and reports which button closed it. A tap
// outside a dialog closes it like its first button.

#include "appexport.h"
#include "ui/daftarmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT Dialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Open dialogs, bottom first, with the roles dialogId, kind, title, content, buttons.
    Q_PROPERTY(DaftarModel *daftar READ daftar CONSTANT)

public:
    struct Form {
        QString kind;      // styling hint for the QML host, e.g. "info"
        QString title;
        QString content;
        QStringList buttons;
        // Which button a tap outside the dialog counts as.
        int outsideButton = 0;
        bool operator==(const Form &other) const;
    };
    using Closed = std::function<void(int button)>;

    static Dialogs &instance();
    static Dialogs *create(QQmlEngine *, QJSEngine *);

    // A form equal to one already open is not shown again; `closed` then
    // runs when that one closes.
    int show(const Form &form, Closed closed = {});

    // The connection-failure dialog; hides the busy overlay first.
    int noInternet(Closed closed = {});
    // The information dialog; a null message shows "tidak diketahui".
    int noResult(const QString &message, Closed closed = {});

    // The logout confirmation; "Ya, Saya setuju" ends the session.
    Q_INVOKABLE void notiflogout();

    // The same as maps with id, kind, title, content, buttons.
    QVariantList open() const;
    DaftarModel *daftar() { return &m_daftar; }
    // The desktop back action while a dialog is open: the top one closes as
    // by a tap beside it. False when none is open.
    Q_INVOKABLE bool tapOutsideTop();
    Q_INVOKABLE void choose(int id, int button);
    Q_INVOKABLE void tapOutside(int id);
    // Title of the top-most dialog, "" when none is open.
    Q_INVOKABLE QString topTitle() const;
    // Content of the top-most dialog, "" when none is open.
    Q_INVOKABLE QString topContent() const;
    void closeAll();
    // The dialog `id` that show() returned is still open.
    bool isOpen(int id) const;

signals:
    void openChanged();

private:
    Dialogs() = default;
    struct Entry {
        int id;
        Form form;
        Closed closed;
    };
    void tampilkan();
    QList<Entry> m_open;
    DaftarModel m_daftar{{"dialogId", "kind", "title", "content", "buttons"}};
    int m_nextId = 1;
};
