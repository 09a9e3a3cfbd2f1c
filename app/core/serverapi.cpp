#include "core/serverapi.h"

#include "core/feedback.h"
#include "core/link.h"
#include "core/session.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonParseError>
#include <QPointer>
#include <QStringDecoder>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <exception>

namespace {
std::atomic<int> liveCallCount{0};
}

// One request from send() until its answer or failure has been handled.
struct ServerApi::Call {
    Call() { ++liveCallCount; }
    ~Call() { --liveCallCount; }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

    quint64 id = 0;
    QString path; // for debug lines: the address without the server part
    QPointer<QObject> receiver;
    bool hasReceiver = false;
    Handler handler;
    ApiOptions options;
    QTimer timer;
    QElapsedTimer waited;   // since the request went out
    bool extended = false;  // the limit was given again once after a stop
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    bool waitEnded = false; // the time limit passed or the answer was handled
    bool countedUrgent = false;
    bool receiving = false; // a file's answer has begun
    QString token;          // the session the request was sent in

    bool receiverGone() const { return hasReceiver && !receiver; }
};

namespace {

QString pathOf(const QString &address)
{
    const QUrl url(address);
    QString path = url.isValid() ? url.path() : address;
    // A save's last segment is the answer chosen: never in a log.
    if (path.contains(u"/api/ujian/jawab/"))
        path = path.left(path.lastIndexOf(u'/')) + QStringLiteral("/…");
    return path;
}

// The charset parameter of a content type, lower-case; "" when none.
QByteArray charsetOf(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts.at(i).trimmed();
        const qsizetype eq = p.indexOf('=');
        if (eq > 0 && p.left(eq).trimmed().toLower() == "charset") {
            QByteArray value = p.mid(eq + 1).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value.toLower();
        }
    }
    return {};
}

} // namespace

ServerApi &ServerApi::instance()
{
    static ServerApi *api = new ServerApi;
    return *api;
}

ServerApi::ServerApi()
{
    // In-flight requests must not keep the process (or its network thread)
    // alive past the end of the event loop.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ServerApi::stop);
    // Programs that never run the event loop to its end (tests) still stop
    // the network thread before the libraries it uses are torn down.
    qAddPostRoutine([] { ServerApi::instance().stop(); });
}

ServerApi::~ServerApi()
{
    stop();
}

int ServerApi::liveCalls()
{
    return liveCallCount.load();
}

void ServerApi::stop()
{
    m_transport.stop();
    const bool had = !m_calls.empty() || !m_downloads.empty();
    m_calls.clear();
    m_downloads.clear();
    urgentWaiting(-m_urgentWaiting);
    if (had)
        emit settled();
}

QByteArray ServerApi::formBody(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

std::optional<QString> ServerApi::decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = charsetOf(contentType);
    QStringDecoder decoder(charset.isEmpty() ? "ISO-8859-1" : charset.constData(),
                           QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Latin1);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QList<QByteArray> ServerApi::commonHeaders(bool authorized, bool withForm, const QByteArray &berkas)
{
    QList<QByteArray> headers{"accept: " + (berkas.isEmpty() ? QByteArray("application/json") : berkas)};
    if (authorized) {
        // A token with a line break or any other control character would end
        // the header or add one: it is left out, and the server's 401 then
        // ends the session as for any token it refuses.
        const QByteArray token = Link::instance().token().toUtf8();
        const bool clean = std::none_of(token.cbegin(), token.cend(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        });
        if (clean)
            headers << "authorization: Bearer " + token;
        else
            qCDebug(lcApi) << "ServerApi: token with a control character, not sent";
    }
    if (withForm)
        headers << "content-type: application/x-www-form-urlencoded; charset=utf-8";
    else if (!berkas.isEmpty())
        headers << "content-type: " + berkas;
    // The connection is not kept for another request.
    headers << "connection: close";
    return headers;
}

void ServerApi::get(const QString &address, QObject *receiver, Handler handler, ApiOptions options)
{
    send(address, std::nullopt, receiver, std::move(handler), std::move(options));
}

void ServerApi::post(const QString &address, const FormFields &fields, QObject *receiver, Handler handler,
                     ApiOptions options)
{
    send(address, fields, receiver, std::move(handler), std::move(options));
}

void ServerApi::send(const QString &address, const std::optional<FormFields> &fields, QObject *receiver,
                     Handler handler, ApiOptions options)
{
    const quint64 id = m_nextId++;
    auto owned = std::make_unique<Call>();
    Call &call = *owned;
    call.id = id;
    call.path = pathOf(address);
    call.receiver = receiver;
    call.hasReceiver = receiver != nullptr;
    call.handler = std::move(handler);
    call.options = std::move(options);
    call.token = Link::instance().token();
    m_calls.emplace(id, std::move(owned));
    countUrgent(call, true);

    if (call.options.overlay)
        Feedback::get().showBusy();

    const QUrl url(address);
    if (!url.isValid() || url.scheme() != u"https") {
        QTimer::singleShot(0, this, [this, id] {
            HttpResult refused;
            refused.error = QStringLiteral("not an HTTPS address");
            finished(id, refused);
        });
        return;
    }

    HttpRequest request;
    request.url = address.toUtf8(); // sent exactly as formed
    request.headers = commonHeaders(call.options.authorized, fields.has_value(), call.options.berkas);
    if (fields)
        request.body = formBody(*fields);
    request.urgent = call.options.urgent;
    const bool file = !call.options.berkas.isEmpty();
    request.maxBytes = call.options.maxBytes > 0 ? call.options.maxBytes : file ? kMaxFileBytes : kMaxAnswerBytes;
    // A file's transfer ends with its wait; anything else may still be handled late.
    request.maxTimeS = file ? limitOf(call) / 1000 + 5 : kMaxRequestS;
    if (!call.options.berkas.isEmpty()) {
        request.cancelled = call.cancelled;
        if (receiver)
            connect(receiver, &QObject::destroyed, this, [cancelled = call.cancelled] { cancelled->store(true); });
    }
    if (file) {
        // The declared length comes with the headers; the counts follow.
        auto length = std::make_shared<qint64>(-1);
        const QPointer<QObject> target = receiver;
        const bool hasReceiver = receiver != nullptr;
        const auto report = call.options.kemajuan;
        const auto begun = [this, id] {
            if (const auto it = m_calls.find(id); it != m_calls.end())
                it->second->receiving = true;
        };
        request.begun = [length, target, hasReceiver, report, begun](int, qint64 declared) {
            begun();
            *length = declared;
            if (report && (!hasReceiver || target))
                report(0, declared);
        };
        request.received = [length, target, hasReceiver, report](qint64 bytes) {
            if (report && (!hasReceiver || target))
                report(bytes, *length);
        };
    }
    m_transport.send(request, this, [this, id](const HttpResult &result) {
        noteTimes(result);
        finished(id, result);
    });

    // The connection captures only the id: the call owns its timer, and the
    // timer must not keep the call alive.
    call.timer.setSingleShot(true);
    connect(&call.timer, &QTimer::timeout, this, [this, id] { timedOut(id); });
    call.waited.start();
    call.timer.start(limitOf(call));
}

int ServerApi::limitOf(const Call &call) const
{
    return call.options.timeLimitMs > 0 ? call.options.timeLimitMs : m_timeLimitMs;
}

void ServerApi::timedOut(quint64 id)
{
    const auto it = m_calls.find(id);
    if (it == m_calls.end() || it->second->waitEnded)
        return;
    Call &call = *it->second;
    // A limit that ran out while the program was stopped (a suspended
    // laptop, a frozen session) was not waited: the answer may be on its way
    // in already. It is waited for again, once, as long as the stop took (at
    // most the limit), before it counts as missing.
    const qint64 overdue = call.waited.elapsed() - limitOf(call);
    if (!call.extended && overdue > kStopMs) {
        call.extended = true;
        qCInfo(lcApi).noquote() << "ServerApi: the wait for" << call.path << "ran out during a stop of" << overdue
                                << "ms; waiting again";
        call.timer.start(int(std::min<qint64>(overdue, limitOf(call))));
        return;
    }
    // A request goes on and its answer is still handled when it comes; a
    // file transfer ends here.
    if (!call.options.berkas.isEmpty())
        call.cancelled->store(true);
    fail(call, QStringLiteral("no answer within %1 ms").arg(limitOf(call)));
    if (call.receiving)
        cutOff(call);
    done(call);
}

void ServerApi::noteTimes(const HttpResult &result)
{
    if (result.handshakeMs >= 0)
        emit requestTimed(result.connectMs, result.handshakeMs);
}

void ServerApi::finished(quint64 id, const HttpResult &result)
{
    const auto it = m_calls.find(id);
    if (it == m_calls.end())
        return;
    Call &call = *it->second;
    call.timer.stop();
    const bool late = call.waitEnded;

    const auto failNow = [&](const QString &why) {
        if (late) {
            qCDebug(lcApi) << "ServerApi: late answer unusable:" << call.path << why;
        } else {
            fail(call, why);
            if (result.tooLarge && !call.options.berkas.isEmpty())
                cutOff(call);
            done(call);
        }
        forget(id);
    };

    if (!result.error.isEmpty())
        return failNow(result.error);
    if (late && !call.options.berkas.isEmpty()) {
        qCDebug(lcApi) << "ServerApi: file arrived after its wait ended, dropped:" << call.path;
        return forget(id);
    }
    ApiReply answer;
    answer.status = result.status;
    answer.body = result.body;
    qCDebug(lcApi).noquote() << "ServerApi:" << answer.status << call.path;

    const bool signedOut = answer.status == 401 && call.options.authorized && call.options.signOutOn401;
    if (signedOut) {
        // Only the session the request was sent in ends, and once: a 401 for
        // a session already ended (several answers together, or a sign-in
        // since) signs nobody out again.
        const Link &link = Link::instance();
        if (call.token == link.token() && (link.isLogin() || call.options.signOutWhenSignedOut))
            Session::instance().noUser();
        if (!call.options.readAfter401) {
            if (!late)
                done(call);
            return forget(id);
        }
    }

    // A body that cannot be read: a failure, or, where the caller asks for
    // it, an answer kept out quietly.
    const auto unreadable = [&](const QString &why) {
        if (!call.options.quietOnUnreadable)
            return failNow(why);
        qCDebug(lcApi).noquote() << "ServerApi: answer kept out:" << call.path << why << "- begins with"
                                 << answer.body.left(80);
        if (!late)
            done(call);
        forget(id);
    };
    // After a sign-out the answer is handed over whatever its body: the
    // sign-out is the whole reaction, never a connection failure on top.
    const bool fileAnswer = !call.options.berkas.isEmpty() && answer.status >= 200 && answer.status <= 299;
    const auto text = fileAnswer ? std::optional<QString>(QString()) : decodeBody(answer.body, result.contentType);
    if (!text && !signedOut)
        return unreadable(QStringLiteral("body not valid in its charset"));
    answer.text = text.value_or(QString());

    if (!fileAnswer) {
        QJsonParseError error;
        answer.json = QJsonDocument::fromJson(answer.text.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            if (!signedOut)
                return unreadable(QStringLiteral("body is not JSON: ") + error.errorString());
            answer.json = QJsonDocument();
        }
    }

    if (call.receiverGone()) {
        qCDebug(lcApi).noquote() << "ServerApi: receiver gone, answer dropped:" << call.path;
        if (!late)
            done(call);
        return forget(id);
    }

    bool usable = false;
    try {
        usable = call.handler ? call.handler(answer) : true;
    } catch (const std::exception &e) {
        qCDebug(lcApi) << "ServerApi: handler error:" << e.what();
    }
    if (!usable)
        return failNow(QStringLiteral("answer could not be used"));
    if (!late)
        done(call);
    forget(id);
}

void ServerApi::fail(Call &call, const QString &why)
{
    qCInfo(lcApi).noquote() << "request failed:" << call.path << "-" << why;
    if (call.options.failureDialog)
        Feedback::get().noInternet({});
    if (call.options.onFailure && !call.receiverGone())
        call.options.onFailure();
}

void ServerApi::cutOff(Call &call)
{
    if (call.options.onCutOff && !call.receiverGone())
        call.options.onCutOff();
}

void ServerApi::countUrgent(Call &call, bool waiting)
{
    if (!call.options.urgent || call.countedUrgent == waiting)
        return;
    call.countedUrgent = waiting;
    urgentWaiting(waiting ? 1 : -1);
}

void ServerApi::urgentWaiting(int delta)
{
    const bool before = m_urgentWaiting > 0;
    m_urgentWaiting = std::max(0, m_urgentWaiting + delta);
    if (before != (m_urgentWaiting > 0))
        emit examWaitingChanged(m_urgentWaiting > 0);
}

void ServerApi::done(Call &call)
{
    call.waitEnded = true;
    countUrgent(call, false);
    if (call.options.overlay)
        Feedback::get().hideBusy();
}

void ServerApi::forget(quint64 id)
{
    if (const auto it = m_calls.find(id); it != m_calls.end())
        countUrgent(*it->second, false);
    m_calls.erase(id);
    if (m_calls.empty() && m_downloads.empty())
        emit settled();
}

struct ServerApi::Download : Unduhan {
    ServerApi *api = nullptr;
    quint64 id = 0;
    QString path; // for debug lines, the secret masked
    QByteArray address;
    qint64 maxBytes = 0;
    QPointer<QObject> receiver;
    bool hasReceiver = false;
    UnduhanHandlers handlers;
    bool exam = false; // counted in examWaiting() until it ends
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    QTimer beginTimer;
    bool hasBegun = false;
    bool ended = false;
    qint64 length = -1; // as the first answer declared it
    // What earlier transfers of a resumed download brought, and what the
    // one on its way asked for (0: the whole body).
    QByteArray kept;
    qint64 asked = 0;
    int fruitless = 0; // resumes in a row that brought nothing new
    QTimer resumeTimer;

    bool begun() const override { return hasBegun; }
    void batal() override
    {
        if (ended)
            return;
        qCDebug(lcApi).noquote() << "ServerApi: download cancelled:" << path;
        end();
    }
    // Nothing is reported after this; the transfer is told to stop.
    void end()
    {
        ended = true;
        cancelled->store(true);
        beginTimer.stop();
        resumeTimer.stop();
        api->downloadEnded(id);
    }
    bool live() const { return !ended && (!hasReceiver || receiver); }
    // A partial answer ("bytes N-M/L") that goes on exactly where `kept` ends.
    bool continues(const HttpResult &r) const
    {
        if (r.status != 206)
            return false;
        const QByteArray range = r.contentRange.trimmed();
        if (!range.startsWith("bytes "))
            return false;
        const qsizetype dash = range.indexOf('-'), slash = range.indexOf('/');
        if (dash < 0 || slash < dash)
            return false;
        bool startOk = false, totalOk = false;
        const qint64 start = range.mid(6, dash - 6).toLongLong(&startOk);
        const qint64 total = range.mid(slash + 1).toLongLong(&totalOk);
        return startOk && totalOk && start == asked && total == length;
    }
};

std::shared_ptr<Unduhan> ServerApi::unduh(const QString &address, QObject *receiver, UnduhanHandlers handlers,
                                          int beginLimitMs, const QString &secret, qint64 maxBytes, bool exam)
{
    const quint64 id = m_nextId++;
    auto d = std::make_shared<Download>();
    d->api = this;
    d->id = id;
    d->path = pathOf(address);
    if (!secret.isEmpty())
        d->path.replace(secret, QStringLiteral("…"));
    d->address = address.toUtf8();
    d->maxBytes = maxBytes;
    d->receiver = receiver;
    d->hasReceiver = receiver != nullptr;
    d->handlers = std::move(handlers);
    d->exam = exam;
    m_downloads.emplace(id, d);
    if (exam)
        urgentWaiting(1);
    std::weak_ptr<Download> weak = d;

    const QUrl url(address);
    if (!url.isValid() || url.scheme() != u"https") {
        QTimer::singleShot(0, this, [weak] { downloadFailed(weak, false, QStringLiteral("not an HTTPS address")); });
        return d;
    }
    d->beginTimer.setSingleShot(true);
    connect(&d->beginTimer, &QTimer::timeout, this, [weak, beginLimitMs] {
        downloadFailed(weak, false, QStringLiteral("no answer within %1 ms").arg(beginLimitMs));
    });
    d->beginTimer.start(beginLimitMs);
    d->resumeTimer.setSingleShot(true);
    connect(&d->resumeTimer, &QTimer::timeout, this, [this, weak] {
        if (const auto d = weak.lock(); d && !d->ended)
            sendDownload(d);
    });
    sendDownload(d);
    return d;
}

void ServerApi::downloadFailed(const std::weak_ptr<Download> &weak, bool begun, const QString &why)
{
    const auto d = weak.lock();
    if (!d || d->ended)
        return;
    qCDebug(lcApi).noquote() << "ServerApi: download failed:" << d->path << "-" << why;
    const bool live = d->live();
    d->end();
    if (live && d->handlers.gagal)
        d->handlers.gagal(begun, why);
}

void ServerApi::sendDownload(const std::shared_ptr<Download> &d)
{
    std::weak_ptr<Download> weak = d;
    d->asked = d->kept.size();
    HttpRequest request;
    request.url = d->address;
    request.cancelled = d->cancelled;
    request.maxBytes = d->maxBytes - d->asked;
    request.maxTimeS = kMaxDownloadS;
    request.rangeFrom = d->asked;
    request.keepPartial = true;
    request.begun = [weak](int status, qint64 length) {
        const auto d = weak.lock();
        if (!d || d->ended)
            return;
        if (status < 200 || status > 299)
            return downloadFailed(weak, true, QStringLiteral("status %1").arg(status));
        if (d->hasBegun) {
            // A resumed download: a server that ignores the range sends it whole.
            if (status != 206)
                d->kept.clear(), d->asked = 0;
            return;
        }
        d->hasBegun = true;
        d->length = length;
        d->beginTimer.stop();
        if (d->live() && d->handlers.mulai)
            d->handlers.mulai(length);
    };
    request.received = [weak](qint64 bytes) {
        const auto d = weak.lock();
        if (d && d->hasBegun && d->live() && d->handlers.diterima)
            d->handlers.diterima(d->asked + bytes);
    };
    m_transport.send(request, this, [this, weak](const HttpResult &result) {
        noteTimes(result);
        const auto d = weak.lock();
        if (!d || d->ended)
            return;
        const bool resumed = d->asked > 0;
        // What this transfer brought, where it fits after what was kept.
        const bool fits = resumed ? d->continues(result) : result.status == 200 || result.status == 0;
        if (!result.error.isEmpty()) {
            // Broken mid-body on a line that may come back: go on from the
            // last byte, where the server sends ranges; give up after three
            // tries in a row that bring nothing.
            const bool canResume = d->hasBegun && d->length > 0 && !result.tooLarge
                                   && (result.body.isEmpty() || fits);
            if (canResume && fits && !result.body.isEmpty()) {
                d->kept.append(result.body);
                d->fruitless = 0;
            } else if (canResume) {
                ++d->fruitless;
            }
            if (canResume && d->kept.size() == d->length) // whole, only the close was lost
                return downloadDone(d, d->kept);
            if (canResume && d->fruitless < 3) {
                qCInfo(lcApi).noquote() << "ServerApi: download broken at" << d->kept.size() << "of" << d->length
                                        << "bytes, resumed:" << d->path << "-" << result.error;
                d->resumeTimer.start(d->fruitless == 0 ? 0 : 500);
                return;
            }
            return downloadFailed(weak, d->hasBegun, result.error);
        }
        if (result.status < 200 || result.status > 299)
            return downloadFailed(weak, true, QStringLiteral("status %1").arg(result.status));
        QByteArray body = result.body;
        if (resumed) {
            if (!fits)
                return downloadFailed(weak, true, QStringLiteral("a resumed answer that does not fit"));
            body = d->kept + body;
        }
        qCDebug(lcApi).noquote() << "ServerApi:" << result.status << d->path << body.size() << "bytes";
        downloadDone(d, body);
    });
}

void ServerApi::downloadDone(const std::shared_ptr<Download> &d, const QByteArray &body)
{
    const bool live = d->live();
    d->end();
    if (live && d->handlers.selesai)
        d->handlers.selesai(body);
}

void ServerApi::downloadEnded(quint64 id)
{
    // Deferred: the download may be ending from inside one of its own callbacks.
    QTimer::singleShot(0, this, [this, id] {
        if (const auto it = m_downloads.find(id); it != m_downloads.end() && it->second->exam)
            urgentWaiting(-1);
        m_downloads.erase(id);
        if (m_calls.empty() && m_downloads.empty())
            emit settled();
    });
}
