/*
 * Writes a small HTML page that sends a browser on to a given address, and clears such pages away
 * again. make() sweeps the folder, writes the text from html() under a fresh name and sets a timer
 * to delete it. Nothing is remembered between calls: the sweep goes by name and age alone.
 */
#include "forwardingpage.h"

#include "core/localfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

namespace {
// The encoded address as a JavaScript string between single quotes, safe
// inside a script element.
QString scriptString(const QString &address)
{
    QString out;
    for (const QChar c : address) {
        if (c == u'\\' || c == u'\'')
            out += u'\\';
        // '<' becomes \x3c, so "</script>" inside an address cannot end the script element early.
        if (c == u'<' || c == u'>' || c == u'&') {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
            continue;
        }
        out += c;
    }
    return out;
}
} // namespace

QByteArray ForwardingPage::html(const QUrl &target)
{
    const QString address = QString::fromLatin1(target.toEncoded());
    const QString attribute = address.toHtmlEscaped();
    // Both values go in through one arg() call: with chained calls, the "%2" of a "%2F" in the
    // address would be taken for the second place marker.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                          "<meta name=\"referrer\" content=\"no-referrer\">"
                          "<meta http-equiv=\"refresh\" content=\"0;url=%1\"><title>ZEVA</title></head>\n"
                          "<body><script>location.replace('%2');</script>"
                          "<p><a href=\"%1\">Lanjutkan</a></p></body></html>\n")
        .arg(attribute, scriptString(address))
        .toUtf8();
}

int ForwardingPage::removeOld(const QString &folder)
{
    int removed = 0;
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-kLifetimeMs);
    const QFileInfoList pages = QDir(folder).entryInfoList({QLatin1String(kPrefix) + QStringLiteral("*.html")}, QDir::Files);
    for (const QFileInfo &page : pages) {
        // Counts only pages really deleted; one that fails stays for the next sweep.
        if (page.lastModified().toUTC() < before && LocalFiles::remove(page.filePath()))
            ++removed;
    }
    return removed;
}

QString ForwardingPage::make(const QUrl &target, const QString &folder)
{
    // An empty folder would put the page in the root directory.
    if (folder.isEmpty() || !target.isValid())
        return QString();
    removeOld(folder);
    const QString path = folder + u'/' + QLatin1String(kPrefix) + QUuid::createUuid().toString(QUuid::Id128)
                         + QStringLiteral(".html");
    if (!LocalFiles::write(path, html(target), LocalFiles::Access::OwnerOnly, LocalFiles::Links::Refuse))
        return QString();
    // Without an application object no timer is set, and the page waits for a later removeOld().
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(kLifetimeMs, app, [path] { LocalFiles::remove(path); });
    return path;
}
