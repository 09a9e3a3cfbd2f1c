#include "streamrate.h"

#include <algorithm>

void StreamRate::observe(int backlogMs, int elapsedMs)
{
    m_sinceCutMs += elapsedMs;
    if (backlogMs > kDropAboveMs)
        m_dropping = true;
    else if (backlogMs < kCutAboveMs)
        m_dropping = false;

    if (backlogMs > kCutAboveMs) {
        m_clearMs = 0;
        if (m_sinceCutMs < kCutEveryMs)
            return;
        m_sinceCutMs = 0;
        if (m_kbps > kFloorKbps)
            m_kbps = std::max(kFloorKbps, m_kbps * 7 / 10);
        else
            m_frameStep = std::min(kMaxFrameStep, m_frameStep + 1);
        return;
    }
    if (backlogMs >= kClearBelowMs) {
        m_clearMs = 0;
        return;
    }
    m_clearMs += elapsedMs;
    if (m_clearMs < kRaiseAfterMs)
        return;
    // Clear for a while: the frames come back first, then the rate, a tenth
    // of the ceiling at a time.
    m_clearMs = 0;
    if (m_frameStep > 1)
        --m_frameStep;
    else
        m_kbps = std::min(kCeilingKbps, m_kbps + kCeilingKbps / 10);
}
