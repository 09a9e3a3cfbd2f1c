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
