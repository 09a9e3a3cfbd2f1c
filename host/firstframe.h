#pragma once

class QQuickView;
class QQuickWindow;

// Measurement hooks read by the benchmarks; inactive unless their variable is set.
//  ZEVANTA_FIRST_FRAME_REPORT: prints once, to standard error,
//    "first-frame epoch-ms=<ms> rss-kb=<kB>" when the first frame holding the
//    root screen is shown; with the value "exit" the program then ends, with
//    "stop" it stops (SIGSTOP) for its memory to be read from outside.
//  ZEVANTA_FRAME_REPORT=<seconds>: from 0.5 s after the first frame, counts the
//    frames shown and the process's CPU time over that many seconds, then prints
//    "frames fps=<n> cpu-percent=<n>".
void reportFirstFrame(QQuickView &window);
void reportFrameRate(QQuickWindow &window);
