#include "core/imagenetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {
class TrustingManager : public QNetworkAccessManager {
public:
    TrustingManager(const QSslConfiguration &ssl, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_ssl(ssl)
    {
        setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        // Pictures come over HTTPS only (local and bundled ones never reach
        // this); any other address fails as one with an unknown scheme.
        if (original.url().scheme() != u"https")
            return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl()), data);
        QNetworkRequest request(original);
        request.setSslConfiguration(m_ssl);
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QSslConfiguration m_ssl;
};
} // namespace

ImageNetwork::ImageNetwork(const QByteArray &extraAuthoritiesPem)
    : m_pem(extraAuthoritiesPem)
{
}

QNetworkAccessManager *ImageNetwork::create(QObject *parent)
{
    // Called on the engine's loader threads: everything is built anew here.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromData(m_pem, QSsl::Pem));
    return new TrustingManager(ssl, parent);
}
