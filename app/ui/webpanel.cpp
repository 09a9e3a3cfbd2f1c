#include "ui/webpanel.h"

#include "core/fungsi.h"
#include "core/log.h"

#include <QDebug>
#include <QQmlEngine>
#include <QRegularExpression>

WebPanel *WebPanel::create(QQmlEngine *, QJSEngine *)
{
    return new WebPanel;
}

QString WebPanel::prepare(const QString &html)
{
    using RE = QRegularExpression;
    constexpr auto opts = RE::CaseInsensitiveOption | RE::DotMatchesEverythingOption;
    QString out = html;

    // Elements that run code, embed other documents or load style sheets.
    static const RE withContent(QStringLiteral(R"re(<(script|style|iframe|object|embed|svg|video|audio)\b.*?</\1\s*>)re"), opts);
    static const RE single(QStringLiteral(R"re(<\s*/?\s*(script|style|iframe|object|embed|link|meta|base|frame|frameset|svg|video|audio|source)\b[^>]*>)re"), opts);
    out.remove(withContent);
    out.remove(single);
    // Resource references in attributes other than a picture's src.
    static const RE background(QStringLiteral(R"re(\s(background|srcset|poster)\s*=\s*("[^"]*"|'[^']*'|[^\s>]+))re"), opts);
    static const RE cssUrl(QStringLiteral(R"re(url\s*\([^)]*\))re"), opts);
    out.remove(background);
    out.replace(cssUrl, QStringLiteral("none"));

    static const RE customOpen(QStringLiteral(R"re(<\s*custom_tag\b)re"), opts);
    static const RE customClose(QStringLiteral(R"re(<\s*/\s*custom_tag\s*>)re"), opts);
    out.replace(customOpen, QStringLiteral("<div"));
    out.replace(customClose, QStringLiteral("</div>"));

    // Pictures: HTTPS only; each wrapped in a link that reports the tap.
    static const RE img(QStringLiteral(R"re(<\s*img\b[^>]*>)re"), opts);
    static const RE src(QStringLiteral(R"re(\ssrc\s*=\s*("([^"]*)"|'([^']*)'|([^\s>]+)))re"), opts);
    QString result;
    qsizetype last = 0;
    for (auto it = img.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        result += out.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const auto s = src.match(m.captured());
        const QString address = s.hasMatch() ? s.captured(2) + s.captured(3) + s.captured(4) : QString();
        if (address.trimmed().startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) {
            result += QStringLiteral("<a href=\"") + QLatin1String(kPictureScheme) + address.toHtmlEscaped() + "\">"
                + m.captured() + "</a>";
        }
    }
    result += out.mid(last);
    return result;
}

QString WebPanel::tapped(const QString &link)
{
    QString line;
    if (link.startsWith(QLatin1String(kPictureScheme)))
        line = link.mid(qsizetype(qstrlen(kPictureScheme)));
    else
        line = QStringLiteral("Opening ") + link + QStringLiteral("...");
    qCDebug(lcUi).noquote() << line;
    return line;
}

void WebPanel::openInBrowser(const QString &address)
{
    Fungsi::bukaAlamat(address);
}
