#pragma once
// Per-route faults that tests switch on to see how the client copes:
//   delay      wait `ms`, then answer normally
//   late       do what was asked at once, send the answer after `ms`
//   status     answer with `status` and `body` (JSON with a title when no body is given)
//              after `ms`, without doing what was asked; with `location`, that
//              Location header too (a redirect)
//   body       do what was asked, then, after `ms`, answer with `body` and
//              `content_type` instead
//   malformed  a JSON body cut short
//   nocharset  the normal answer, its content type without a charset
//   badcharset bytes that are invalid in the charset the answer names (utf-8)
//   stall      send part of the body, wait `ms`, then drop the connection
//   close      drop the connection without an answer body
//   nolength   the normal answer, sent in chunks with no declared length
//   slow       the normal answer with its length, 4 KiB every `ms`
//   hang       the normal answer's length declared, half of it sent, then
//              nothing for `ms` before the connection drops
//   hold       do what was asked at once; answer only once a later request on
//              the same route has been answered (at most 30 s), then `ms` later
//   big        an answer of `bytes` bytes
//   clock      the normal answer, its Date header `ms` off the real time (a
//              server clock ahead or, with a negative `ms`, behind)
// A fault holds until it is cleared, or for `times` answers when that is given.

#include <httplib.h>

#include <condition_variable>
#include <ctime>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct Fault {
    std::string mode;
    int ms = 0;
    int status = 200;
    std::string body;
    std::string contentType;
    std::string location;
    int times = -1; // -1: until cleared
    long long bytes = 0; // "big": the size of the answer
};

// `at` as an HTTP Date header's value: "Tue, 15 Dec 2026 20:47:28 GMT".
std::string httpDate(std::time_t at);

class Faults {
public:
    // The route key is the path without its leading slashes, e.g. "api/auth/login".
    static std::string routeKey(const std::string &path);

    void set(const std::string &route, const Fault &fault);
    void clear();
    std::optional<Fault> take(const std::string &route);

    // The answer of the request this thread handled has been written.
    void answered();

    // Answers through `handler`, with the route's fault applied if one is set.
    void answer(const std::string &route, const httplib::Request &req, httplib::Response &res,
                const std::function<void(const httplib::Request &, httplib::Response &)> &handler);

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::map<std::string, Fault> m_faults;
    std::map<std::string, long> m_answered; // answers written per route
};
