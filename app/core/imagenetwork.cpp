#include "core/imagenetwork.h"

#include "core/picturereply.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {
class PictureManager : public QNetworkAccessManager {
public:
    PictureManager(HttpsTransport &transport, QObject *inbox, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_transport(transport)
        , m_inbox(inbox)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        // Pictures come over HTTPS only (local and bundled ones never reach
        // this); any other address fails as one with an unknown scheme.
        if (op != GetOperation || original.url().scheme() != u"https")
            return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl()), data);
        return new PictureReply(original, m_transport, m_inbox, this);
    }

private:
    HttpsTransport &m_transport;
    QObject *m_inbox;
};
} // namespace

ImageNetwork::ImageNetwork(const QByteArray &extraAuthoritiesPem)
{
    m_transport.setExtraAuthorities(extraAuthoritiesPem);
}

ImageNetwork::~ImageNetwork()
{
    // Nothing is delivered once the transport has stopped, so the inbox,
    // destroyed after it, is never a target of a late answer.
    m_transport.stop();
}

QNetworkAccessManager *ImageNetwork::create(QObject *parent)
{
    // Called on the engine's loader threads; the managers share one transport.
    return new PictureManager(m_transport, &m_inbox, parent);
}
