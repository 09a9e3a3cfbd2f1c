#pragma once
// The envelope most answers share: {"result": ..., "title": ...}. Screens
// branch on the result they know and leave the rest to laporkan().

#include "appexport.h"

#include <QJsonObject>
#include <QString>

class APP_EXPORT Hasil {
public:
    explicit Hasil(const QJsonObject &body)
        : m_body(body)
    {
    }

    const QJsonObject &body() const { return m_body; }
    // "" when the answer has no textual result.
    QString result() const { return m_body.value(QStringLiteral("result")).toString(); }
    bool is(QStringView result) const { return this->result() == result; }
    // The server's title when it is text; a null string otherwise.
    QString title() const;
    // The information alert for a result the screen does not handle itself:
    // "error" shows the server's title, anything else `otherwise`.
    void laporkan(const QString &otherwise) const;

private:
    QJsonObject m_body;
};
