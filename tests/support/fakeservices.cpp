#include "fakeservices.h"

#include "platform/platformservices.h"
#include "shell/busyoverlay.h"
#include "shell/dialogs.h"
#include "shell/fungsi.h"
#include "shell/link.h"
#include "shell/banner.h"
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
