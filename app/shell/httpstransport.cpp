#include "httpstransport.h"

#include <QMetaObject>

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>

namespace {

size_t collect(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// Adds the extra authorities to the store OpenSSL verifies the server against.
CURLcode addAuthorities(CURL *, void *sslContext, void *pem)
{
    const QByteArray &certs = *static_cast<const QByteArray *>(pem);
    X509_STORE *store = SSL_CTX_get_cert_store(static_cast<SSL_CTX *>(sslContext));
    BIO *bio = BIO_new_mem_buf(certs.constData(), int(certs.size()));
    while (X509 *cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, cert);
        X509_free(cert);
    }
    BIO_free(bio);
    return CURLE_OK;
}

} // namespace

HttpsTransport::HttpsTransport()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
    // Requests that outlive their wait keep their thread; allow plenty.
    m_pool.setMaxThreadCount(64);
}

HttpsTransport::~HttpsTransport()
{
    m_pool.waitForDone();
}

void HttpsTransport::setExtraAuthorities(const QByteArray &pem)
{
    m_extraAuthorities = pem;
}

void HttpsTransport::send(const HttpRequest &request, QObject *context, std::function<void(const HttpResult &)> done)
{
    const QByteArray authorities = m_extraAuthorities;
    m_pool.start([request, authorities, context, done = std::move(done)] {
        const HttpResult result = perform(request, authorities);
        QMetaObject::invokeMethod(context, [done, result] { done(result); }, Qt::QueuedConnection);
    });
}

HttpResult HttpsTransport::perform(const HttpRequest &request, const QByteArray &extraAuthorities)
{
    HttpResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = QStringLiteral("no HTTP client");
        return result;
    }
    curl_slist *headers = nullptr;
    for (const QByteArray &h : request.headers)
        headers = curl_slist_append(headers, h.constData());
    headers = curl_slist_append(headers, "Expect:"); // no 100-continue round trip
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);

    CURL *c = curl.get();
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Only a connection that has carried nothing for two minutes is given up:
    // the caller's own time limit ends its wait, never the request.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 120L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &result.body);
    if (request.body) {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body->constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body->size()));
    }
    if (!extraAuthorities.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, addAuthorities);
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &extraAuthorities);
    }

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        result.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
        result.body.clear();
        return result;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);
    char *contentType = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        result.contentType = contentType;
    return result;
}
