#include "demoserver.h"

#include "core/link.h"
#include "core/serverapi.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <csignal>
#include <sys/prctl.h>

namespace {
int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

QString DemoServer::caFile()
{
    return QStringLiteral(TEST_CERTS_DIR "/demo-ca.pem");
}

QByteArray DemoServer::caPem()
{
    QFile file(caFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

DemoServer::DemoServer(const QString &certName, const QStringList &extraArgs, const QString &db)
    : m_key(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    const QString certs = QStringLiteral(TEST_CERTS_DIR "/") + certName;
    for (int attempt = 0; attempt < 3 && !m_running; ++attempt) {
        m_port = freePort();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // A test that crashes must not leave its server running.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(QStringLiteral(DEMO_SERVER_BIN),
                        QStringList{"--port", QString::number(m_port), "--cert", certs + "-server.pem", "--key",
                         certs + "-server.key", "--db", db.isEmpty() ? m_dir.filePath("demo.db") : db, "--log",
                         m_dir.filePath("requests.jsonl"), "--fault-key", m_key, "--public",
                         QStringLiteral(DEMO_PUBLIC_DIR)} + extraArgs);
        if (!m_process.waitForStarted(5000))
            continue;
        while (m_process.state() == QProcess::Running && !m_process.canReadLine())
            m_process.waitForReadyRead(5000);
        m_running = m_process.readLine().contains("listening");
        if (!m_running) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

DemoServer::~DemoServer()
{
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished();
}

QString DemoServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_port);
}

std::optional<QByteArray> DemoServer::fetch(const QString &path, const std::optional<QMap<QString, QString>> &form,
                                            const QString &token) const
{
    // Its own network access, so test set-up never goes through the code under test.
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(baseUrl() + path));
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromPath(caFile()));
    request.setSslConfiguration(ssl);
    request.setRawHeader("X-Fault-Key", m_key.toUtf8());
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply *reply = nullptr;
    if (form) {
        QUrlQuery query;
        for (auto it = form->begin(); it != form->end(); ++it)
            query.addQueryItem(it.key(), QString::fromUtf8(QUrl::toPercentEncoding(it.value())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        reply = network.post(request, query.query(QUrl::FullyEncoded).toUtf8());
    } else {
        reply = network.get(request);
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    std::optional<QByteArray> answer;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

bool DemoServer::setFault(const QString &route, const QString &mode, const QMap<QString, QString> &fields)
{
    QMap<QString, QString> all = fields;
    all.insert(QStringLiteral("route"), route);
    all.insert(QStringLiteral("mode"), mode);
    return fetch(QStringLiteral("__fault"), all).has_value();
}

bool DemoServer::clearFaults()
{
    return fetch(QStringLiteral("__fault/clear"), QMap<QString, QString>{}).has_value();
}

QList<QJsonObject> DemoServer::requests() const
{
    const QByteArray text = fetch(QStringLiteral("__log"), std::nullopt).value_or(QByteArray());
    QList<QJsonObject> list;
    for (const QByteArray &line : text.split('\n')) {
        if (!line.trimmed().isEmpty())
            list << QJsonDocument::fromJson(line).object();
    }
    return list;
}

QString DemoServer::login(const QString &email, const QString &password)
{
    const auto answer = fetch(QStringLiteral("api/auth/login"), QMap<QString, QString>{{"email", email}, {"password", password}});
    return answer ? QJsonDocument::fromJson(*answer)["meta"]["token"].toString() : QString();
}

int DemoServer::countRequests(const QString &target) const
{
    int n = 0;
    for (const QJsonObject &r : requests())
        n += r.value(QStringLiteral("target")).toString() == target;
    return n;
}

void DemoServer::connectApp() const
{
    Link::instance().setBaseUrl(baseUrl());
    ServerApi::instance().setExtraAuthorities(caPem());
}

void DemoServer::signInApp()
{
    connectApp();
    Link::instance().setToken(login());
    Link::instance().setIsLogin(true);
}
