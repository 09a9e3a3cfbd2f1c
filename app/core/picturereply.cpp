/*
 * Wraps one transport request as a network reply that gets its whole body at once. The constructor
 * sends the request, and the answer is queued back to the reply's own thread. There arrived()
 * sorts it into error, redirect or body, and end() finishes the reply. Reads are served from
 * m_body, which stays empty until a usable answer comes.
 */
#include "core/picturereply.h"

#include <QMetaObject>

#include <mutex>

// The transport answers on the inbox's thread; the reply may be gone by then,
// or going on its own thread. The answer is passed on only while it lives.
struct PictureReply::Handoff {
    std::mutex mutex;
    PictureReply *reply; // guarded by mutex; null once the reply is being destroyed
};

PictureReply::PictureReply(const QNetworkRequest &request, HttpsTransport &transport, QObject *inbox,
                           QObject *parent)
    : QNetworkReply(parent)
    , m_handoff(std::make_shared<Handoff>())
    , m_cancelled(std::make_shared<std::atomic<bool>>(false))
{
    m_handoff->reply = this;
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    HttpRequest get;
    get.url = request.url().toEncoded();
    get.maxBytes = kMaxBytes;
    get.maxTimeS = kMaxTimeS;
    get.cancelled = m_cancelled;
    // The callback shares ownership of the handoff, so the mutex it locks still exists after the
    // reply is destroyed.
    transport.send(get, inbox, [handoff = m_handoff](const HttpResult &result) {
        std::lock_guard lock(handoff->mutex);
        if (PictureReply *reply = handoff->reply)
            QMetaObject::invokeMethod(reply, [reply, result] { reply->arrived(result); }, Qt::QueuedConnection);
    });
}

PictureReply::~PictureReply()
{
    // Set before taking the lock, so the transfer is told to stop even if the lock has to be
    // waited for.
    m_cancelled->store(true);
    // Waits for an answer being handed over right now; events already posted
    // to this object are dropped with it.
    std::lock_guard lock(m_handoff->mutex);
    m_handoff->reply = nullptr;
}

void PictureReply::abort()
{
    if (isFinished())
        return;
    m_cancelled->store(true);
    fail(OperationCanceledError, tr("Operation canceled"));
}

void PictureReply::close()
{
    // Closing before the answer is in counts as a cancel, with its error and finished(); on a
    // finished reply abort() returns at once.
    abort();
    QNetworkReply::close();
}

qint64 PictureReply::bytesAvailable() const
{
    return m_body.size() - m_read + QNetworkReply::bytesAvailable();
}

qint64 PictureReply::readData(char *data, qint64 maxSize)
{
    // 0 means more may still come, -1 means the end. With a 10-byte body and m_read at 8, a read
    // of 4 gives 2 bytes, and the next gives -1 once finished.
    if (m_read >= m_body.size())
        return isFinished() ? -1 : 0;
    const qint64 n = qMin(maxSize, m_body.size() - m_read);
    memcpy(data, m_body.constData() + m_read, size_t(n));
    m_read += n;
    return n;
}

void PictureReply::arrived(const HttpResult &result)
{
    // An answer already queued when abort() ran still gets here; it must not finish the reply
    // twice.
    if (isFinished())
        return;
    if (!result.error.isEmpty()) {
        fail(result.tooLarge ? UnknownContentError : UnknownNetworkError, result.error);
        return;
    }
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, result.status);
    if (!result.contentType.isEmpty())
        setHeader(QNetworkRequest::ContentTypeHeader, QString::fromLatin1(result.contentType));
    // A 3xx without a location, such as 304, falls through and is delivered as an ordinary body.
    if (result.status >= 300 && result.status < 400 && !result.location.isEmpty()) {
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(result.location));
        end();
        return;
    }
    if (result.status >= 400) {
        const NetworkError code = result.status == 403 ? ContentAccessDenied
                                  : result.status == 404 ? ContentNotFoundError
                                  : result.status == 410 ? ContentGoneError
                                  : result.status >= 500 ? UnknownServerError
                                                         : UnknownContentError;
        fail(code, tr("The server answered %1").arg(result.status));
        return;
    }
    // Stored before the signals, because directly connected slots may read during readyRead().
    m_body = result.body;
    setHeader(QNetworkRequest::ContentLengthHeader, qint64(m_body.size()));
    emit metaDataChanged();
    emit downloadProgress(m_body.size(), m_body.size());
    emit readyRead();
    end();
}

void PictureReply::fail(NetworkError code, const QString &why)
{
    setError(code, why);
    emit errorOccurred(code);
    end();
}

void PictureReply::end()
{
    setFinished(true);
    emit finished();
}
