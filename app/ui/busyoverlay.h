#pragma once
// The single modal "  Memuat" layer above all screens. show() takes effect
// on the next turn of the event loop, hide() at once; showing again replaces
// the overlay and the first hide closes it.

#include "appexport.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class APP_EXPORT BusyOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // A download's share done, 0 to 1; -1 when no download reports to the
    // overlay or its length is unknown.
    Q_PROPERTY(qreal kemajuan READ kemajuan NOTIFY kemajuanChanged)
    // "1,5 MB dari 12,0 MB" (or "1,5 MB" without a length); "" without a download.
    Q_PROPERTY(QString kemajuanTeks READ kemajuanTeks NOTIFY kemajuanChanged)

public:
    static BusyOverlay &instance();
    static BusyOverlay *create(QQmlEngine *, QJSEngine *);

    bool shown() const { return m_shown; }
    // Shown, or about to be (a show waits one turn of the event loop): the
    // screen below takes no key meanwhile.
    bool menahan() const { return m_shown || m_pending; }
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();

    qreal kemajuan() const;
    QString kemajuanTeks() const;
    // What the download the overlay waits for has received; cleared when the
    // overlay shows or hides.
    void setKemajuan(qint64 bytes, qint64 length);

signals:
    void shownChanged();
    void kemajuanChanged();

private:
    BusyOverlay() = default;
    void set(bool shown);
    bool m_shown = false;
    quint64 m_seq = 0; // the latest show or hide
    bool m_pending = false;
    qint64 m_bytes = -1;
    qint64 m_length = -1;
};
