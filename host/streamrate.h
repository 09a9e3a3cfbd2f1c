#pragma once
#include <QtGlobal>

// The proctoring stream's rate, steered by its own backlog: the bytes that
// wait between the muxer and the network, and the delay the line's queue
// adds, because the line carries less than the encoder makes. A backlog
// bounds the line: it carries less than what was being sent as the backlog
// began, and about what got through while it lasted. The video then goes
// to half of that bound, and on by 30 % a second while the backlog does not
// shrink (one seen once, or while nothing is sent, lowers nothing further),
// to a floor, under which every second or third frame only is sent;
// past half a second of backlog frames are dropped until it has drained. A
// line that stays clear raises the rate again, slowly, to three quarters of
// the bound, and after a clear minute beyond it, to find a line that got
// better. Like a live-streaming encoder's dynamic bit rate: a picture that
// fits the line, rather than a queue that fills a modem and delays the
// exam's own requests behind it.
//
// Some paths answer for the far end (a proxy that ends the connection on
// the way, as some mobile networks and modems do): the round trip never
// grows, and the bytes back up here only once the proxy's own queue is
// full; as they drain here, that queue is still full. A backlog that builds
// with no delay on the line is taken for such a queue: its size is what
// was sent beyond the line before it showed (at most twelve seconds of the
// line), and it is counted down at the line's rate, as part of the
// backlog, until it has drained.
//
// Such a path shows itself in the program's own requests: the TCP handshake
// comes back from the proxy far sooner than the TLS handshake from the
// server. Where it does, a queue is seen only in the requests' round trips,
// so the stream starts at its floor and goes up, a tenth at a time, only
// after a request has crossed the line with nothing added to its round
// trip, ten seconds or more after the last change; a request that met a queue bounds the line by what is being sent,
// and counts what waits as backlog.

class StreamRate {
public:
    static constexpr int kCeilingKbps = 1100;
    // Where a stream starts: at the top, so that a line it overfills shows
    // it soon, and learns the line, even where a proxy on the path hides
    // its queue until that is full (a slower start fills it unseen, for
    // longer).
    static constexpr int kStartKbps = kCeilingKbps;
    static constexpr int kFloorKbps = 150;
    static constexpr int kMaxFrameStep = 3; // 15, 7.5, then 5 frames a second
    static constexpr int kCutAboveMs = 250;
    static constexpr int kDropAboveMs = 500;
    static constexpr int kClearBelowMs = 50;
    static constexpr int kCutEveryMs = 1000; // a cut shows in the backlog after a while
    static constexpr int kRaiseAfterMs = 10000;
    static constexpr int kForgetLineAfterMs = 60000;
    // A queue further on is taken for no more than this much of the line:
    // since when the line has carried less than what was sent is not known.
    static constexpr int kHiddenAtMostMs = 12000;
    // A TLS handshake this much longer than the TCP one (and than three
    // times it) means the TCP one was answered on the way.
    static constexpr int kAnsweredOnTheWayMs = 100;
    // A request's round trip this much over the path's lowest met no queue.
    static constexpr int kRequestClearBelowMs = 100;

    // `audioKbps` of the stream is sound, which keeps its rate.
    explicit StreamRate(int audioKbps = 0) : m_audioKbps(audioKbps) {}

    // A reading of the backlog, `elapsedMs` after the last one.
    struct Reading {
        int backlogMs = 0;
        int lineDelayMs = 0;     // of it, the delay the line adds to the round trip
        qint64 sentBytes = 0;    // the stream's bytes the far end took meanwhile
        bool socketFull = false; // the connection holds bytes it could not send yet
        int elapsedMs = 200;
    };
    void observe(const Reading &r);
    // While the connection is still being made: no more than half a second
    // of the stream queues, and nothing is learnt of the line.
    void connecting(int backlogMs);
    // A request crossed the line; its TCP and TLS handshakes took this long.
    void requestTimed(int connectMs, int handshakeMs);
    // A new stream: what was learnt of the path stays.
    void reset();

    int kbps() const { return m_kbps; }
    // Of the frames captured, every frameStep()-th goes to the encoder.
    int frameStep() const { return m_frameStep; }
    // No frame goes to the encoder at all until the backlog has drained.
    bool dropping() const { return m_dropping; }
    // What the line carries at most, as last learnt; 0 when unknown.
    int lineKbps() const { return m_lineKbps; }
    // The stream's bytes thought to wait in a queue on the path that the
    // connection does not show.
    qint64 hiddenBytes() const { return m_hiddenBytes; }
    // The backlog as last read, that queue included.
    int backlogMs() const { return m_lastBacklogMs; }
    // The path answers for the far end: its queue shows only in requests.
    bool pathHidesQueue() const { return m_path.hidesQueue; }

private:
    // The video rate that takes `share` of the line, sound included.
    int videoFor(double share) const;
    // Learns the line from a backlog while it lasts, and keeps the count of
    // a queue on the path; the backlog with that queue in it.
    int learnLine(const Reading &r);
    // Past half a second of backlog nothing is sent until under a quarter.
    void followDrop(int backlogMs);

    struct Path {
        bool hidesQueue = false;
        int lowestHandshakeMs = 0; // there; 0 until one is seen
    };
    Path m_path;
    // A request crossed the line with no queue, long enough after the last
    // change of rate for that change to have shown.
    bool m_requestClear = false;
    int m_sinceChangeMs = 0;

    int m_audioKbps = 0;
    int m_kbps = kStartKbps;
    int m_frameStep = 1;
    bool m_dropping = false;
    int m_lineKbps = 0;
    bool m_draining = false;
    int m_backlogAtCut = 0;
    int m_sinceCutMs = kCutEveryMs;
    int m_clearMs = 0;
    int m_sinceBacklogMs = 0;
    int m_lastBacklogMs = 0;
    // The backlog now lasting.
    bool m_inBacklog = false;
    bool m_lineDelayed = false;
    int m_lineBefore = 0;
    // Of it, the time the line was kept busy, and what it carried then.
    int m_busyMs = 0;
    qint64 m_busyBytes = 0;
    // Since the line was last unknown: what was sent, and over how long.
    qint64 m_unknownBytes = 0;
    qint64 m_unknownMs = 0;
    // The queue on the path that does not show.
    qint64 m_hiddenBytes = 0;
    qint64 m_hiddenLimit = 0;
};
