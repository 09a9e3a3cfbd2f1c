/*
 * Carries the home screen's drawer state and its actions, mostly by driving the shared singletons
 * for navigation, dialogs and banners.
 */
#include "home/home.h"

#include "home/banner.h"

#include "core/fungsi.h"
#include "core/link.h"
#include "core/pushtoken.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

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
    // The flags go down before the screen is replaced: while the banner flag is up, _getBanner
    // returns early and the list emptied below would stay empty.
    Fungsi::instance().setInitHomeBanner(false);
    Fungsi::instance().setInitHomeJadwal(false);
    BannerModule::instance().clear();
    emit Fungsi::instance().homeSchedulesCleared();
    Navigator::instance().replace(Layar::Home);
}

void HomeState::kehome()
{
    Dialogs::instance().show({QStringLiteral("confirm"), QStringLiteral("Keluar"),
                              QStringLiteral("Ingin keluar aplikasi?"),
                              {QStringLiteral("Batal"), QStringLiteral("Ya")}},
                             [](int button) {
                                 // Ya is entry 1 of the button list, counted from 0; any other
                                 // answer leaves the application running.
                                 if (button == 1)
                                     QCoreApplication::quit();
                             });
}

void HomeState::bukaLayar(int screen)
{
    setDrawerOpen(false);
    Navigator::instance().replace(screen);
}

