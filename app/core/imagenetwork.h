#pragma once
// Network access for pictures that screens show (Image sources, pictures in
// HTML blocks). Each is fetched over the request layer, which trusts the same
// extra certificate authorities and limits every answer's size and time;
// nothing but HTTPS addresses is fetched, so a redirect to a plain-HTTP one
// fails too.

#include "appexport.h"
#include "core/httpstransport.h"

#include <QByteArray>
#include <QObject>
#include <QQmlNetworkAccessManagerFactory>

class APP_EXPORT ImageNetwork : public QQmlNetworkAccessManagerFactory {
public:
    // Made on the thread whose event loop hands the answers over.
    explicit ImageNetwork(const QByteArray &extraAuthoritiesPem);
    ~ImageNetwork() override;
    QNetworkAccessManager *create(QObject *parent) override;

private:
    QObject m_inbox;
    // Pictures have a network thread of their own: a screen full of them
    // never holds up the program's requests.
    HttpsTransport m_transport;
};
