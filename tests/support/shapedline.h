#pragma once
// A candidate's home line for a test or a benchmark: tests/support/shaper.py
// between the client and its servers, one shared uplink and downlink with a
// modem-like queue and a fixed delay, and outages on demand.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <csignal>
#include <sys/types.h>

struct LineProfile {
    double upKbit = 1000;
    double downKbit = 4000;
    int delayMs = 150; // one way
    int queueBytes = 128 * 1024;
    // The rate and the queue in the kernel (the caller's own network
    // namespace): connections end to end through the queue.
    bool kernel = false;
};

class ShapedLine {
public:
    // Each listening port is forwarded to its target; true once it listens.
    bool start(const LineProfile &line, const QList<QPair<int, int>> &maps, const QString &statsFile = {})
    {
        QStringList args{QStringLiteral(SHAPER), "--up", QString::number(line.upKbit), "--down",
                         QString::number(line.downKbit), "--delay", QString::number(line.delayMs), "--queue",
                         QString::number(line.queueBytes)};
        for (const auto &[listen, target] : maps)
            args << "--map" << QStringLiteral("%1:%2").arg(listen).arg(target);
        if (!statsFile.isEmpty())
            args << "--stats" << statsFile;
        if (line.kernel)
            args << "--kernel";
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral("python3"), args);
        return m_process.waitForReadyRead(10000) && m_process.readLine().trimmed() == "ready";
    }
    ~ShapedLine()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    void down() { ::kill(pid_t(m_process.processId()), SIGUSR1); }
    void up() { ::kill(pid_t(m_process.processId()), SIGUSR2); }

private:
    QProcess m_process;
};
