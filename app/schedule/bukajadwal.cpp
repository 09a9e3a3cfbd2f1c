#include "bukajadwal.h"

#include "shell/navigator.h"

void bukajadwal(const QString &id)
{
    // The detail screen fetches the schedule itself.
    Navigator::instance().replace(QStringLiteral("Jadwal2"), {{QStringLiteral("id"), id}});
}
