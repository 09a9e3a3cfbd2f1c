/*
 * Turns an answer's title into the information alert; a title that is not text counts as null.
 */
#include "core/hasil.h"

#include "core/feedback.h"

QString Hasil::title() const
{
    const QJsonValue title = m_body.value(QStringLiteral("title"));
    return title.isString() ? title.toString() : QString();
}

void Hasil::laporkan(const QString &otherwise) const
{
    Feedback::get().noResult(is(u"error") ? title() : otherwise, {});
}
