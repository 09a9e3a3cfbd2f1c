/*
 * Applies at most one fault to a request around its normal handler: the mode decides whether the
 * handler runs, when, and what becomes of its response. Faults are kept by route, and take() both
 * looks one up and uses up one of its counted answers. answer() notes the route in a thread-local,
 * and answered() must later run on the same thread, once the response is written, to count it and
 * wake held answers. One mutex guards the fault and count maps; it is released before the handler
 * runs or a sleep starts.
 */
#include "faults.h"

#include <algorithm>

#include <chrono>
#include <thread>

namespace {
// httplib keeps every Content-Type set on a response; an answer needs exactly one.
void replaceContent(httplib::Response &res, const std::string &body, const std::string &contentType)
{
    res.headers.erase("Content-Type");
    res.body.clear();
    if (!contentType.empty() || !body.empty())
        res.set_content(body, contentType);
}
} // namespace

namespace {
// The route of the request this worker thread is answering: an answer is
// written on the thread that handled its request.
thread_local std::string tRoute;
} // namespace

void Faults::answered()
{
    if (tRoute.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        ++m_answered[tRoute];
    }
    // Worker threads are reused, so a route left here would be counted again for a later request
    // that never went through answer().
    tRoute.clear();
    // All waiters share one condition variable whatever their route, so waking just one could pick
    // the wrong one.
    m_arrived.notify_all();
}

std::string Faults::routeKey(const std::string &path)
{
    const size_t start = path.find_first_not_of('/');
    return start == std::string::npos ? std::string() : path.substr(start);
}

void Faults::set(const std::string &route, const Fault &fault)
{
    std::lock_guard lock(m_mutex);
    m_faults[routeKey(route)] = fault;
}

void Faults::clear()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> Faults::take(const std::string &route)
{
    std::lock_guard lock(m_mutex);
    // The key is matched as given, so the caller passes it in the form routeKey() makes.
    auto it = m_faults.find(route);
    if (it == m_faults.end())
        return std::nullopt;
    Fault f = it->second;
    // With times 2 the first call leaves 1 and the second erases the fault; -1 and 0 never count
    // down. The copy above is needed because erasing invalidates the iterator.
    if (it->second.times > 0 && --it->second.times == 0)
        m_faults.erase(it);
    return f;
}

std::string httpDate(std::time_t at)
{
    char text[64];
    std::tm utc{};
    gmtime_r(&at, &utc);
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

void Faults::answer(const std::string &route, const httplib::Request &req, httplib::Response &res,
                    const std::function<void(const httplib::Request &, httplib::Response &)> &handler)
{
    tRoute = route;
    long answeredBefore = 0;
    {
        std::lock_guard lock(m_mutex);
        // Read before the handler runs, so an answer sent meanwhile on this route already releases
        // a hold.
        answeredBefore = m_answered[route];
    }
    const std::optional<Fault> fault = take(route);
    if (!fault) {
        handler(req, res);
        return;
    }
    const Fault f = *fault;
    const auto sleep = [&] { std::this_thread::sleep_for(std::chrono::milliseconds(f.ms)); };

    if (f.mode == "clock") {
        handler(req, res);
        // Whole seconds only: 1500 ms shifts the clock by 1 s, -1500 by -1 s.
        res.set_header("Date", httpDate(std::time(nullptr) + f.ms / 1000));
    } else if (f.mode == "delay") {
        sleep();
        handler(req, res);
    } else if (f.mode == "late") {
        handler(req, res);
        sleep();
    } else if (f.mode == "hold") {
        handler(req, res);
        std::unique_lock lock(m_mutex);
        // This answer is not yet written, so it cannot release itself. Waiting gives up the mutex,
        // which answered() needs.
        m_arrived.wait_for(lock, std::chrono::seconds(30), [&] { return m_answered[route] > answeredBefore; });
        lock.unlock();
        sleep();
    } else if (f.mode == "status") {
        sleep();
        res.status = f.status;
        if (!f.location.empty())
            res.set_header("Location", f.location);
        res.set_content(f.body.empty() ? R"({"result":"error","title":"Gangguan pada server"})" : f.body,
                        f.contentType.empty() ? "application/json; charset=utf-8" : f.contentType);
    } else if (f.mode == "body") {
        handler(req, res);
        sleep();
        replaceContent(res, f.body, f.contentType.empty() ? "application/json; charset=utf-8" : f.contentType);
    } else if (f.mode == "big") {
        // A JSON answer of `bytes` bytes: {"result":"success","pad":"xx...x"}.
        handler(req, res);
        const std::string head = R"({"result":"success","pad":")";
        // The head has 27 characters and the tail 2, so 100 bytes need 71 of padding; below 29 the
        // fill stays 0 and the answer is 29 bytes.
        const size_t fill = size_t(std::max<long long>(0, f.bytes - (long long)head.size() - 2));
        replaceContent(res, head + std::string(fill, 'x') + "\"}", "application/json; charset=utf-8");
    } else if (f.mode == "malformed") {
        handler(req, res);
        replaceContent(res, R"({"result":"success","data":[{"id":1,)", "application/json; charset=utf-8");
    } else if (f.mode == "nocharset") {
        handler(req, res);
        const std::string body = res.body;
        replaceContent(res, body, "application/json");
    } else if (f.mode == "badcharset") {
        // "Café" in ISO-8859-1, announced as UTF-8.
        res.set_content("{\"result\":\"success\",\"title\":\"Caf\xe9\"}", "application/json; charset=utf-8");
    } else if (f.mode == "stall") {
        handler(req, res);
        // The provider runs after answer() has returned, so it shares ownership of the body and
        // copies ms instead of referring to locals.
        auto body = std::make_shared<std::string>(res.body);
        replaceContent(res, {}, {});
        const int ms = f.ms;
        res.set_chunked_content_provider("application/json; charset=utf-8",
                                         [body, ms](size_t, httplib::DataSink &sink) {
                                             sink.write(body->data(), body->size() / 2);
                                             std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                                             return false; // drops the connection mid-body
                                         });
    } else if (f.mode == "nolength" || f.mode == "slow" || f.mode == "hang") {
        handler(req, res);
        auto body = std::make_shared<std::string>(res.body);
        const std::string type = res.get_header_value("Content-Type");
        replaceContent(res, {}, {});
        const int ms = f.ms;
        if (f.mode == "nolength") {
            res.set_chunked_content_provider(type, [body](size_t offset, httplib::DataSink &sink) {
                // A body of 10000 bytes goes out as 4096, 4096 and 1808; done() ends the chunks.
                const size_t n = std::min<size_t>(4096, body->size() - offset);
                sink.write(body->data() + offset, n);
                if (offset + n >= body->size())
                    sink.done();
                return true;
            });
        } else if (f.mode == "slow") {
            res.set_content_provider(body->size(), type, [body, ms](size_t offset, size_t, httplib::DataSink &sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                sink.write(body->data() + offset, std::min<size_t>(4096, body->size() - offset));
                return true;
            });
        } else {
            res.set_content_provider(body->size(), type, [body, ms](size_t offset, size_t, httplib::DataSink &sink) {
                // For 100 bytes the first call sends 50; the second, at offset 50, waits and drops
                // the connection.
                if (offset >= body->size() / 2) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                    return false;
                }
                sink.write(body->data(), body->size() / 2);
                return true;
            });
        }
    } else if (f.mode == "close") {
        res.set_content_provider(1024, "application/json; charset=utf-8",
                                 [](size_t, size_t, httplib::DataSink &) { return false; });
    } else {
        // An unknown mode answers normally, though take() has already counted it.
        handler(req, res);
    }
}
