#include "streamrate.h"

#include <algorithm>

int StreamRate::videoFor(double share) const
{
    return std::clamp(int(m_lineKbps * share) - m_audioKbps, kFloorKbps, kCeilingKbps);
}

int StreamRate::learnLine(const Reading &r)
{
    if (m_lineKbps == 0) {
        m_unknownBytes += r.sentBytes;
        m_unknownMs += r.elapsedMs;
        m_hiddenBytes = 0;
    } else {
        m_hiddenBytes = std::clamp<qint64>(m_hiddenBytes + r.sentBytes - qint64(m_lineKbps) * r.elapsedMs / 8, 0,
                                           m_hiddenLimit);
    }
    const bool delayed = r.lineDelayMs > kClearBelowMs;
    if (r.backlogMs > kCutAboveMs) {
        if (!m_inBacklog) {
            m_inBacklog = true;
            m_lineDelayed = false;
            m_busyMs = 0;
            m_busyBytes = 0;
            // Less than what was being sent as it began.
            const int sending = m_kbps + m_audioKbps;
            m_lineBefore = m_lineKbps > 0 ? std::min(m_lineKbps, sending) : sending;
            if (m_lineKbps == 0)
                m_lineKbps = m_lineBefore;
        }
        m_lineDelayed = m_lineDelayed || delayed;
        // About what got through while the line had more than it could
        // carry: its queue showing in the round trip, or bytes waiting in
        // the connection. (A trickle measures a stall, not the line: the
        // cuts find the floor.)
        if (delayed || r.socketFull) {
            m_busyMs += r.elapsedMs;
            m_busyBytes += r.sentBytes;
        }
        if (m_busyMs >= 1000) {
            const int through = int(m_busyBytes * 8 / m_busyMs);
            if (through >= kFloorKbps / 2)
                m_lineKbps = std::min(m_lineBefore, through);
        }
    } else if (m_inBacklog && r.backlogMs < kClearBelowMs) {
        m_inBacklog = false;
        if (!m_lineDelayed && m_unknownMs > 0) {
            // Drained here with no delay on the line: what went beyond the
            // line since it was last unknown waits further on.
            const qint64 beyond = m_unknownBytes - qint64(m_lineKbps) * m_unknownMs / 8;
            m_hiddenLimit = std::min(std::max(beyond, m_hiddenLimit), qint64(m_lineKbps) * kHiddenAtMostMs / 8);
            m_hiddenBytes = m_hiddenLimit;
        }
        m_unknownBytes = 0;
        m_unknownMs = 0;
    }
    const int hiddenMs = m_lineKbps > 0 ? int(m_hiddenBytes * 8 / m_lineKbps) : 0;
    return std::max(r.backlogMs, hiddenMs);
}

void StreamRate::followDrop(int backlogMs)
{
    m_lastBacklogMs = backlogMs;
    if (backlogMs > kDropAboveMs)
        m_dropping = true;
    else if (backlogMs < kCutAboveMs)
        m_dropping = false;
}

void StreamRate::reset()
{
    const Path path = m_path;
    *this = StreamRate(m_audioKbps);
    m_path = path;
    if (m_path.hidesQueue)
        m_kbps = kFloorKbps;
}

void StreamRate::requestTimed(int connectMs, int handshakeMs)
{
    if (connectMs < 0 || handshakeMs < 0)
        return;
    const bool hides = handshakeMs - connectMs > std::max(kAnsweredOnTheWayMs, 3 * connectMs);
    if (!hides) {
        m_path = {};
        return;
    }
    if (!m_path.hidesQueue) {
        // Until now the stream went by what its connection shows, which here
        // is nothing until the proxy's queue is full.
        m_path.hidesQueue = true;
        if (m_lineKbps == 0)
            m_kbps = std::min(m_kbps, kFloorKbps);
    }
    // The first sets the path's round trip: it says nothing of a queue.
    const bool first = m_path.lowestHandshakeMs == 0;
    if (first || handshakeMs < m_path.lowestHandshakeMs)
        m_path.lowestHandshakeMs = handshakeMs;
    const int added = handshakeMs - m_path.lowestHandshakeMs;
    // Clear, and late enough after the last change for it to have shown.
    m_requestClear = !first && added < kRequestClearBelowMs && m_sinceChangeMs >= kRaiseAfterMs;
    if (added <= kCutAboveMs)
        return;
    // The request waited behind the stream: the line carries less than
    // what is sent now, and about that much of it waits on the way.
    const int sending = m_kbps + m_audioKbps;
    m_lineKbps = m_lineKbps > 0 ? std::min(m_lineKbps, sending) : sending;
    m_hiddenLimit = std::max(m_hiddenLimit, qint64(m_lineKbps) * kHiddenAtMostMs / 8);
    m_hiddenBytes = std::clamp<qint64>(qint64(added) * m_lineKbps / 8, m_hiddenBytes, m_hiddenLimit);
    m_sinceBacklogMs = 0;
    m_clearMs = 0;
    m_sinceChangeMs = 0;
}

void StreamRate::connecting(int backlogMs)
{
    followDrop(backlogMs);
}

void StreamRate::observe(const Reading &r)
{
    const int backlogMs = learnLine(r);
    const int elapsedMs = r.elapsedMs;
    const bool wasDropping = m_dropping;
    followDrop(backlogMs);
    m_sinceCutMs += elapsedMs;
    m_sinceChangeMs += elapsedMs;

    if (backlogMs > kCutAboveMs) {
        m_clearMs = 0;
        m_sinceBacklogMs = 0;
        if (m_sinceCutMs < kCutEveryMs)
            return;
        m_sinceCutMs = 0;
        m_sinceChangeMs = 0;
        m_draining = true;
        const bool shrinking = backlogMs < m_backlogAtCut;
        const bool first = m_backlogAtCut == 0;
        m_backlogAtCut = backlogMs;
        if (m_kbps > videoFor(0.5)) {
            m_kbps = videoFor(0.5);
            return;
        }
        // Under half the line and draining: the cut is working. A backlog
        // seen once may be a key frame or a request passing: it cuts
        // further only if it has not shrunk a second later. And while
        // nothing is sent, a backlog that still reads high is what went
        // before (a round trip catches up with a queue only as it drains).
        if (shrinking || first || wasDropping)
            return;
        if (m_kbps > kFloorKbps)
            m_kbps = std::max(kFloorKbps, m_kbps * 7 / 10);
        else
            m_frameStep = std::min(kMaxFrameStep, m_frameStep + 1);
        return;
    }
    m_sinceBacklogMs += elapsedMs;
    if (m_draining && backlogMs < kClearBelowMs) {
        m_draining = false;
        m_backlogAtCut = 0;
    }
    if (backlogMs >= kClearBelowMs) {
        m_clearMs = 0;
        return;
    }
    if (m_sinceBacklogMs >= kForgetLineAfterMs)
        m_lineKbps = 0;
    m_clearMs += elapsedMs;
    // Where the path hides its queue, clear here says nothing: only a
    // request that met no queue does, one per rise.
    if (m_path.hidesQueue ? !m_requestClear : m_clearMs < kRaiseAfterMs)
        return;
    m_requestClear = false;
    m_sinceChangeMs = 0;
    // Clear for a while: the frames come back first, then the rate, a tenth
    // of the ceiling at a time (of the rate itself where the path hides its
    // queue), up to three quarters of the line last seen.
    m_clearMs = 0;
    const int step = m_path.hidesQueue ? std::max(kFloorKbps / 10, m_kbps / 10) : kCeilingKbps / 10;
    if (m_frameStep > 1)
        --m_frameStep;
    else
        m_kbps = std::max(m_kbps, std::min(m_lineKbps > 0 ? videoFor(0.75) : kCeilingKbps, m_kbps + step));
}
