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
#include "exam/modulujian.h"
#include "core/zevacamera.h"
#include "exam/ujianw.h"

#include <list>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>

TestPlatform::TestPlatform()
{
    // Answers still on their way from an earlier test would land in this one.
    waitSettled();
    // A camera listing of an earlier test still asks that test's service.
    ZevaCamera::tungguDaftar();
    PlatformServices &services = PlatformServices::instance();
    services.clear();
    services.add<PathService>(&paths);
    services.add<UrlLauncher>(&urls);
    services.add<Vibration>(&vibration);
    services.add<LocalNotifications>(&notifications);
    services.add<AudioPlayer>(&audio);
    ModulUjian::instance().reset();
    ZevaCamera::instance().release();
    UjianwState::batalkanSemua();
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
    ZevaCamera::tungguDaftar();
    PlatformServices::instance().clear();
}

namespace {
struct ManualSource : SumberDetak {
    std::function<void()> tick;
    bool running = false;
    // Never freed: sources still held by a countdown timer are destroyed with
    // the application's own static list, which may outlive a list of ours.
    static std::list<ManualSource *> &all()
    {
        static auto *list = new std::list<ManualSource *>;
        return *list;
    }
    ManualSource() { all().push_back(this); }
    ~ManualSource() override
    {
        batal();
        all().remove(this);
    }
    void mulai(std::function<void()> t) override
    {
        tick = std::move(t);
        running = true;
        hitungBerjalan(1);
    }
    void batal() override
    {
        if (running)
            hitungBerjalan(-1);
        running = false;
    }
};
} // namespace

ManualTicks::ManualTicks()
{
    SumberDetak::setPembuat([] { return std::make_unique<ManualSource>(); });
}

ManualTicks::~ManualTicks()
{
    SumberDetak::setPembuat({});
}

void ManualTicks::tick()
{
    // A tick may start or cancel sources: tick those running now, once.
    QList<ManualSource *> now;
    for (ManualSource *s : ManualSource::all())
        if (s->running)
            now << s;
    for (ManualSource *s : now)
        if (std::find(ManualSource::all().begin(), ManualSource::all().end(), s) != ManualSource::all().end() && s->running)
            s->tick();
    QCoreApplication::processEvents();
}

void chooseOnTopDialog(int button)
{
    const QVariantList open = Dialogs::instance().open();
    if (!open.isEmpty())
        Dialogs::instance().choose(open.constLast().toMap().value(QStringLiteral("id")).toInt(), button);
}
