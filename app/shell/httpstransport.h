#pragma once
// Sends one HTTPS request exactly as given and collects the whole answer.
// libcurl does the work on a worker thread; the result is delivered on the
// thread of the context object. The address goes on the wire unchanged (a
// doubled slash stays doubled), each request uses a connection of its own,
// and certificates are verified against the system's authorities plus those
// of an optional extra file. Nothing here logs headers or bodies.

#include "appexport.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <optional>

struct HttpRequest {
    QByteArray url;
    QList<QByteArray> headers;       // "name: value"
    std::optional<QByteArray> body;  // present: POST
};

struct HttpResult {
    QString error; // empty: an answer arrived whole
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

class APP_EXPORT HttpsTransport {
public:
    HttpsTransport();
    ~HttpsTransport();

    // PEM certificates trusted in addition to the system's; "" for none.
    void setExtraAuthorities(const QByteArray &pem);

    void send(const HttpRequest &request, QObject *context, std::function<void(const HttpResult &)> done);

    // Blocking form of send(), for the worker thread.
    static HttpResult perform(const HttpRequest &request, const QByteArray &extraAuthorities);

private:
    QThreadPool m_pool;
    QByteArray m_extraAuthorities;
};
