#pragma once
// Runs the stand-in back end for a test, on a free loopback port with a
// scratch database, and gives access to its fault switch and request log.

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

class DemoServer {
public:
    // certName "demo" is trusted by caFile(); "other" is not.
    // `extraArgs` go to the stand-in as they are; `db` keeps the database at
    // that path (a scratch file otherwise).
    explicit DemoServer(const QString &certName = QStringLiteral("demo"), const QStringList &extraArgs = {},
                        const QString &db = {});
    ~DemoServer();

    bool isRunning() const { return m_running; }
    QString baseUrl() const; // ends with "/"
    static QString caFile();
    static QByteArray caPem();

    // See the stand-in's fault modes; fields such as ms, status, body, content_type, times.
    bool setFault(const QString &route, const QString &mode, const QMap<QString, QString> &fields = {});
    bool clearFaults();
    // Every request the server has seen, oldest first.
    QList<QJsonObject> requests() const;
    // Points the application at this server and trusts its certificate.
    void connectApp() const;
    // The same, and signs a seeded candidate in.
    void signInApp();
    // How many requests had exactly this target (path and query as sent).
    int countRequests(const QString &target) const;
    // The body of an authorised GET, as the stand-in answers it; nullopt on failure.
    std::optional<QByteArray> get(const QString &path, const QString &token) const
    {
        return fetch(path, std::nullopt, token);
    }
    // A fresh token for a seeded candidate.
    QString login(const QString &email = QStringLiteral("budi.santoso@contoh.id"),
                  const QString &password = QStringLiteral("rahasia123"));

private:
    // GET, or POST of a form; nullopt on any failure.
    std::optional<QByteArray> fetch(const QString &path, const std::optional<QMap<QString, QString>> &form,
                                    const QString &token = {}) const;

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    bool m_running = false;
    QString m_key;
};
