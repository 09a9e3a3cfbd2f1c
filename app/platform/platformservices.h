#pragma once
// The registry through which the application reaches the platform. The host
// owns the service objects for the life of the process; the registry only
// points at them.

#include "appexport.h"
#include "platform/services.h"

#include <QStringList>
#include <map>
#include <typeindex>

class APP_EXPORT PlatformServices {
public:
    static PlatformServices &instance();

    template <typename Service>
    void add(Service *service)
    {
        m_services[std::type_index(typeid(Service))] = service;
        m_order << QString::fromLatin1(Service::serviceName);
    }

    // nullptr when the platform does not provide the service.
    template <typename Service>
    Service *get() const
    {
        auto it = m_services.find(std::type_index(typeid(Service)));
        return it == m_services.end() ? nullptr : static_cast<Service *>(it->second);
    }

    QStringList registrationOrder() const { return m_order; }
    void clear();

private:
    std::map<std::type_index, void *> m_services;
    QStringList m_order;
};
