#pragma once

class QQuickWindow;

// When ZEVANTA_FIRST_FRAME_REPORT is set, prints once, to standard error,
// "first-frame epoch-ms=<ms> rss-kb=<kB>" when the window shows its first frame.
// The benchmarks read it.
void reportFirstFrame(QQuickWindow &window);
