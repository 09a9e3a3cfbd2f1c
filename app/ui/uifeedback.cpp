#include "ui/uifeedback.h"

#include "core/feedback.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

namespace {
class ScreenFeedback final : public Feedback {
public:
    void showBusy() override { BusyOverlay::instance().show(); }
    void hideBusy() override { BusyOverlay::instance().hide(); }
    void noInternet(Closed closed) override { Dialogs::instance().noInternet(std::move(closed)); }
    void noResult(const QString &message, Closed closed) override
    {
        Dialogs::instance().noResult(message, std::move(closed));
    }
    void signedOut() override { Navigator::instance().resetTo(Layar::Login); }
};
} // namespace

void UiFeedback::install()
{
    static ScreenFeedback feedback;
    Feedback::install(&feedback);
}

// The ui layer is part of every build of the library, so core's feedback
// reaches the screen from the moment the library is loaded.
static const bool installed = [] {
    UiFeedback::install();
    return true;
}();
