/*
 * Keeps the one Feedback that core reports to, with a log-only fallback so that get() has an
 * object to return before install() and after install(nullptr).
 */
#include "core/feedback.h"
#include "core/log.h"

#include <QDebug>

namespace {
// The closed callbacks are dropped without being called, so work that waits for one does not
// continue.
class LogFeedback final : public Feedback {
public:
    void showBusy() override { }
    void hideBusy() override { }
    void noInternet(Closed) override { qCDebug(lcCore) << "feedback: no connection"; }
    void noResult(const QString &message, Closed) override { qCDebug(lcCore) << "feedback:" << message; }
    void signedOut() override { qCDebug(lcCore) << "feedback: signed out"; }
};

LogFeedback logOnly;
Feedback *current = &logOnly;
} // namespace

Feedback &Feedback::get()
{
    return *current;
}

void Feedback::install(Feedback *feedback)
{
    current = feedback ? feedback : &logOnly;
}
