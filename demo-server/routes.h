#pragma once

#include "faults.h"
#include "requestlog.h"
#include "store.h"

#include <httplib.h>

struct Backend {
    Store &store;
    Faults &faults;
    RequestLog &log;
    std::string faultKey; // "" switches the fault and log routes off
    int port = 0;
    std::string publicDir; // pictures served as they are
};

void addRoutes(httplib::Server &server, Backend &backend);
