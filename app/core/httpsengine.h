#pragma once
// The side of the transport that speaks HTTPS: libcurl, driven by its multi
// interface from one network thread. It is a library of its own
// ("zevanta-https"), loaded when the first request is sent, so that the
// program starts without libcurl and the many libraries it brings in.

#include "core/httpstransport.h"

class HttpsEngine {
public:
    // Aborts what is in flight and ends the network thread; nothing more is delivered.
    virtual ~HttpsEngine() = default;
    // Trusting the PEM certificates `extraAuthorities` besides the system's
    // ("" for none); `done` runs on the context's thread.
    virtual void add(const HttpRequest &request, const QByteArray &extraAuthorities, QObject *context,
                     std::function<void(const HttpResult &)> done) = 0;
    // Transfers queued or running.
    virtual int pending() const = 0;
};

// The library's entry point; nullptr when libcurl cannot start.
using HttpsEngineCreate = HttpsEngine *();
inline constexpr const char *kHttpsLibrary = "zevanta-https";
inline constexpr const char *kHttpsEngineSymbol = "zevanta_https_engine";
