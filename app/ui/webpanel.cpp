/*
 * Turns the web panels' HTML, taps and addresses into calls on HtmlBersih, the log and Fungsi,
 * with a dialog when no browser opens.
 */
#include "ui/webpanel.h"

#include "core/fungsi.h"
#include "core/log.h"
#include "ui/dialogs.h"
#include "ui/htmlbersih.h"

#include <QDebug>
#include <QQmlEngine>

WebPanel *WebPanel::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine owns the singleton it gets from here.
    return new WebPanel;
}

QString WebPanel::prepare(const QString &html)
{
    return HtmlBersih::bersihkan(html, QLatin1String(kPictureScheme));
}

QString WebPanel::tapped(const QString &link)
{
    QString line;
    // Only the prefix is cut, so zeva-gambar:a.png becomes a.png; a link without it is wrapped in
    // the Opening text instead.
    if (link.startsWith(QLatin1String(kPictureScheme)))
        line = link.mid(qsizetype(qstrlen(kPictureScheme)));
    else
        line = QStringLiteral("Opening ") + link + QStringLiteral("...");
    qCDebug(lcUi).noquote() << line;
    return line;
}

bool WebPanel::openInBrowser(const QString &address)
{
    if (Fungsi::bukaAlamat(address))
        return true;
    // The address may carry the sign-in token: never shown or logged.
    qCWarning(lcUi) << "WebPanel: no browser opened the page";
    Dialogs::instance().noResult(QStringLiteral("Tidak ada browser untuk membuka halaman ini"));
    return false;
}
