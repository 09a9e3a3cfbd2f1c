/*
 * Looks up this process's TCP connection to a given server port and turns the kernel's figures for
 * it into a reading. reset() sets the port and forgets the descriptor; read() then checks the
 * cached descriptor, searches again if it no longer fits, and passes the TCP_INFO counters through
 * QueueDelay, which keeps state between reads. Outside Linux, found stays false.
 */
#include "streamsocket.h"

#include <QDir>

#ifdef Q_OS_LINUX
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace {
#ifdef Q_OS_LINUX
// The peer's port of a connected TCP socket; 0 for anything else.
quint16 peerPort(int fd)
{
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        return 0;
    sockaddr_storage peer{};
    length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
        return 0;
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(peer).sin_port);
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(peer).sin6_port);
    return 0;
}
#endif
} // namespace

int QueueDelay::read(quint32 unackedSegments, qint64 ackedBytes, quint32 rttUs, quint32 minRttUs)
{
    // A count that went back is another connection's, on the same descriptor.
    if (ackedBytes < m_lastAcked)
        m_freshFrom = 0;
    m_lastAcked = ackedBytes;
    if (unackedSegments == 0) {
        // Idle at 100000 acknowledged bytes, the delay reads 0 until the count reaches 146336.
        m_freshFrom = ackedBytes + kFreshBytes;
        return 0;
    }
    if (ackedBytes < m_freshFrom || minRttUs == 0 || rttUs <= minRttUs)
        return 0;
    // Microseconds to milliseconds: 180000 over a lowest of 60000 gives 120.
    return int((rttUs - minRttUs) / 1000);
}

void StreamSocket::reset(quint16 port)
{
    m_port = port;
    m_fd = -1;
}

bool StreamSocket::stillOurs() const
{
#ifdef Q_OS_LINUX
    return m_fd >= 0 && peerPort(m_fd) == m_port;
#else
    return false;
#endif
}

int StreamSocket::find() const
{
#ifdef Q_OS_LINUX
    // A socket's link here leads to no file on disk, so QDir lists it only with System.
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &name : fds) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        if (ok && peerPort(fd) == m_port)
            return fd;
    }
#endif
    return -1;
}

StreamSocket::Reading StreamSocket::read()
{
    Reading r;
#ifdef Q_OS_LINUX
    // peerPort() gives 0 for whatever is not a connected TCP socket, so port 0 would match those
    // descriptors.
    if (m_port == 0)
        return r;
    // The kernel reuses descriptor numbers after a close, so the cached one is checked at each
    // read.
    if (!stillOurs()) {
        // Another connection (or none yet): its round trip is its own.
        m_fd = find();
        m_delay.reset();
    }
    if (m_fd < 0)
        return r;
    tcp_info info{};
    socklen_t length = sizeof info;
    if (getsockopt(m_fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0)
        return r;
    r.found = true;
    r.unsentBytes = info.tcpi_notsent_bytes;
    r.ackedBytes = qint64(info.tcpi_bytes_acked);
    r.queueDelayMs = m_delay.read(info.tcpi_unacked, r.ackedBytes, info.tcpi_rtt, info.tcpi_min_rtt);
#endif
    return r;
}
