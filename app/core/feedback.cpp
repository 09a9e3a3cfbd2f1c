#include "core/feedback.h"

#include <QDebug>

namespace {
class LogFeedback final : public Feedback {
public:
    void showBusy() override { }
    void hideBusy() override { }
    void noInternet(Closed) override { qDebug() << "feedback: no connection"; }
    void noResult(const QString &message, Closed) override { qDebug() << "feedback:" << message; }
    void signedOut() override { qDebug() << "feedback: signed out"; }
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
