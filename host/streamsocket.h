#pragma once
// The proctoring stream's own connection, as the kernel holds it. The RTMP
// element does not hand out its socket, so it is found among this process's
// descriptors: the TCP socket whose peer is the stream server's port. Read
// from it: the bytes not yet sent, and the delay the line's queue adds (see
// QueueDelay), the two measures of a stream that outruns its line; and the
// bytes the far end has taken, what the line carries (the element takes its
// input in bursts, whatever the line does).

#include <QtGlobal>

// The delay the line's queue adds: the kernel's smoothed round trip over
// the lowest seen. The smoothed one moves only with acknowledgements, by an
// eighth of each new sample: with nothing of ours in flight it keeps the
// last queue's delay, though none of our bytes wait in that queue any more,
// and once bytes go out again it still tells of that queue until a dozen or
// so acknowledgements have come back. Until then the delay is not known.
class QueueDelay {
public:
    // About sixteen acknowledgements, one for every second segment: of the
    // old delay, an eighth is left.
    static constexpr qint64 kFreshBytes = 32 * 1448;
    // `ackedBytes` counts what the far end has taken of this connection.
    int read(quint32 unackedSegments, qint64 ackedBytes, quint32 rttUs, quint32 minRttUs);
    void reset() { *this = QueueDelay(); }

private:
    qint64 m_freshFrom = 0;
    qint64 m_lastAcked = 0;
};

class StreamSocket {
public:
    // Where the kernel's view of a connection can be read at all.
#ifdef Q_OS_LINUX
    static constexpr bool kReadable = true;
#else
    static constexpr bool kReadable = false;
#endif
    struct Reading {
        bool found = false;
        qint64 unsentBytes = 0;
        int queueDelayMs = 0;
        // Of this connection, what the far end has taken so far.
        qint64 ackedBytes = 0;
    };

    // A new connection to a server on `peerPort` is on its way.
    void reset(quint16 peerPort);
    Reading read();

private:
    bool stillOurs() const;
    int find() const;
    QueueDelay m_delay;
    quint16 m_port = 0;
    int m_fd = -1;
};
