#include "fakeservices.h"

#include "platform/platformservices.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "home/banner.h"
#include "signin/register.h"
#include "core/serverapi.h"
#include "ui/navigator.h"

#include <QTest>

TestPlatform::TestPlatform()
{
    // Answers still on their way from an earlier test would land in this one.
    waitSettled();
    PlatformServices &services = PlatformServices::instance();
    services.clear();
    services.add<PathService>(&paths);
    services.add<UrlLauncher>(&urls);
    Link::instance().reset();
    Fungsi::instance().reset();
    Dialogs::instance().closeAll();
    BusyOverlay::instance().hide();
    BannerModule::instance().clear();
    RegisterModule::instance().reset();
    // A screen that does not exist is a fault of the code under test.
    Navigator::setStrict(true);
}

bool waitSettled(int timeoutMs)
{
    // A screen opened by an answer may send its own requests on the next
    // turns of the event loop: settled means nothing in flight twice running.
    return QTest::qWaitFor(
        [] {
            if (ServerApi::instance().inFlight() != 0)
                return false;
            QTest::qWait(50);
            return ServerApi::instance().inFlight() == 0;
        },
        timeoutMs);
}

TestPlatform::~TestPlatform()
{
    PlatformServices::instance().clear();
}
