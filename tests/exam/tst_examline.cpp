// The exam on a weak home line with the camera on: the stand-in and the
// test RTMP server behind one shaped link (384 kbit/s up, 300 ms each way, a
// 128 KB modem queue), answers at a candidate's pace through the screen.
// Where the machine gives a network namespace of its own (`unshare -rn`),
// the program runs in one, and also on a line whose rate and queue are the
// kernel's, end to end as on a real line.

#include "linefixture.h"
#include "namespaces.h"

namespace {
const LineProfile kWeak{384, 1000, 300, 128 * 1024};
const char *const kInNamespace = "ZEVANTA_LINE_NAMESPACE";
} // namespace

class TestExamLine : public QObject {
    Q_OBJECT
    LineSetup m_setup;

private slots:
    void initTestCase()
    {
        if (!GstCameraService::kSyntheticBuilt)
            QSKIP("built without the synthetic camera");
        QVERIFY(m_setup.start());
    }
    void init() { ServerApi::instance().setTimeLimit(ServerApi::kDefaultTimeLimitMs); }

    // With the stream on the same uplink, every save is answered in time,
    // no dialog, one press per answer; the stream gives way to the line.
    // The deep queue holds 11 s of the line and the shaper shows it to no
    // one until it is full: only the requests' own round trips tell of it.
    void savesInTimeBesideTheStream_data()
    {
        QTest::addColumn<int>("queueBytes");
        QTest::addColumn<int>("limitMs");
        QTest::newRow("a modem's queue") << 128 * 1024 << ServerApi::kDefaultTimeLimitMs;
        QTest::newRow("a deep queue the path hides") << 512 * 1024 << 5000;
    }
    void savesInTimeBesideTheStream()
    {
        QFETCH(int, queueBytes);
        QFETCH(int, limitMs);
        LineProfile line = kWeak;
        line.queueBytes = queueBytes;
        auto view = m_setup.openExam(line);
        QVERIFY(view);
        auto *u = examOf(*view);
        QVERIFY(u);
        GstCameraController *camera = LineSetup::streaming();
        QVERIFY(camera);
        QTest::qWait(10000); // the stream meets the line
        const qsizetype savedBefore = targets(*m_setup.server, "/api/ujian/jawab/").size();
        for (int n = 1; n <= 3; ++n) {
            const int ms = answerOne(*view, *u);
            qInfo("answer %d: %d ms, video %d kbit/s, every %d frame(s)", n, ms, camera->videoBitrate(),
                  camera->frameStep());
            QVERIFY2(ms >= 0 && ms < limitMs, qPrintable(QString::number(ms)));
            QCOMPARE(Dialogs::instance().open().size(), 0);
            QTest::qWait(1500); // reading the next question
        }
        QCOMPARE(targets(*m_setup.server, "/api/ujian/jawab/").size(), savedBefore + 3);
        QVERIFY(camera->videoBitrate() < GstCameraController::kVideoKbps);
        m_setup.close(view);
    }

    // The line goes down as the candidate saves: "Tidak ada koneksi" once and
    // the mark; back up, the answer goes again with no press and the screen
    // moves on.
    void answerSentAgainAfterAnOutage()
    {
        auto view = m_setup.openExam(kWeak);
        QVERIFY(view);
        auto *u = examOf(*view);
        QVERIFY(u);
        QVERIFY(LineSetup::streaming());
        QTest::qWait(2000);
        m_setup.line->down();
        view->press(Qt::Key_B);
        view->press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"), 15000);
        QQuickItem *mark = view->find("belumTersimpan");
        QVERIFY(mark);
        QTRY_VERIFY(mark->isVisible());
        Dialogs::instance().closeAll();
        QCOMPARE(u->currentNo(), 1);
        m_setup.line->up();
        QElapsedTimer back;
        back.start();
        QTRY_COMPARE_WITH_TIMEOUT(u->currentNo(), 2, 20000);
        qInfo("saved %lld ms after the line came back", back.elapsed());
        QVERIFY(!mark->isVisible());
        QCOMPARE(Dialogs::instance().open().size(), 0);
        QCOMPARE(ledger(*m_setup.server)[u->dokumen().soal(1).id], u->dokumen().soal(1).answers[1].id);
        m_setup.close(view);
    }

    // The queue on the path, not in the shaper: the stream's round trip grows
    // as it fills, the stream gives way, and it carries on once the queue
    // has drained (a round trip last measured while the queue was full says
    // nothing once none of the stream's bytes are in it). The saves pass
    // beside it.
    void streamCarriesOnThroughALineQueue()
    {
        if (!qEnvironmentVariableIsSet(kInNamespace))
            QSKIP("no network namespace of our own here (unshare -rn with htb)");
        LineProfile line = kWeak;
        line.kernel = true;
        QTemporaryDir scratch;
        const QString stats = scratch.filePath("line.jsonl");
        QElapsedTimer clock;
        clock.start();
        auto view = m_setup.openExam(line, true, stats);
        QVERIFY(view);
        auto *u = examOf(*view);
        QVERIFY(u);
        GstCameraController *camera = LineSetup::streaming();
        QVERIFY(camera);
        QTest::qWait(8000); // the stream fills the queue and gives way
        const double from = clock.elapsed() / 1000.0;
        for (int n = 1; n <= 3; ++n) {
            const int ms = answerOne(*view, *u);
            qInfo("answer %d: %d ms, video %d kbit/s", n, ms, camera->videoBitrate());
            QVERIFY2(ms >= 0 && ms < 5000, qPrintable(QString::number(ms)));
            QTest::qWait(1500);
        }
        QTest::qWait(3000);
        const double kbps = streamKbps(stats, m_setup.rtmpPort, from, clock.elapsed() / 1000.0);
        qInfo("stream %.0f kbit/s while the candidate answered", kbps);
        QVERIFY2(kbps >= 100 + GstCameraController::kAudioKbps / 2, qPrintable(QString::number(kbps)));
        QCOMPARE(Dialogs::instance().open().size(), 0);
        m_setup.close(view);
    }
};

// Into a network namespace of its own, with loopback up at a real line's
// packet size, where the machine allows one that can shape its loopback.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet(kInNamespace)
        && std::system("unshare -rn tc qdisc replace dev lo root handle 1: htb > /dev/null 2>&1") == 0) {
        return reexecInNamespace(argc, argv, kInNamespace, "-rn",
                                 {"sh", "-c", "ip link set lo mtu 1500 up && exec \"$0\" \"$@\""});
    }
    QGuiApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestExamLine test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_examline.moc"
