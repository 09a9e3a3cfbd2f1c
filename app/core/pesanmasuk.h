#pragma once
// Where push messages enter the application. The platform's push service
// hands every message here; the notification feature registers the handler
// that stores and shows it.

#include "appexport.h"

#include <QVariantMap>
#include <functional>

class APP_EXPORT PesanMasuk {
public:
    using Penerima = std::function<void(const QVariantMap &message)>;
    static void setPenerima(Penerima penerima);
    // Messages that come before a handler is registered are only logged.
    static void terima(const QVariantMap &message);
};
