#include "fakeservices.h"

#include "platform/platformservices.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "home/banner.h"
#include "signin/register.h"

TestPlatform::TestPlatform()
{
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
}

TestPlatform::~TestPlatform()
{
    PlatformServices::instance().clear();
}
