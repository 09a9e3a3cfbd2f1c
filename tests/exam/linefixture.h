// The exam on a candidate's own line, for the tests and the network
// benchmark: the stand-in and the test RTMP server behind one shaped link,
// an exam screen with the (synthetic) camera streaming to it.
#pragma once

#include "examfixture.h"
#include "gstcamera.h"
#include "rtmpserver.h"
#include "shapedline.h"
#include "core/zevacamera.h"
#include "platform/platformservices.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace examline {

inline const QString kKey = QStringLiteral("qwertyuiopasdfghjklzx");

class LineSetup {
public:
    // The stand-in, accepting `kKey` for publishing, and the RTMP server.
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const int publish = freePort();
        QFile keyFile(m_dir.filePath("stream-key"));
        if (!keyFile.open(QIODevice::WriteOnly) || keyFile.write(kKey.toUtf8()) != kKey.size())
            return false;
        keyFile.close();
        server = std::make_unique<DemoServer>(QStringLiteral("demo"),
                                              QStringList{"--publish-port", QString::number(publish),
                                                          "--stream-key-file", keyFile.fileName()});
        if (!server->isRunning() || !m_rtmp.start(m_dir.filePath("nginx"), publish))
            return false;
        m_camera.setSynthetic(true);
        return GstCameraService::kSyntheticBuilt;
    }

    // The exam screen of `section` (1, Structure, by default) reached over `line`, the camera on;
    // nullptr when it does not come up. `withCamera` false: the same line
    // without the stream (the floor to compare with).
    std::unique_ptr<AppView> openExam(const LineProfile &line, bool withCamera = true, const QString &stats = {},
                                      int section = 1)
    {
        this->line = std::make_unique<ShapedLine>();
        const int https = freePort();
        const int rtmp = freePort();
        rtmpPort = rtmp;
        if (!this->line->start(line, {{https, QUrl(server->baseUrl()).port()}, {rtmp, m_rtmp.port()}},
                               stats.isEmpty() ? qEnvironmentVariable("ZEVANTA_LINE_STATS") : stats))
            return nullptr;
        const QString shaped = QStringLiteral("https://127.0.0.1:%1/").arg(https);
        auto view = std::make_unique<AppView>(shaped);
        server->signInApp();
        Link::instance().setBaseUrl(shaped);
        PlatformServices::instance().add<CameraService>(&m_camera);
        ZevaCamera::instance().streamBase = QStringLiteral("rtmp://127.0.0.1:%1/").arg(rtmp);
        ZevaCamera::instance().streamKey = kKey;
        if (!view->load())
            return nullptr;
        QJsonObject doc = dokumen(*server, section);
        doc["streaming"] = withCamera ? "y" : "n";
        Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", teks(doc)}});
        if (!QTest::qWaitFor([&view] { return view->currentName() == u"Ujian"; }))
            return nullptr;
        return view;
    }

    // The stream's controller, once it publishes; nullptr after `ms`.
    static GstCameraController *streaming(int ms = 20000)
    {
        const bool on = QTest::qWaitFor(
            [] { return ZevaCamera::instance().controller() && ZevaCamera::instance().controller()->isStreaming(); },
            ms);
        return on ? dynamic_cast<GstCameraController *>(ZevaCamera::instance().controller()) : nullptr;
    }

    // The end of an exam screen: its stream stops, nothing is left on the line.
    void close(std::unique_ptr<AppView> &view)
    {
        Navigator::instance().replace(Layar::Home);
        view.reset();
        ZevaCamera::instance().release();
        waitSettled();
        line.reset();
    }

    std::unique_ptr<DemoServer> server;
    std::unique_ptr<ShapedLine> line;
    int rtmpPort = 0; // the line's port for the stream

private:
    QTemporaryDir m_dir;
    RtmpServer m_rtmp;
    GstCameraService m_camera;
};

// One answer at a candidate's pace: a letter, then Enter, as soon as the
// question shows. The time until the next question shows, in ms; -1 when it
// does not within `limitMs`.
inline int answerOne(AppView &view, UjianState &u, int limitMs = 12000)
{
    const int from = u.currentNo();
    QElapsedTimer clock;
    clock.start();
    view.press(Qt::Key_B);
    view.press(Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return u.currentNo() != from; }, limitMs))
        return -1;
    return int(clock.elapsed());
}

// What the line carried up on `port` between two moments of its log (seconds
// since it started), as kbit/s; -1 when the log does not cover them.
inline double streamKbps(const QString &statsFile, int port, double from, double to)
{
    QFile f(statsFile);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    double first = -1, last = -1, t0 = 0, t1 = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QJsonObject r = QJsonDocument::fromJson(line).object();
        if (r.isEmpty())
            continue;
        const double t = r["t"].toDouble();
        const double bytes = r["up"].toObject()[QString::number(port)].toDouble();
        if (t >= from && first < 0)
            first = bytes, t0 = t;
        if (t <= to)
            last = bytes, t1 = t;
    }
    return first >= 0 && t1 > t0 ? (last - first) * 8 / 1000 / (t1 - t0) : -1;
}

} // namespace examline
using namespace examline;
