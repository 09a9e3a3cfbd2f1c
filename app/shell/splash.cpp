#include "shell/splash.h"

#include "shell/app.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"

ZEVASpState::ZEVASpState(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(5000);
    connect(&m_timer, &QTimer::timeout, this, &ZEVASpState::masuk);
    m_timer.start();
}

QString ZEVASpState::versi() const
{
    return QStringLiteral("Version ") + QLatin1String(App::kVersion);
}

void ZEVASpState::setTunggu(int ms)
{
    if (ms == m_timer.interval())
        return;
    m_timer.start(ms);
    emit tungguChanged();
}

void ZEVASpState::ukur(double width, double height)
{
    if (width <= 0 || height <= 0)
        return;
    Fungsi::instance().setQw(width);
    Fungsi::instance().setQh(height);
    if (!m_terukur) {
        m_terukur = true;
        emit terukurChanged();
    }
}

Layar::Id ZEVASpState::tujuan(bool makai, const QString &token)
{
    return makai && !token.isEmpty() ? Layar::Home : Layar::Login;
}

void ZEVASpState::masuk()
{
    if (m_done)
        return;
    m_done = true;
    m_timer.stop();
    Link &link = Link::instance();
    const Layar::Id next = tujuan(link.makai(), link.token());
    if (next == Layar::Home)
        link.setIsLogin(true);
    // The splash never comes back: it leaves the stack entirely.
    Navigator::instance().resetTo(next);
}

ZevaState::ZevaState(QObject *parent)
    : QObject(parent)
{
}

void ZevaState::buka()
{
    // Local notifications and push messages are set up in their own module
    // where the platform offers them; this desktop offers neither.
    Link::instance().setBulan(m_dibuat.toString(QStringLiteral("M")).toInt());
    Link::instance().setTahun(m_dibuat.toString(QStringLiteral("yyyy")).toInt());
}
