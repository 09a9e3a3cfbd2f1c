#pragma once
// One picture fetched over the request layer, in the form the engine's
// picture loader reads: a network reply that is finished once the whole
// answer is in. A redirect is reported, not followed: the loader asks its
// manager again, which decides whether the new address may be fetched.

#include "core/httpstransport.h"

#include <QNetworkReply>

#include <atomic>
#include <memory>

class PictureReply : public QNetworkReply {
    Q_OBJECT
public:
    // A picture larger than this, or taking longer, fails.
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
    static constexpr long kMaxTimeS = 120;

    // `inbox` receives the transport's answer and must outlive the transport.
    PictureReply(const QNetworkRequest &request, HttpsTransport &transport, QObject *inbox, QObject *parent);
    ~PictureReply() override;

    void abort() override;
    void close() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    struct Handoff;
    void arrived(const HttpResult &result);
    void fail(NetworkError code, const QString &why);
    void end();

    std::shared_ptr<Handoff> m_handoff;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    QByteArray m_body;
    qint64 m_read = 0;
};
