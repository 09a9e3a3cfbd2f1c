#include "firstframe.h"

#include <QDateTime>
#include <QFile>
#include <QQuickWindow>

#include <cstdio>

namespace {
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
} // namespace

void reportFirstFrame(QQuickWindow &window)
{
    if (!qEnvironmentVariableIsSet("ZEVANTA_FIRST_FRAME_REPORT"))
        return;
    auto *connection = new QMetaObject::Connection;
    *connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [connection] {
        QObject::disconnect(*connection);
        delete connection;
        std::fprintf(stderr, "first-frame epoch-ms=%lld rss-kb=%ld\n", QDateTime::currentMSecsSinceEpoch(),
                     residentKb());
        std::fflush(stderr);
    }, Qt::DirectConnection);
}
