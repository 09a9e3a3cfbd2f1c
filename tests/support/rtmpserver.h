#pragma once
// The test RTMP server (scripts/rtmp-server: nginx with its RTMP module) on
// free loopback ports, publishing allowed when the stand-in on `publishPort`
// accepts the key; and a free loopback port for anything else.

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTest>

inline int freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

class RtmpServer {
public:
    // `dir` holds its configuration, logs and recordings.
    bool start(const QString &dir, int publishPort)
    {
        m_dir = dir;
        m_port = freePort();
        m_control = freePort();
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral(SCRIPTS_DIR "/rtmp-server"),
                        {dir, QString::number(m_port), QString::number(m_control), QString::number(publishPort)});
        if (!m_process.waitForStarted())
            return false;
        QTest::qWait(800);
        return m_process.state() == QProcess::Running;
    }
    ~RtmpServer()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    int port() const { return m_port; }
    int controlPort() const { return m_control; }
    QString path(const QString &name) const { return QDir(m_dir).filePath(name); }

private:
    QProcess m_process;
    QString m_dir;
    int m_port = 0;
    int m_control = 0;
};
