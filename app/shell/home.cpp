/*
 * Handles the home screen's actions: the side drawer, refreshing, the question before quitting and
 * moving to other screens. The banners and schedules live in shared modules, so _refresh() empties
 * those and opens Home anew.
 */
#include "home.h"

#include "banner.h"
#include "classes/onlineclass.h"
#include "busyoverlay.h"
#include "dialogs.h"
#include "fungsi.h"
#include "link.h"
#include "navigator.h"
#include "notify/pushtoken.h"

#include <QCoreApplication>

HomeState::HomeState(QObject *parent)
    : QObject(parent)
{
}

void HomeState::setDrawerOpen(bool open)
{
    if (open == m_drawerOpen)
        return;
    m_drawerOpen = open;
    emit drawerOpenChanged();
}

void HomeState::buka()
{
    Link::instance().setIsUjian(false);
    BusyOverlay::instance().hide();
    PushToken::firebasetoken();
}

void HomeState::_refresh()
{
    // The flags must be reset before Home opens again: while they are set, _getBanner() and
    // _getJadwal() return without asking the server.
    Fungsi::instance().setInitHomeBanner(false);
    Fungsi::instance().setInitHomeJadwal(false);
    BannerModule::instance().clear();
    // JadwalModule is connected to this signal and empties its list in answer.
    emit Fungsi::instance().homeSchedulesCleared();
    Navigator::instance().replace(QStringLiteral("Home"));
}

void HomeState::kehome()
{
    Dialogs::instance().show({QStringLiteral("confirm"), QStringLiteral("Keluar"),
                              QStringLiteral("Ingin keluar aplikasi?"),
                              {QStringLiteral("Batal"), QStringLiteral("Ya")}},
                             [](int button) {
                                 // Button 1 is the second label, "Ya"; any other result keeps the
                                 // application open.
                                 if (button == 1)
                                     QCoreApplication::quit();
                             });
}

void HomeState::bukaLayar(const QString &screen)
{
    setDrawerOpen(false);
    Navigator::instance().replace(screen);
}

QString HomeState::onlineclassnama() const
{
    return OnlineClassState::kOnlineclassnama;
}
