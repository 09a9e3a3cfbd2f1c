#pragma once
// What the browser is handed instead of an address that carries the sign-in
// token: every account on the computer can read a program's command line
// (/proc/PID/cmdline), the opener's and the browser's included. The page is
// this account's own, in its private runtime folder under a random name, and
// sends the browser on to the real address without keeping itself in the
// browser's history. It is removed soon after, and pages left by an earlier
// run at the next opening.

#include <QByteArray>
#include <QString>
#include <QUrl>

class ForwardingPage {
public:
    // Long enough for a browser that is not running yet to start and read it.
    static constexpr int kLifetimeMs = 2 * 60 * 1000;
    static constexpr const char *kPrefix = "buka-";

    // The page for `target` written in `folder`; its path, "" when it could
    // not be written. Removes itself after kLifetimeMs while the program runs.
    static QString make(const QUrl &target, const QString &folder);
    // The page's text: the address in HTML and in a script, escaped for each.
    static QByteArray html(const QUrl &target);
    // Removes the pages in `folder` older than kLifetimeMs; how many went.
    static int removeOld(const QString &folder);
};
