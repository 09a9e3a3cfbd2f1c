/*
 * Creates the single Fungsi on first use, gives QML that same object and puts its shared values
 * back to their defaults.
 */
#include "core/fungsi.h"

#include <QQmlEngine>

Fungsi &Fungsi::instance()
{
    static Fungsi *fungsi = new Fungsi; // process lifetime; QML must not delete it
    return *fungsi;
}

Fungsi *Fungsi::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

// Goes through the setters, so that bindings are told, but only about values that really change.
void Fungsi::reset()
{
    setQw(480.0);
    setQh(800.0);
    setAktifanimasisplash(true);
    setAktifnotif(true);
    setNotifjumlah(0);
    setInitHomeBanner(false);
    setInitHomeJadwal(false);
    setControllerLoginEmail({});
    setControllerLoginPassword({});
    setCname({});
    setCemail({});
    setChp({});
    setCpassword({});
    setCconf({});
}
