#pragma once
// The proctoring stream's rate, steered by its own backlog: the bytes that
// wait between the muxer and the network because the line carries less
// than the encoder makes. A backlog that builds cuts the video's bit rate
// (down to a floor, then every second or third frame only); a backlog past
// half a second drops frames until it has drained; a line that stays clear
// raises the rate again, slowly. Like a live-streaming encoder's dynamic
// bit rate: a picture that fits the line, rather than a queue that fills a
// modem and delays the exam's own requests behind it.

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

    // The backlog as it stands `elapsedMs` after the last reading.
    void observe(int backlogMs, int elapsedMs);
    void reset() { *this = StreamRate(); }

    int kbps() const { return m_kbps; }
    // Of the frames captured, every frameStep()-th goes to the encoder.
    int frameStep() const { return m_frameStep; }
    // No frame goes to the encoder at all until the backlog has drained.
    bool dropping() const { return m_dropping; }

private:
    int m_kbps = kCeilingKbps;
    int m_frameStep = 1;
    bool m_dropping = false;
    int m_sinceCutMs = kCutEveryMs;
    int m_clearMs = 0;
};
