#pragma once
// Network access for pictures that screens show (Image sources, pictures in
// HTML blocks): it trusts the same extra certificate authorities as the
// request layer, fetches nothing but HTTPS addresses and follows no
// redirect to a plain-HTTP one.

#include "appexport.h"

#include <QByteArray>
#include <QQmlNetworkAccessManagerFactory>

class APP_EXPORT ImageNetwork : public QQmlNetworkAccessManagerFactory {
public:
    explicit ImageNetwork(const QByteArray &extraAuthoritiesPem);
    QNetworkAccessManager *create(QObject *parent) override;

private:
    QByteArray m_pem;
};
