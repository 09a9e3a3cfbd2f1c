#pragma once
// One client per account: the first start takes a unique name on the
// session bus (where there is none, the push socket of the running client
// answers instead); a later start asks the running client to bring its
// window forward, and ends before it has touched any file.

#include <QObject>
#include <QString>
#include <functional>

class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "id.zeva.zevanta.Instance")

public:
    static constexpr const char *kServiceName = "id.zeva.zevanta";
    static constexpr const char *kObjectPath = "/id/zeva/zevanta";

    // `activate` brings the window forward; it runs on the application's
    // thread when a later start asks for it.
    explicit SingleInstance(std::function<void()> activate, QObject *parent = nullptr);

    // True when this process is the client to run: it now owns the name.
    // False when another client runs: it has been asked to come forward.
    bool claim();

public slots:
    // Called over the session bus by a later start.
    Q_SCRIPTABLE void Activate();

private:
    std::function<void()> m_activate;
};
