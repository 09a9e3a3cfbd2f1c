// Behind bench/network: a candidate on a shaped home line answers the
// listening section at a person's pace (the choice and "Simpan" as soon as
// the question shows, then 1.5 s to read the next), with the proctoring
// camera on or off, and prints one JSON line of what it met.
//   linecandidate [--kernel] UP_KBIT DOWN_KBIT ONE_WAY_MS QUEUE_BYTES CAMERA(0|1) [OUTAGE_S]
// --kernel: the line's rate and queue in the kernel, in a network namespace
// of the caller's (see tests/support/shaper.py).

#include "linefixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <algorithm>

namespace {
double median(QList<int> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList a = app.arguments();
    const bool kernel = a.removeAll(QStringLiteral("--kernel")) > 0;
    if (a.size() < 6)
        return 2;
    const LineProfile line{a[1].toDouble(), a[2].toDouble(), a[3].toInt(), a[4].toInt(), kernel};
    const bool camera = a[5] == u"1";
    const int outageS = a.size() > 6 ? a[6].toInt() : 0;
    QTemporaryDir scratch;
    const QString stats = scratch.filePath("line.jsonl");

    LineSetup setup;
    if (!setup.start())
        return 3;
    QElapsedTimer clock;
    clock.start();
    auto view = setup.openExam(line, camera, stats, 0);
    if (!view)
        return 4;
    UjianState *u = examOf(*view);
    if (!u)
        return 5;
    GstCameraController *stream = camera ? LineSetup::streaming() : nullptr;
    if (camera && !stream)
        return 6;
    QTest::qWait(15000); // the stream meets the line
    const double from = clock.elapsed() / 1000.0;

    QList<int> saves, clips;
    int dialogs = 0, presses = 0, clipsFailed = 0;
    int recoveryMs = -1;
    const int count = u->jumlahSoal();
    for (int n = 1; n <= count && u->currentNo() == n; ++n) {
        QTest::qWait(300); // the question read
        // The clip of the question shown, from the question to its sound.
        QElapsedTimer shown;
        shown.start();
        if (QTest::qWaitFor([u] { return u->labelSuara() == u"Stop Audio"; }, 30000))
            clips << int(shown.elapsed());
        else
            ++clipsFailed;
        if (!Dialogs::instance().open().isEmpty()) {
            ++dialogs;
            Dialogs::instance().closeAll();
        }
        if (outageS > 0 && n == 2) {
            // The line drops as the candidate saves and stays down.
            setup.line->down();
            ++presses;
            answerOne(*view, *u, 1000);
            QTest::qWait(outageS * 1000);
            if (!Dialogs::instance().open().isEmpty()) {
                ++dialogs;
                Dialogs::instance().closeAll();
            }
            setup.line->up();
            QElapsedTimer back;
            back.start();
            if (QTest::qWaitFor([u, n] { return u->currentNo() != n; }, 60000))
                recoveryMs = int(back.elapsed());
            continue;
        }
        // Pressed again after a dialog, as a candidate would, at most thrice.
        int ms = -1;
        QElapsedTimer answer;
        answer.start();
        for (int tries = 0; tries < 3 && ms < 0; ++tries) {
            ++presses;
            if (n == count) { // the last one saved asks to finish
                view->press(Qt::Key_B);
                view->press(Qt::Key_Return);
                if (QTest::qWaitFor([] { return Dialogs::instance().topTitle() == u"Konfirmasi"; }, 11000)) {
                    ms = int(answer.elapsed());
                    Dialogs::instance().closeAll();
                }
            } else {
                ms = answerOne(*view, *u, 11000);
            }
            if (!Dialogs::instance().open().isEmpty()) {
                ++dialogs;
                Dialogs::instance().closeAll();
            }
        }
        saves << (ms < 0 ? -1 : int(answer.elapsed()));
        QTest::qWait(1500);
    }
    const double to = clock.elapsed() / 1000.0;
    QList<int> done = saves;
    done.removeAll(-1);
    QJsonObject out{{"up_kbit", line.upKbit},
                    {"down_kbit", line.downKbit},
                    {"rtt_ms", 2 * line.delayMs},
                    {"queue_kb", line.queueBytes / 1024},
                    {"queue_in", kernel ? "kernel" : "shaper"},
                    {"camera", camera},
                    {"answers", saves.size()},
                    {"unsaved", saves.size() - done.size()},
                    {"save_median_ms", median(done)},
                    {"save_worst_ms", done.isEmpty() ? -1 : *std::max_element(done.begin(), done.end())},
                    {"saves_ms", QJsonArray::fromVariantList(QVariantList(saves.begin(), saves.end()))},
                    {"dialogs", dialogs},
                    {"presses_per_answer", saves.isEmpty() ? 0 : double(presses) / (saves.size() + (outageS ? 1 : 0))},
                    {"clip_median_ms", median(clips)},
                    {"clips_failed", clipsFailed},
                    {"stream_kbit", camera ? streamKbps(stats, setup.rtmpPort, from, to) : 0},
                    {"video_kbit_end", stream ? stream->videoBitrate() : 0},
                    {"recovery_ms", recoveryMs}};
    printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    setup.close(view);
    return 0;
}
