// Camera proctoring against a real RTMP server (nginx with its RTMP module)
// and the synthetic camera of the desktop's GStreamer camera service.

#include "demoserver.h"
#include "fakeservices.h"
#include "mediaservices.h"
#include "rtmpserver.h"
#include "streamrate.h"
#include "streamsocket.h"
#include "core/zevacamera.h"
#include "exam/cameraexamplehome.h"
#include "platform/platformservices.h"
#include "ui/dialogs.h"

#include <QDir>
#include <algorithm>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QTest>
#include <memory>

namespace {

const QString kKey = QStringLiteral("qwertyuiopasdfghjklzx");

// Audio and video tags in an FLV recording, and the times of its key frames.
struct FlvTags {
    int audio = 0;
    int video = 0;
    QList<qint64> keyFrames; // ms
};
FlvTags flvTags(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray d = f.readAll();
    FlvTags tags;
    qsizetype at = 9 + 4;
    while (at + 11 <= d.size()) {
        const int type = uchar(d[at]);
        const int size = (uchar(d[at + 1]) << 16) | (uchar(d[at + 2]) << 8) | uchar(d[at + 3]);
        const qint64 ms = (qint64(uchar(d[at + 7])) << 24) | (uchar(d[at + 4]) << 16) | (uchar(d[at + 5]) << 8)
                          | uchar(d[at + 6]);
        tags.audio += type == 8;
        tags.video += type == 9;
        // A video tag's first byte: the frame type (1, a key frame) above the codec.
        if (type == 9 && size > 1 && at + 11 < d.size() && (uchar(d[at + 11]) >> 4) == 1)
            tags.keyFrames << ms;
        at += 11 + size + 4;
    }
    return tags;
}

QStringList logged;
void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logged << message;
}

qsizetype logCount(QStringView text)
{
    return std::count_if(logged.cbegin(), logged.cend(), [text](const QString &l) { return l.contains(text); });
}

} // namespace

class TestCamera : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoServer> m_server;
    QTemporaryDir m_dir;
    RtmpServer m_nginx;
    GstCameraService m_service;

    int publishes(const QString &name) const
    {
        QFile f(m_dir.filePath("nginx/access.log"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return int(f.readAll().count(QByteArray("PUBLISH \"live_zeva\" \"") + name.toUtf8() + "\""));
    }

private slots:
    void initTestCase()
    {
        // Every debug line is written, so the key check below sees them all.
        QLoggingCategory::setFilterRules(QStringLiteral("zevanta.*.debug=true"));
        const int publish = freePort();
        QFile keyFile(m_dir.filePath("stream-key"));
        QVERIFY(keyFile.open(QIODevice::WriteOnly));
        keyFile.write(kKey.toUtf8());
        keyFile.close();
        m_server = std::make_unique<DemoServer>(
            QStringLiteral("demo"), QStringList{"--publish-port", QString::number(publish), "--stream-key-file", keyFile.fileName()});
        QVERIFY(m_server->isRunning());
        QVERIFY(m_nginx.start(m_dir.filePath("nginx"), publish));
        m_service.setSynthetic(true);
    }

    void streamAddress()
    {
        ZevaCamera &c = ZevaCamera::instance();
        c.streamBase = "rtmp://stream.contoh.id:1935/";
        c.streamKey = kKey;
        QCOMPARE(c.alamatStream("42"), "rtmp://stream.contoh.id:1935/live_zeva/42?psk=" + kKey);
        QCOMPARE(ZevaCamera::tanpaKunci("Could not connect to rtmp://h/live_zeva/42?psk=" + kKey + " (refused)"),
                 QStringLiteral("Could not connect to rtmp://h/live_zeva/42?psk=… (refused)"));
    }

    // The stream's rate as its backlog (read every 200 ms) and what got
    // through each second tell. A clear line keeps the ceiling. A backlog
    // over a quarter second bounds the line by what was being sent (and by
    // what got through meanwhile): the video goes to half the bound, then on
    // by 30 % a second while the backlog does not shrink, to the floor, then
    // frames are skipped; past half a second every frame is dropped until it
    // is under a quarter (a backlog seen once, or while nothing is sent,
    // cuts nothing further). Ten clear seconds give back a frame step, then a
    // tenth of the ceiling, up to three quarters of the bound; after a clear
    // minute beyond it.
    void rateFollowsTheBacklog()
    {
        // Readings every 200 ms: the backlog, the delay of it the line adds,
        // and what got through, as kbit/s.
        const auto feed = [](StreamRate &rate, int backlogMs, int lineDelayMs, int sentKbps, int ms) {
            for (int i = 0; i < ms / 200; ++i)
                rate.observe({backlogMs, lineDelayMs, qint64(sentKbps) * 200 / 8, false, 200});
        };
        StreamRate clear(128);
        QCOMPARE(clear.kbps(), StreamRate::kStartKbps);
        feed(clear, 0, 0, 1228, 60000);
        QCOMPARE(clear.kbps(), StreamRate::kCeilingKbps);
        QCOMPARE(clear.frameStep(), 1);
        QCOMPARE(clear.lineKbps(), 0);

        // A line of 1 Mbit/s, its queue seen in the round trip.
        StreamRate rate = clear;
        const auto hold = [&](int backlogMs, int sentKbps, int seconds) {
            feed(rate, backlogMs, backlogMs, sentKbps, seconds * 1000);
        };
        hold(400, 1000, 1);
        QCOMPARE(rate.kbps(), 1228 / 2 - 128); // half of what was being sent
        QCOMPARE(rate.lineKbps(), 1000);
        hold(400, 1000, 1);
        QCOMPARE(rate.kbps(), 1000 / 2 - 128); // half of what got through
        hold(300, 1000, 1);                    // draining: no further cut
        QCOMPARE(rate.kbps(), 372);
        hold(0, 0, 10);
        QCOMPARE(rate.kbps(), 372 + StreamRate::kCeilingKbps / 10);
        hold(0, 0, 20);
        QCOMPARE(rate.kbps(), 1000 * 3 / 4 - 128); // three quarters of the line
        QCOMPARE(rate.hiddenBytes(), 0);
        hold(0, 0, 30); // a minute clear: the line may have got better
        QCOMPARE(rate.lineKbps(), 0);
        hold(0, 0, 100);
        QCOMPARE(rate.kbps(), StreamRate::kCeilingKbps);

        // A weak line: the floor, then fewer frames.
        StreamRate weak = clear;
        const auto weakHold = [&](int backlogMs, int sentKbps, int seconds) {
            feed(weak, backlogMs, backlogMs, sentKbps, seconds * 1000);
        };
        weakHold(400, 370, 2);
        QCOMPARE(weak.kbps(), StreamRate::kFloorKbps);
        QVERIFY(!weak.dropping());
        weakHold(400, 370, 2);
        QCOMPARE(weak.frameStep(), StreamRate::kMaxFrameStep);
        weakHold(600, 370, 1);
        QVERIFY(weak.dropping());
        weakHold(300, 370, 1);
        QVERIFY(weak.dropping());
        weakHold(100, 0, 1);
        QVERIFY(!weak.dropping());
        weakHold(100, 0, 20); // neither building nor clear: nothing changes
        QCOMPARE(weak.frameStep(), StreamRate::kMaxFrameStep);
        weakHold(0, 0, 10);
        QCOMPARE(weak.frameStep(), 2);
        weakHold(0, 0, 10);
        QCOMPARE(weak.frameStep(), 1);
        weakHold(0, 0, 10);
        QCOMPARE(weak.kbps(), StreamRate::kFloorKbps); // three quarters of 370, less the sound
        QCOMPARE(weak.lineKbps(), 370);
        // At the floor: a backlog seen once (a key frame, a request passing)
        // and a spell of dropping (what went before still reads high) keep
        // every frame; a backlog that lasts does not.
        feed(weak, 300, 300, 370, 200);
        weakHold(0, 0, 1);
        weakHold(900, 0, 3);
        QVERIFY(weak.dropping());
        weakHold(0, 0, 1);
        QCOMPARE(weak.frameStep(), 1);
        weakHold(400, 370, 2);
        QCOMPARE(weak.frameStep(), 2);
    }

    // A 384 kbit/s line through a proxy that answers for the server: the
    // stream goes out at 1228 kbit/s with nothing seen, then backs up here
    // while the line's rate gets through (and less once the connection has
    // nothing left to send). As it drains here the proxy's queue is still
    // full of what went beyond the line (twelve seconds of the line at most,
    // after a long clear stretch): that counts as backlog, no frame goes,
    // until the line has carried it, and the rate stays under the line.
    // The same readings with the delay in the round trip (a line that shows
    // its queue) leave nothing further on.
    void rateCountsAQueueThatDoesNotShow_data()
    {
        QTest::addColumn<int>("clearMs");
        QTest::addColumn<int>("lineDelayMs");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("a proxy on the path") << 1400 << 0 << true;
        QTest::newRow("a proxy, after a clear minute") << 60000 << 0 << true;
        QTest::newRow("the queue in the round trip") << 1400 << 400 << false;
    }
    void rateCountsAQueueThatDoesNotShow()
    {
        QFETCH(int, clearMs);
        QFETCH(int, lineDelayMs);
        QFETCH(bool, hidden);
        StreamRate rate(128);
        const auto feed = [&rate](int backlogMs, int delayMs, int sentKbps, int ms, bool socketFull = false) {
            for (int i = 0; i < ms / 200; ++i)
                rate.observe({backlogMs, delayMs, qint64(sentKbps) * 200 / 8, socketFull, 200});
        };
        feed(0, 0, 1228, clearMs);
        feed(400, lineDelayMs, 384, 2000, true);
        feed(400, 0, 100, 400);
        QCOMPARE(rate.lineKbps(), 384);
        feed(0, 0, 0, 200);
        QCOMPARE(rate.dropping(), hidden);
        if (hidden) {
            const qint64 beyond = std::min<qint64>(qint64(1228 - 384) * clearMs / 8, 384 * StreamRate::kHiddenAtMostMs / 8);
            QCOMPARE(rate.hiddenBytes(), beyond);
            QVERIFY(rate.backlogMs() > StreamRate::kDropAboveMs);
            // Carried at the line's rate meanwhile.
            const int drainMs = int(beyond * 8 / 384);
            feed(0, 0, 0, drainMs - 600);
            QVERIFY(rate.dropping());
            feed(0, 0, 0, 800);
            QVERIFY(!rate.dropping());
        }
        QCOMPARE(rate.kbps(), StreamRate::kFloorKbps);
        feed(0, 0, rate.kbps() + 128, 40000);
        QCOMPARE(rate.hiddenBytes(), 0);
        QCOMPARE(rate.kbps(), 384 * 3 / 4 - 128); // under the line, sound included
        QVERIFY(!rate.dropping());
    }

    // Which requests tell of a path that answers for the server: the TCP
    // handshake back from the first hop far sooner than the TLS one.
    void pathThatAnswersOnTheWay_data()
    {
        QTest::addColumn<int>("connectMs");
        QTest::addColumn<int>("handshakeMs");
        QTest::addColumn<bool>("hides");
        QTest::newRow("a proxy near by, 600 ms to the server") << 0 << 1230 << true;
        QTest::newRow("a proxy at the provider") << 20 << 200 << true;
        QTest::newRow("end to end, 600 ms") << 600 << 1210 << false;
        QTest::newRow("end to end, a queue in the round trip") << 2400 << 3000 << false;
        QTest::newRow("a near server") << 1 << 6 << false;
    }
    void pathThatAnswersOnTheWay()
    {
        QFETCH(int, connectMs);
        QFETCH(int, handshakeMs);
        QFETCH(bool, hides);
        StreamRate rate(128);
        rate.requestTimed(connectMs, handshakeMs);
        QCOMPARE(rate.pathHidesQueue(), hides);
        QCOMPARE(rate.kbps(), hides ? StreamRate::kFloorKbps : StreamRate::kStartKbps);
        rate.reset(); // the next stream starts as this one
        QCOMPARE(rate.kbps(), hides ? StreamRate::kFloorKbps : StreamRate::kStartKbps);
    }

    // Behind such a path the stream rises only after a request that met no
    // queue, ten seconds or more after the last change, a tenth at a time; a
    // request that waited bounds the line and counts what waits as backlog.
    void rateFollowsTheRequestsWhereThePathHidesItsQueue()
    {
        StreamRate rate(128);
        const auto feed = [&rate](int sentKbps, int ms) {
            for (int i = 0; i < ms / 200; ++i)
                rate.observe({0, 0, qint64(sentKbps) * 200 / 8, false, 200});
        };
        rate.requestTimed(0, 1230);
        feed(278, 20000);
        QCOMPARE(rate.kbps(), StreamRate::kFloorKbps); // clear here says nothing
        rate.requestTimed(0, 1250);
        feed(278, 200);
        QCOMPARE(rate.kbps(), StreamRate::kFloorKbps + 15);
        feed(293, 5000);
        rate.requestTimed(0, 1240); // too soon after the rise to tell
        feed(293, 20000);
        QCOMPARE(rate.kbps(), StreamRate::kFloorKbps + 15); // one rise per request
        rate.requestTimed(0, 1240);
        feed(293, 10000);
        QCOMPARE(rate.kbps(), 181);

        rate.requestTimed(0, 1230 + 900); // it waited behind the stream
        QCOMPARE(rate.lineKbps(), 181 + 128);
        QCOMPARE(rate.hiddenBytes(), qint64(900) * 309 / 8);
        feed(0, 200);
        QVERIFY(rate.dropping());
        QCOMPARE(rate.kbps(), StreamRate::kFloorKbps);
        feed(0, 1000); // carried at the line's rate meanwhile
        QVERIFY(!rate.dropping());
        rate.requestTimed(0, 1240);
        feed(278, 60000);
        QCOMPARE(rate.kbps(), StreamRate::kFloorKbps); // three quarters of that line, less the sound

        // The path now ends to end: the stream goes by its connection again.
        rate.requestTimed(600, 1210);
        QVERIFY(!rate.pathHidesQueue());
        feed(278, 120000);
        QVERIFY(rate.kbps() > 600);
    }

    // The line's delay from the kernel's smoothed round trip (60 ms the
    // line's own, 2.7 s with its queue full): counted while our bytes are in
    // flight; nothing once none are; and, after such a pause, only once the
    // far end has taken enough of what followed for the smoothed figure to
    // be fresh, not the queue that drained meanwhile.
    void queueDelayIsFreshOnly()
    {
        QueueDelay delay;
        const quint32 base = 60000, full = 2760000;
        QCOMPARE(delay.read(40, 100000, full, base), 2700);
        QCOMPARE(delay.read(0, 400000, full, base), 0);
        QCOMPARE(delay.read(4, 405000, full, base), 0); // going out again: still the old queue's figure
        QCOMPARE(delay.read(12, 400000 + QueueDelay::kFreshBytes - 1, 900000, base), 0);
        QCOMPARE(delay.read(12, 400000 + QueueDelay::kFreshBytes, 900000, base), 840);
        QCOMPARE(delay.read(12, 500000, base - 1000, base), 0);
        delay.reset(); // a new connection: its first figures are its own
        QCOMPARE(delay.read(3, 2000, 200000, base), 140);
        // ... also where it came on the same descriptor unannounced.
        QCOMPARE(delay.read(0, 90000, full, base), 0);
        QCOMPARE(delay.read(3, 3000, 200000, base), 140);
    }

    void spacedRetries()
    {
        QCOMPARE(CameraExampleHomeState::jedaUlang(1), 250);
        QCOMPARE(CameraExampleHomeState::jedaUlang(2), 500);
        QCOMPARE(CameraExampleHomeState::jedaUlang(4), 2000);
        QCOMPARE(CameraExampleHomeState::jedaUlang(9), 5000);
    }

    // The stream of exam 42 arrives with video and sound, five seconds after
    // the element is shown; a dropped publisher comes back; removal stops it;
    // the key never reaches a log.
    void streamsWhileShown()
    {
        TestPlatform p;
        PlatformServices::instance().add<CameraService>(&m_service);
        ZevaCamera::instance().streamBase = QStringLiteral("rtmp://127.0.0.1:%1/").arg(m_nginx.port());
        ZevaCamera::instance().streamKey = kKey;
        logged.clear();
        const auto previous = qInstallMessageHandler(keepLog);

        auto element = std::make_unique<CameraExampleHomeState>();
        element->setUjianId("42");
        QElapsedTimer clock;
        clock.start();
        element->mulai();
        QTRY_VERIFY(element->siap());
        QCOMPARE(element->rasio(), 0.75);
        QTRY_VERIFY_WITH_TIMEOUT(ZevaCamera::instance().controller()->isStreaming(), 10000);
        QVERIFY(clock.elapsed() >= 4900); // the first attempt waits for the timer
        QTRY_VERIFY(!ZevaCamera::instance().controller()->previewFrame().isNull());
        // The exam's requests first: the encoder goes to its lowest rate and back.
        auto *gst = dynamic_cast<GstCameraController *>(ZevaCamera::instance().controller());
        QVERIFY(gst);
        QCOMPARE(gst->videoBitrate(), StreamRate::kStartKbps);
        gst->setYield(true);
        QCOMPARE(gst->videoBitrate(), GstCameraController::kYieldKbps);
        gst->setYield(false);
        QCOMPARE(gst->videoBitrate(), StreamRate::kStartKbps);

        // nginx drops the publisher: a new stream within about five seconds.
        QTest::qWait(4500);
        QNetworkAccessManager net;
        QNetworkReply *drop = net.get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1/control/drop/publisher?app=live_zeva&name=42").arg(m_nginx.controlPort()))));
        QTRY_VERIFY(drop->isFinished());
        drop->deleteLater();
        QTRY_VERIFY_WITH_TIMEOUT(!ZevaCamera::instance().controller()->isStreaming(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(ZevaCamera::instance().controller()->isStreaming(), 8000);
        QTest::qWait(4500);

        element.reset(); // the exam screen closes
        QVERIFY(ZevaCamera::instance().controller()); // the controller stays
        QVERIFY(!ZevaCamera::instance().controller()->isStreaming());
        QTRY_COMPARE(publishes("42"), 2);
        // Each publish in a recording of its own, none overwritten.
        const QDir recordings(m_dir.filePath("nginx/rec"));
        const QStringList files = recordings.entryList({"42-*.flv"}, QDir::Files);
        QCOMPARE(files.size(), 2);
        for (const QString &file : files) {
            const FlvTags tags = flvTags(recordings.filePath(file));
            QVERIFY2(tags.audio > 10 && tags.video > 10,
                     qPrintable(QStringLiteral("%1: audio %2 video %3").arg(file).arg(tags.audio).arg(tags.video)));
            // A key frame every 2 s: a proctor who joins sees a picture soon.
            QVERIFY2(tags.keyFrames.size() >= 2, qPrintable(QStringLiteral("%1: %2 key frames").arg(file).arg(tags.keyFrames.size())));
            for (qsizetype i = 1; i < tags.keyFrames.size(); ++i)
                QVERIFY2(tags.keyFrames.at(i) - tags.keyFrames.at(i - 1) <= 2100,
                         qPrintable(QStringLiteral("%1: key frames at %2 and %3 ms").arg(file).arg(tags.keyFrames.at(i - 1)).arg(tags.keyFrames.at(i))));
        }

        qInstallMessageHandler(previous);
        for (const QString &line : std::as_const(logged))
            QVERIFY2(!line.contains(kKey), qPrintable(line));
        ZevaCamera::instance().release();
    }

    // The server still holds the stream's name for a publisher whose going
    // it has not seen yet (its connection died with the line): the section's
    // stream is refused as already publishing, tried again while it is, and
    // publishes once the old one is let go.
    void stalePublisherWaitedOut()
    {
        TestPlatform p;
        PlatformServices::instance().add<CameraService>(&m_service);
        ZevaCamera::instance().streamBase = QStringLiteral("rtmp://127.0.0.1:%1/").arg(m_nginx.port());
        ZevaCamera::instance().streamKey = kKey;
        // The old publisher, in a process of its own (the client's stream
        // is told from other connections by its server's port).
        QProcess holder;
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(QStringLiteral("gst-launch-1.0"),
                     {"-q", "videotestsrc", "is-live=true", "!", "video/x-raw,width=160,height=120,framerate=10/1", "!",
                      "x264enc", "tune=zerolatency", "key-int-max=10", "!", "flvmux", "streamable=true", "!",
                      "rtmp2sink", "location=" + ZevaCamera::instance().alamatStream("44")});
        QVERIFY(holder.waitForStarted());
        QTest::qWait(3000); // publishing
        QCOMPARE(holder.state(), QProcess::Running);
        logged.clear();
        const auto previous = qInstallMessageHandler(keepLog);

        auto element = std::make_unique<CameraExampleHomeState>();
        element->setUjianId("44");
        element->mulai();
        QTRY_VERIFY2_WITH_TIMEOUT(logCount(u"proctoring stream not started") >= 2, qPrintable(logged.join(u'\n')), 20000);
        QCOMPARE(logCount(u"proctoring stream started"), 0); // refused: never taken for started
        holder.kill();
        holder.waitForFinished();
        QTRY_COMPARE_WITH_TIMEOUT(logCount(u"proctoring stream started"), 1, 10000);
        QVERIFY(ZevaCamera::instance().controller()->isStreaming());
        qInstallMessageHandler(previous);
        element.reset();
        ZevaCamera::instance().release();
    }

    // A wrong key is refused: the element keeps trying, the exam is not told.
    void wrongKeyIsRefused()
    {
        TestPlatform p;
        PlatformServices::instance().add<CameraService>(&m_service);
        ZevaCamera::instance().streamBase = QStringLiteral("rtmp://127.0.0.1:%1/").arg(m_nginx.port());
        ZevaCamera::instance().streamKey = QStringLiteral("salahsalahsalahsalahs");
        logged.clear();
        const auto previous = qInstallMessageHandler(keepLog);
        CameraExampleHomeState element;
        element.setUjianId("43");
        element.mulai();
        QTRY_VERIFY_WITH_TIMEOUT(publishes("43") >= 1, 10000);
        QTest::qWait(1000);
        qInstallMessageHandler(previous);
        QCOMPARE(logCount(u"proctoring stream started"), 0);
        QVERIFY(logCount(u"proctoring stream not started") >= 1);
        QVERIFY(Dialogs::instance().open().isEmpty());
        ZevaCamera::instance().release();
    }

    // The exam screen closes while a start is on its way: nothing goes on
    // publishing, whether the camera ends the start when told to stop (the
    // real pipeline) or completes it anyway (a camera that only stops what
    // already streams).
    void removedWhileStarting()
    {
        {
            TestPlatform p;
            PlatformServices::instance().add<CameraService>(&m_service);
            ZevaCamera::instance().streamBase = QStringLiteral("rtmp://127.0.0.1:%1/").arg(m_nginx.port());
            ZevaCamera::instance().streamKey = kKey;
            auto element = std::make_unique<CameraExampleHomeState>();
            element->setUjianId("45");
            element->mulai();
            QTRY_VERIFY(element->siap());
            element->onVideoStreamingButtonPressed(); // the pipeline has not reported playing yet
            QVERIFY(!ZevaCamera::instance().controller()->isStreaming());
            element.reset();
            QTest::qWait(2500);
            QVERIFY(!ZevaCamera::instance().controller()->isStreaming());
            QCOMPARE(publishes("45"), 0);
            ZevaCamera::instance().release();
        }
        {
            TestPlatform p;
            FakeCameraService fake;
            fake.list << CameraInfo{"depan", true, 270, "f"};
            PlatformServices::instance().add<CameraService>(&fake);
            auto element = std::make_unique<CameraExampleHomeState>();
            element->setUjianId("46");
            element->mulai();
            QTRY_VERIFY(!fake.made.isEmpty());
            FakeCameraController *c = fake.made.constLast();
            c->deferStart = true;
            element->onVideoStreamingButtonPressed();
            element.reset();
            c->completeStart();
            QVERIFY(!c->streaming);
            QCOMPARE(c->calls.constLast(), QStringLiteral("stop"));
            ZevaCamera::instance().release();
        }
    }

    // Listing the cameras and the microphone again and again (each schedule
    // screen does) leaves no descriptor and no mapping behind, also where no
    // sound server answers.
    void listingLeavesNothingBehind()
    {
        GstCameraService service;
        const auto count = [](const char *dir) { return QDir(QString::fromLatin1(dir)).entryList(QDir::Files | QDir::System).size(); };
        const auto mappings = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) ? maps.readAll().count('\n') : -1;
        };
        service.cameras(); // the registry and the plugins load once
        const int descriptors = count("/proc/self/fd");
        const int mapped = mappings();
        for (int i = 0; i < 20; ++i)
            service.cameras();
        QCOMPARE(count("/proc/self/fd"), descriptors);
        QVERIFY2(mappings() <= mapped + 2, qPrintable(QStringLiteral("%1 -> %2 mappings").arg(mapped).arg(mappings())));
    }

    // No camera service, or no camera: nothing is opened and nothing shown.
    void noCamera()
    {
        TestPlatform p;
        CameraExampleHomeState element;
        element.setUjianId("44");
        element.mulai();
        QVERIFY(!element.siap());
        element.onVideoStreamingButtonPressed();
        FakeCameraService none;
        PlatformServices::instance().add<CameraService>(&none);
        element.buka();
        ZevaCamera::tungguDaftar();
        QCoreApplication::processEvents();
        QVERIFY(!ZevaCamera::instance().controller());
        QVERIFY(Dialogs::instance().open().isEmpty());
    }
};

QTEST_MAIN(TestCamera)
#include "tst_camera.moc"
