#include "core/httpsengine.h"

#include <QMetaObject>

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace {

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The system's authorities plus the extra ones, built once and shared by every
// connection: building a store per connection (the system bundle parsed
// again each time) would hold up each TLS set-up on the one network thread.
std::shared_ptr<X509_STORE> buildStore(const QByteArray &pem)
{
    std::shared_ptr<X509_STORE> store(X509_STORE_new(), X509_STORE_free);
    if (!store || X509_STORE_set_default_paths(store.get()) != 1)
        return nullptr;
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    while (X509 *cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store.get(), cert);
        X509_free(cert);
    }
    BIO_free(bio);
    return store;
}

// The store is built at the first TLS set-up, on the network thread: reading
// the system bundle takes long enough to hold up the program's start.
struct Authorities {
    explicit Authorities(QByteArray pem)
        : pem(std::move(pem))
    {
    }
    X509_STORE *store()
    {
        std::call_once(once, [this] {
            built = buildStore(pem);
            // A store that cannot be built trusts nothing, rather than less than asked.
            if (!built)
                built = std::shared_ptr<X509_STORE>(X509_STORE_new(), X509_STORE_free);
        });
        return built.get();
    }

    // One for the whole process while the same authorities are asked for:
    // each engine (the program's requests, the pictures') would otherwise
    // parse the system bundle and hold a store of its own.
    static std::shared_ptr<Authorities> shared(const QByteArray &pem)
    {
        static std::mutex mutex;
        static std::weak_ptr<Authorities> last;
        std::lock_guard lock(mutex);
        std::shared_ptr<Authorities> known = last.lock();
        if (!known || known->pem != pem) {
            known = std::make_shared<Authorities>(pem);
            last = known;
        }
        return known;
    }

    const QByteArray pem;
    std::once_flag once;
    std::shared_ptr<X509_STORE> built;
};

// Hands the shared store to the connection's TLS context.
CURLcode useStore(CURL *, void *sslContext, void *authorities)
{
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX *>(sslContext),
                            static_cast<Authorities *>(authorities)->store());
    return CURLE_OK;
}

// One request from the queue to its delivery; owns everything curl points at.
struct Job {
    HttpRequest request;
    std::shared_ptr<Authorities> authorities; // null: the system's alone, as libcurl loads them
    QObject *context = nullptr;
    std::function<void(const HttpResult &)> done;
    HttpResult result;
    CURL *easy = nullptr;
    curl_slist *headers = nullptr;
    QByteArray range; // CURLOPT_RANGE keeps only a pointer
    char errorText[CURL_ERROR_SIZE] = {};
    bool begunSent = false;
    int headerStatus = 0;
    qint64 lastReportMs = 0;

    // Runs `f` on the context's thread.
    template <typename F>
    void post(F f)
    {
        QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
    }

    static size_t header(char *data, size_t size, size_t count, void *self)
    {
        Job &job = *static_cast<Job *>(self);
        const size_t n = size * count;
        const QByteArray line(data, qsizetype(n));
        // `name` with its colon, in lower case; header names are case-insensitive.
        const auto keep = [&line](QByteArrayView name, QByteArray &into) {
            if (line.size() > name.size() && line.left(name.size()).toLower() == name)
                into = line.mid(name.size()).trimmed();
        };
        keep("date:", job.result.date);
        keep("content-range:", job.result.contentRange);
        keep("location:", job.result.location);
        if (line.startsWith("HTTP/")) {
            // "HTTP/1.1 200 OK": each answer, interim ones included, starts with its status line.
            const QList<QByteArray> parts = line.split(' ');
            job.headerStatus = parts.size() > 1 ? parts.at(1).toInt() : 0;
        }
        const bool endOfHeaders = n <= 2 && (data[0] == '\r' || data[0] == '\n');
        if (endOfHeaders && job.request.begun && !job.begunSent) {
            const long status = job.headerStatus;
            if (status >= 200) { // not an interim 1xx answer
                curl_off_t length = -1;
                curl_easy_getinfo(job.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
                job.begunSent = true;
                job.post([f = job.request.begun, s = int(status), l = qint64(length)] { f(s, l); });
            }
        }
        return n;
    }

    static size_t write(char *data, size_t size, size_t count, void *self)
    {
        Job &job = *static_cast<Job *>(self);
        if (job.result.body.size() + qint64(size * count) > job.request.maxBytes) {
            job.result.tooLarge = true;
            return 0; // ends the transfer with a write error
        }
        job.result.body.append(data, qsizetype(size * count));
        if (job.request.received) {
            const qint64 now = nowMs();
            if (now - job.lastReportMs >= 100) {
                job.lastReportMs = now;
                job.post([f = job.request.received, b = qint64(job.result.body.size())] { f(b); });
            }
        }
        return size * count;
    }

    static int transferInfo(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        const Job &job = *static_cast<Job *>(self);
        return job.request.cancelled && job.request.cancelled->load() ? 1 : 0;
    }

    ~Job()
    {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool prepare()
    {
        easy = curl_easy_init();
        if (!easy)
            return false;
        for (const QByteArray &h : request.headers)
            headers = curl_slist_append(headers, h.constData());
        headers = curl_slist_append(headers, "Expect:"); // no 100-continue round trip

        CURL *c = easy;
        curl_easy_setopt(c, CURLOPT_PRIVATE, this);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(c, CURLOPT_URL, request.url.constData());
        curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, HttpsTransport::kConnectTimeoutS);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, HttpsTransport::kSlowBytesPerS);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, HttpsTransport::kStallTimeoutS);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, request.maxTimeS);
        // A declared length over the limit ends the transfer before its body.
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
        if (request.certificate)
            curl_easy_setopt(c, CURLOPT_CERTINFO, 1L);
        if (request.rangeFrom > 0) {
            range = QByteArray::number(request.rangeFrom) + '-';
            curl_easy_setopt(c, CURLOPT_RANGE, range.constData());
        }
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, write);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, header);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
        if (request.cancelled) {
            curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, transferInfo);
            curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
            curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        }
        if (request.body) {
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body->constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body->size()));
        }
        if (authorities) {
            // libcurl loads no bundle of its own; the shared store replaces it.
            curl_easy_setopt(c, CURLOPT_CAINFO, nullptr);
            curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
            curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, useStore);
            curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, authorities.get());
        }
        return true;
    }

    void complete(CURLcode code)
    {
        readTimes();
        if (code == CURLE_FILESIZE_EXCEEDED)
            result.tooLarge = true;
        if (result.tooLarge) {
            result.error = QStringLiteral("answer larger than %1 bytes").arg(request.maxBytes);
            result.body.clear();
        } else if (code != CURLE_OK) {
            result.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
            if (request.keepPartial && headerStatus >= 200)
                result.status = headerStatus;
            else
                result.body.clear();
        } else {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            result.status = int(status);
            char *contentType = nullptr;
            if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
                result.contentType = contentType;
            if (request.certificate)
                readCertificate();
            if (request.received)
                post([f = request.received, b = qint64(result.body.size())] { f(b); });
        }
    }

    // Both counted from the start of the transfer, in microseconds; the TLS
    // handshake's end is 0 where it was never reached.
    void readTimes()
    {
        curl_off_t connected = 0, secured = 0;
        if (curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected) != CURLE_OK || connected <= 0)
            return;
        result.connectMs = int(connected / 1000);
        if (curl_easy_getinfo(easy, CURLINFO_APPCONNECT_TIME_T, &secured) == CURLE_OK && secured >= connected)
            result.handshakeMs = int((secured - connected) / 1000);
    }

    // The first certificate of the chain is the server's own.
    void readCertificate()
    {
        curl_certinfo *info = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CERTINFO, &info) != CURLE_OK || !info || info->num_of_certs < 1)
            return;
        for (curl_slist *field = info->certinfo[0]; field; field = field->next) {
            const QByteArray line(field->data);
            if (line.startsWith("Subject:"))
                result.certSubject = line.mid(8).trimmed();
            else if (line.startsWith("Expire date:"))
                result.certExpires = line.mid(12).trimmed();
        }
    }

    void deliver()
    {
        QMetaObject::invokeMethod(
            context, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
    }
};

// One network thread with its connections, driven by libcurl's multi interface.
class CurlEngine final : public HttpsEngine {
public:
    CurlEngine()
    {
        // The limit on transfers is kept here rather than by libcurl, whose
        // own queue would hold an urgent request behind stuck downloads.
        multi = curl_multi_init();
        thread = std::thread([this] { run(); });
    }

    ~CurlEngine() override
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void add(const HttpRequest &request, const QByteArray &extraAuthorities, QObject *context,
             std::function<void(const HttpResult &)> done) override
    {
        // One store for as long as the same authorities are asked for.
        if (extraAuthorities.isEmpty())
            authorities.reset();
        else if (!authorities || authorities->pem != extraAuthorities)
            authorities = Authorities::shared(extraAuthorities);
        auto job = std::make_unique<Job>();
        job->request = request;
        job->authorities = authorities;
        job->context = context;
        job->done = std::move(done);
        ++unfinished;
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(job));
        }
        curl_multi_wakeup(multi);
    }

    int pending() const override { return unfinished.load(); }

private:
    void run()
    {
        std::list<std::unique_ptr<Job>> active;
        std::deque<std::unique_ptr<Job>> waiting; // ordinary requests beyond the limit, in order
        long ordinary = 0;                         // ordinary requests in `active`
        const auto start = [&](std::unique_ptr<Job> job) {
            if (!job->prepare() || curl_multi_add_handle(multi, job->easy) != CURLM_OK) {
                job->result.error = QStringLiteral("no HTTP client");
                finish(std::move(job));
                return;
            }
            if (!job->request.urgent)
                ++ordinary;
            active.push_back(std::move(job));
        };
        for (;;) {
            std::deque<std::unique_ptr<Job>> incoming;
            {
                std::lock_guard lock(mutex);
                if (stopping)
                    break;
                incoming.swap(queue);
            }
            for (auto &job : incoming) {
                if (job->request.urgent)
                    start(std::move(job));
                else
                    waiting.push_back(std::move(job));
            }
            while (!waiting.empty() && ordinary < HttpsTransport::kMaxTransfers) {
                start(std::move(waiting.front()));
                waiting.pop_front();
            }

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                Job *done = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
                const CURLcode code = message->data.result;
                curl_multi_remove_handle(multi, message->easy_handle);
                for (auto it = active.begin(); it != active.end(); ++it) {
                    if (it->get() == done) {
                        if (!done->request.urgent)
                            --ordinary;
                        done->complete(code);
                        finish(std::move(*it));
                        active.erase(it);
                        break;
                    }
                }
            }
            // A slot freed above is taken at once, not after the next wake-up.
            if (!waiting.empty() && ordinary < HttpsTransport::kMaxTransfers)
                continue;
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Stopping: whatever is still running or waiting is dropped without an answer.
        for (auto &job : active) {
            curl_multi_remove_handle(multi, job->easy);
            --unfinished;
        }
        unfinished -= int(waiting.size());
        std::lock_guard lock(mutex);
        unfinished -= int(queue.size());
        queue.clear();
    }

    void finish(std::unique_ptr<Job> job)
    {
        job->deliver();
        --unfinished;
    }
    CURLM *multi = nullptr;
    std::thread thread;
    std::mutex mutex;
    std::deque<std::unique_ptr<Job>> queue; // guarded by mutex
    bool stopping = false;                  // guarded by mutex
    std::atomic<int> unfinished{0};
    std::shared_ptr<Authorities> authorities; // the last asked for; add() runs on one thread at a time
};
} // namespace

extern "C" Q_DECL_EXPORT HttpsEngine *zevanta_https_engine()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        return nullptr;
    return new CurlEngine;
}
