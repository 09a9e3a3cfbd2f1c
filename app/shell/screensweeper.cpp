#include "shell/screensweeper.h"

#include "core/log.h"
#include "ui/navigator.h"

#include <QElapsedTimer>
#include <QQmlEngine>

ScreenSweeper::ScreenSweeper(QQmlEngine &engine)
    : QObject(&engine)
{
    m_still.setSingleShot(true);
    m_still.setInterval(kStillMs);
    connect(&Navigator::instance(), &Navigator::currentChanged, &m_still, qOverload<>(&QTimer::start));
    connect(&m_still, &QTimer::timeout, this, [&engine] {
        QElapsedTimer clock;
        clock.start();
        engine.collectGarbage();
        qCDebug(lcShell) << "screens left behind collected in" << clock.elapsed() << "ms";
    });
}
