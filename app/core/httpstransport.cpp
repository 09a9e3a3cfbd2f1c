#include "core/httpstransport.h"

#include "core/appmodule.h"
#include "core/httpsengine.h"

#include <QMetaObject>

#include <deque>
#include <mutex>
#include <thread>

// Loads the engine on a thread of its own, so that neither the program's
// start nor the user-interface thread waits for libcurl to load; requests sent
// meanwhile wait here and are handed over once it is there.
struct HttpsTransport::Worker {
    struct Waiting {
        HttpRequest request;
        QByteArray extraAuthorities;
        QObject *context;
        std::function<void(const HttpResult &)> done;
    };

    mutable std::mutex mutex;
    std::unique_ptr<HttpsEngine> engine; // guarded by mutex
    bool unavailable = false;            // guarded by mutex: the engine could not be loaded
    std::deque<Waiting> waiting;         // guarded by mutex
    std::thread loader;

    Worker()
    {
        loader = std::thread([this] {
            std::unique_ptr<HttpsEngine> made;
            if (auto create = reinterpret_cast<HttpsEngineCreate *>(
                    AppModule::resolve(kHttpsLibrary, kHttpsEngineSymbol)))
                made.reset(create());
            std::lock_guard lock(mutex);
            engine = std::move(made);
            unavailable = !engine;
            for (Waiting &w : waiting)
                pass(std::move(w));
            waiting.clear();
        });
    }

    ~Worker()
    {
        loader.join();
        std::lock_guard lock(mutex);
        engine.reset(); // aborts what is in flight
    }

    void add(Waiting request)
    {
        std::lock_guard lock(mutex);
        if (engine || unavailable)
            pass(std::move(request));
        else
            waiting.push_back(std::move(request));
    }

    int pending() const
    {
        std::lock_guard lock(mutex);
        return int(waiting.size()) + (engine ? engine->pending() : 0);
    }

private:
    // With the mutex held.
    void pass(Waiting w)
    {
        if (engine) {
            engine->add(w.request, w.extraAuthorities, w.context, std::move(w.done));
            return;
        }
        HttpResult failed;
        failed.error = QStringLiteral("no HTTP client");
        QMetaObject::invokeMethod(
            w.context, [done = std::move(w.done), failed] { done(failed); }, Qt::QueuedConnection);
    }
};

HttpsTransport::HttpsTransport() = default;

HttpsTransport::~HttpsTransport()
{
    stop();
}

void HttpsTransport::setExtraAuthorities(const QByteArray &pem)
{
    std::lock_guard lock(m_mutex);
    m_extraAuthorities = pem;
}

void HttpsTransport::send(const HttpRequest &request, QObject *context, std::function<void(const HttpResult &)> done)
{
    std::lock_guard lock(m_mutex);
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    m_worker->add({request, m_extraAuthorities, context, std::move(done)});
}

void HttpsTransport::stop()
{
    std::unique_ptr<Worker> ending;
    {
        std::lock_guard lock(m_mutex);
        ending = std::move(m_worker);
    }
    ending.reset(); // joins the network thread, outside the lock
}

int HttpsTransport::pending() const
{
    std::lock_guard lock(m_mutex);
    return m_worker ? m_worker->pending() : 0;
}
