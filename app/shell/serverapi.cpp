#include "serverapi.h"

#include "busyoverlay.h"
#include "dialogs.h"
#include "link.h"
#include "session.h"

#include <QDebug>
#include <QJsonParseError>

#include <QStringDecoder>
#include <QTimer>
#include <exception>

struct ServerApi::Call {
    QString path; // for debug lines: the address without the server part
    Handler handler;
    ApiOptions options;
    QTimer timer;
    bool waitEnded = false; // the time limit passed or the answer was handled
};

namespace {

QString pathOf(const QString &address)
{
    const QUrl url(address);
    return url.isValid() ? url.path() : address;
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

ServerApi::ServerApi() = default;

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

QList<QByteArray> ServerApi::commonHeaders(bool authorized, bool withForm)
{
    QList<QByteArray> headers{"accept: application/json"};
    if (authorized)
        headers << "authorization: Bearer " + Link::instance().token().toUtf8();
    if (withForm)
        headers << "content-type: application/x-www-form-urlencoded; charset=utf-8";
    // The connection is not kept for another request.
    headers << "connection: close";
    return headers;
}

void ServerApi::get(const QString &address, Handler handler, ApiOptions options)
{
    send(address, std::nullopt, std::move(handler), std::move(options));
}

void ServerApi::post(const QString &address, const FormFields &fields, Handler handler, ApiOptions options)
{
    send(address, fields, std::move(handler), std::move(options));
}

void ServerApi::send(const QString &address, const std::optional<FormFields> &fields, Handler handler,
                     ApiOptions options)
{
    auto call = std::make_shared<Call>();
    call->path = pathOf(address);
    call->handler = std::move(handler);
    call->options = std::move(options);

    if (call->options.overlay)
        BusyOverlay::instance().show();

    const QUrl url(address);
    if (!url.isValid() || url.scheme() != u"https") {
        QTimer::singleShot(0, this, [this, call] { fail(call, QStringLiteral("not an HTTPS address")); done(call); });
        return;
    }

    HttpRequest request;
    request.url = address.toUtf8(); // sent exactly as formed
    request.headers = commonHeaders(call->options.authorized, fields.has_value());
    if (fields)
        request.body = formBody(*fields);
    m_transport.send(request, this, [this, call](const HttpResult &result) { finished(call, result); });

    call->timer.setSingleShot(true);
    connect(&call->timer, &QTimer::timeout, this, [this, call] {
        if (call->waitEnded)
            return;
        // The request goes on: its answer is still handled when it comes.
        fail(call, QStringLiteral("no answer within %1 ms").arg(m_timeLimitMs));
        done(call);
    });
    call->timer.start(m_timeLimitMs);
}

void ServerApi::finished(const std::shared_ptr<Call> &call, const HttpResult &result)
{
    call->timer.stop();
    const bool late = call->waitEnded;

    const auto failNow = [&](const QString &why) {
        if (late) {
            qDebug() << "ServerApi: late answer unusable:" << call->path << why;
            return;
        }
        fail(call, why);
        done(call);
    };

    if (!result.error.isEmpty())
        return failNow(result.error);
    ApiReply answer;
    answer.status = result.status;
    answer.body = result.body;
    qDebug().noquote() << "ServerApi:" << answer.status << call->path;

    if (answer.status == 401 && call->options.authorized) {
        Session::instance().noUser();
        if (!call->options.readAfter401) {
            if (!late)
                done(call);
            return;
        }
    }

    const auto text = decodeBody(answer.body, result.contentType);
    if (!text)
        return failNow(QStringLiteral("body not valid in its charset"));
    answer.text = *text;

    QJsonParseError error;
    answer.json = QJsonDocument::fromJson(answer.text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return failNow(QStringLiteral("body is not JSON: ") + error.errorString());

    bool usable = false;
    try {
        usable = call->handler ? call->handler(answer) : true;
    } catch (const std::exception &e) {
        qDebug() << "ServerApi: handler error:" << e.what();
    }
    if (!usable)
        return failNow(QStringLiteral("answer could not be used"));
    if (!late)
        done(call);
}

void ServerApi::fail(const std::shared_ptr<Call> &call, const QString &why)
{
    qDebug().noquote() << "ServerApi: request failed:" << call->path << "-" << why;
    if (call->options.failureDialog)
        Dialogs::instance().noInternet();
    if (call->options.onFailure)
        call->options.onFailure();
}

void ServerApi::done(const std::shared_ptr<Call> &call)
{
    call->waitEnded = true;
    if (call->options.overlay)
        BusyOverlay::instance().hide();
}
