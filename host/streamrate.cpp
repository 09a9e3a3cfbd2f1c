#include "streamrate.h"

#include <algorithm>

int StreamRate::videoFor(double share) const
{
    return std::clamp(int(m_lineKbps * share) - m_audioKbps, kFloorKbps, kCeilingKbps);
}

void StreamRate::observe(int backlogMs, int sentKbps, int elapsedMs)
{
    m_sinceCutMs += elapsedMs;
    if (backlogMs > kDropAboveMs)
        m_dropping = true;
    else if (backlogMs < kCutAboveMs)
        m_dropping = false;

    if (backlogMs > kCutAboveMs) {
        m_clearMs = 0;
        m_sinceBacklogMs = 0;
        // The line carries less than what was being sent as the backlog
        // began, and no more than what got through while it lasted. (A
        // trickle measures a stall, not the line: the cuts find the floor.)
        const auto bound = [this](int kbps) { m_lineKbps = m_lineKbps > 0 ? std::min(m_lineKbps, kbps) : kbps; };
        if (!m_draining)
            bound(m_kbps + m_audioKbps);
        if (sentKbps >= kFloorKbps / 2)
            bound(sentKbps);
        if (m_sinceCutMs < kCutEveryMs)
            return;
        m_sinceCutMs = 0;
        m_draining = true;
        const bool shrinking = backlogMs < m_backlogAtCut;
        m_backlogAtCut = backlogMs;
        if (m_kbps > videoFor(0.5)) {
            m_kbps = videoFor(0.5);
            return;
        }
        // Under half the line and draining: the cut is working.
        if (shrinking)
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
    if (m_clearMs < kRaiseAfterMs)
        return;
    // Clear for a while: the frames come back first, then the rate, a tenth
    // of the ceiling at a time, up to three quarters of the line last seen.
    m_clearMs = 0;
    if (m_frameStep > 1)
        --m_frameStep;
    else
        m_kbps = std::max(m_kbps, std::min(m_lineKbps > 0 ? videoFor(0.75) : kCeilingKbps, m_kbps + kCeilingKbps / 10));
}
