#pragma once
// The proctoring stream's rate, steered by its own backlog: the bytes that
// wait between the muxer and the network, and the delay the line's queue
// adds, because the line carries less than the encoder makes. A backlog
// bounds the line: it carries less than what was being sent as the backlog
// began, and no more than what got through meanwhile. The video then goes
// to half of that bound, and on by 30 % a second while the backlog does not
// shrink, to a floor, under which every second or third frame only is sent;
// past half a second of backlog frames are dropped until it has drained. A
// line that stays clear raises the rate again, slowly, to three quarters of
// the bound, and after a clear minute beyond it, to find a line that got
// better. Like a live-streaming encoder's dynamic bit rate: a picture that
// fits the line, rather than a queue that fills a modem and delays the
// exam's own requests behind it.

class StreamRate {
public:
    static constexpr int kCeilingKbps = 1100;
    static constexpr int kFloorKbps = 150;
    static constexpr int kMaxFrameStep = 3; // 15, 7.5, then 5 frames a second
    static constexpr int kCutAboveMs = 250;
    static constexpr int kDropAboveMs = 500;
    static constexpr int kClearBelowMs = 50;
    static constexpr int kCutEveryMs = 1000; // a cut shows in the backlog after a while
    static constexpr int kRaiseAfterMs = 10000;
    static constexpr int kForgetLineAfterMs = 60000;

    // `audioKbps` of the stream is sound, which keeps its rate.
    explicit StreamRate(int audioKbps = 0) : m_audioKbps(audioKbps) {}

    // The backlog as it stands `elapsedMs` after the last reading, and the
    // stream's bytes that left for the network meanwhile, as kbit/s.
    void observe(int backlogMs, int sentKbps, int elapsedMs);
    void reset() { *this = StreamRate(m_audioKbps); }

    int kbps() const { return m_kbps; }
    // Of the frames captured, every frameStep()-th goes to the encoder.
    int frameStep() const { return m_frameStep; }
    // No frame goes to the encoder at all until the backlog has drained.
    bool dropping() const { return m_dropping; }
    // What the line carries at most, as last learnt; 0 when unknown.
    int lineKbps() const { return m_lineKbps; }

private:
    // The video rate that takes `share` of the line, sound included.
    int videoFor(double share) const;

    int m_audioKbps = 0;
    int m_kbps = kCeilingKbps;
    int m_frameStep = 1;
    bool m_dropping = false;
    int m_lineKbps = 0;
    bool m_draining = false;
    int m_backlogAtCut = 0;
    int m_sinceCutMs = kCutEveryMs;
    int m_clearMs = 0;
    int m_sinceBacklogMs = 0;
};
