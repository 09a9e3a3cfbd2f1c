#pragma once
// What core asks of the screen: the busy overlay, the two standard alerts and
// the sign-in screen once a session has ended. Core has no screens of its
// own, so the ui layer installs the implementation at start; until then (unit
// tests without a window) the requests only reach the debug log.

#include "appexport.h"

#include <QString>
#include <functional>

class APP_EXPORT Feedback {
public:
    using Closed = std::function<void(int button)>;

    virtual ~Feedback() = default;
    virtual void showBusy() = 0;
    virtual void hideBusy() = 0;
    // The connection-failure alert; hides the busy overlay first.
    virtual void noInternet(Closed closed) = 0;
    // The information alert; a null message shows the text for "unknown".
    virtual void noResult(const QString &message, Closed closed) = 0;
    // The session ended: only the sign-in screen may remain.
    virtual void signedOut() = 0;

    static Feedback &get();
    // Not owned; nullptr goes back to the log-only default.
    static void install(Feedback *feedback);
};
