#pragma once
// Sends HTTPS requests exactly as given and collects each whole answer.
// One network thread drives libcurl's multi interface for every request; the
// result is delivered on the thread of the context object. The address goes
// on the wire unchanged (a doubled slash stays doubled), each request uses a
// connection of its own, and certificates are verified against the system's
// authorities plus those of an optional extra file. Nothing here logs
// headers or bodies. Requests may be sent from any thread.

#include "appexport.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct HttpRequest {
    QByteArray url;
    QList<QByteArray> headers;       // "name: value"
    std::optional<QByteArray> body;  // present: POST

    // Streamed downloads. Both run on the context's thread: `begun` once the
    // final status line and headers are in (length -1 when none is declared),
    // `received` with the byte count so far, at most every 100 ms.
    std::function<void(int status, qint64 length)> begun;
    std::function<void(qint64 bytes)> received;
    // Above 0: asks for the body from this byte on ("Range: bytes=N-").
    qint64 rangeFrom = 0;
    // A transfer broken mid-body keeps what it received in the result's
    // body, with the status and Content-Range of the answer.
    bool keepPartial = false;
    // Set to end the transfer; it then finishes with an error.
    std::shared_ptr<std::atomic<bool>> cancelled;
    // Starts at once whatever else is in flight, never waiting for a free
    // transfer slot: the exam's saves, finish and entry.
    bool urgent = false;
    // A body larger than this (declared or received) ends the transfer with
    // `tooLarge`; so does the whole request lasting longer than maxTimeS.
    qint64 maxBytes = 8 * 1024 * 1024;
    long maxTimeS = 300;
    // Keep the server certificate's subject and expiry in the result (the
    // system check shows them).
    bool certificate = false;
};

struct HttpResult {
    QString error; // empty: an answer arrived whole
    bool tooLarge = false; // ended because the body passed HttpRequest::maxBytes
    int status = 0;
    QByteArray contentType;
    QByteArray date; // the answer's Date header, as sent; "" when none
    QByteArray contentRange; // "bytes 100-199/200" of a partial answer; "" when none
    QByteArray location; // the Location header of a redirect, as sent; "" when none
    // With HttpRequest::certificate: the server's own certificate, as the TLS
    // library prints them ("CN = ...", "Dec 15 20:47:28 2027 GMT").
    QByteArray certSubject;
    QByteArray certExpires;
    QByteArray body;
    // The connection's own round trips: the TCP handshake with the first
    // hop, then the TLS handshake with the server; -1 where not made.
    int connectMs = -1;
    int handshakeMs = -1;
};

class APP_EXPORT HttpsTransport {
public:
    // Transfers running at once; further requests wait their turn, except
    // urgent ones, which start at once.
    static constexpr long kMaxTransfers = 8;
    // A server that does not accept the connection within this is given up.
    static constexpr long kConnectTimeoutS = 15;
    // A connection that carries less than kSlowBytesPerS on average for
    // this long (nothing at all, or a trickle) is given up; the caller's own
    // time limit ends its wait long before, never the request.
    static constexpr long kStallTimeoutS = 120;
    static constexpr long kSlowBytesPerS = 512;

    HttpsTransport();
    ~HttpsTransport();
    HttpsTransport(const HttpsTransport &) = delete;
    HttpsTransport &operator=(const HttpsTransport &) = delete;

    // PEM certificates trusted in addition to the system's; "" for none.
    void setExtraAuthorities(const QByteArray &pem);

    // `done` runs on the context's thread, unless the transport stops first.
    // The context must outlive the transport, or its stop().
    void send(const HttpRequest &request, QObject *context, std::function<void(const HttpResult &)> done);

    // Aborts what is in flight and ends the network thread; nothing more is
    // delivered. send() after stop() starts the thread again.
    void stop();

    // Transfers queued or running.
    int pending() const;

private:
    struct Worker;
    mutable std::mutex m_mutex;
    std::unique_ptr<Worker> m_worker;   // guarded by m_mutex
    QByteArray m_extraAuthorities;      // guarded by m_mutex
};
