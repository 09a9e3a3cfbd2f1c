#pragma once
// The proctoring stream's own connection, as the kernel holds it. The RTMP
// element does not hand out its socket, so it is found among this process's
// descriptors: the TCP socket whose peer is the stream server's port. Read
// from it: the bytes not yet sent, and the delay the line's queue adds (the
// smoothed round trip over the lowest seen), the two measures of a stream
// that outruns its line; and the bytes the far end has taken, what the line
// carries (the element takes its input in bursts, whatever the line does).

#include <QtGlobal>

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
    quint16 m_port = 0;
    int m_fd = -1;
};
