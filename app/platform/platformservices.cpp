/*
 * Holds the process-wide registry; clear empties the services and their order together.
 */
#include "platform/platformservices.h"

PlatformServices &PlatformServices::instance()
{
    static PlatformServices services;
    return services;
}

void PlatformServices::clear()
{
    m_services.clear();
    m_order.clear();
}
