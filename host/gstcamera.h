#pragma once
// The camera service of this desktop, with GStreamer 1.22. Each controller
// owns a capture pipeline for as long as it lives (camera -> I420 -> tee -> a
// small preview sink, and a stream sink), and builds a publish pipeline at
// each stream start (app source fed the stream sink's frames by reference ->
// H.264 baseline, sound -> AAC, FLV -> rtmp2sink). An ERROR or EOS on the publish pipeline ends the stream: the
// controller then reads "not streaming" and the next attempt starts anew.
// Cameras come from GStreamer's device monitor; a setting adds a synthetic
// front camera (a moving test picture) for machines without one.

#include "platform/services.h"
#include "streamrate.h"
#include "streamsocket.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <atomic>

typedef struct _GstElement GstElement;
typedef struct _GstAppSink GstAppSink;

class GstCameraService : public CameraService {
public:
    // The synthetic camera is a development aid: a release build has none,
    // whatever the setting says.
#ifdef ZEVANTA_SYNTHETIC_CAMERA
    static constexpr bool kSyntheticBuilt = true;
#else
    static constexpr bool kSyntheticBuilt = false;
#endif
    GstCameraService();
    void setSynthetic(bool on) { m_synthetic = on && kSyntheticBuilt; }
    QList<CameraInfo> cameras() override;
    std::unique_ptr<CameraController> createController(const CameraInfo &camera, Preset picture,
                                                       std::optional<Preset> streaming, bool useOpenGL,
                                                       bool enableAudio) override;
    static constexpr const char *kSyntheticId = "synthetic";
    // The display names of the devices of a GStreamer class ("Audio/Sink").
    static QStringList devices(const char *deviceClass);

private:
    bool m_synthetic = false;
};

class GstCameraController : public QObject, public CameraController {
    Q_OBJECT

public:
    GstCameraController(const CameraInfo &camera, QSize size, bool enableAudio, bool microphone);
    ~GstCameraController() override;

    CameraInfo camera() const override { return m_camera; }
    void initialize(Done done) override;
    void startStreaming(const QString &url, Done done) override;
    void stopStreaming(Done done) override;
    bool isInitialized() const override { return m_initialized; }
    bool isStreaming() const override { return m_streaming; }
    QSize previewSize() const override { return m_size; }
    QImage previewFrame() const override;
    void setFrameCallback(std::function<void()> callback) override;
    void setYield(bool yielding) override;
    void requestTimed(int connectMs, int handshakeMs) override;
    // The video encoder's rate now, kbit/s; 0 without a stream.
    int videoBitrate() const;
    // Of the frames captured, every frameStep()-th is streamed; none while
    // droppingFrames().
    int frameStep() const { return m_frameStep; }
    bool droppingFrames() const { return m_dropping; }
    static constexpr int kVideoKbps = StreamRate::kCeilingKbps;
    static constexpr int kYieldKbps = StreamRate::kFloorKbps;
    static constexpr int kAudioKbps = 128;
    // The RTMP handshake (C0 to C2, 3,073 bytes) and the commands up to the publish.
    static constexpr qint64 kConnectingBytes = 4096;

    // Called by the preview sink on GStreamer's thread.
    void frame(QImage image);
    // Called by the stream sink on GStreamer's thread: the frame to the
    // publish pipeline, while there is one.
    void streamSample(GstAppSink *sink);

private:
    void poll();
    void endPublish();
    CameraInfo m_camera;
    QSize m_size;
    bool m_enableAudio;
    bool m_microphone;
    GstElement *m_capture = nullptr;
    GstElement *m_publish = nullptr;
    bool m_yielding = false;
    void applyBitrate();
    // Reads the stream's backlog and steers its rate.
    void adapt();
    // The connection has carried the stream itself, past its setting up.
    static bool publishing(const StreamSocket::Reading &socket);
    StreamRate m_rate{kAudioKbps};
    std::atomic<qint64> m_sentBytes{0}; // through the backlog, on GStreamer's thread
    qint64 m_sentBefore = 0;
    StreamSocket m_socket;
    QElapsedTimer m_sinceAdapt;
    std::atomic<int> m_frameStep{1};
    std::atomic<bool> m_dropping{false};
    std::atomic<unsigned> m_frameCount{0}; // on GStreamer's thread
    GstElement *encoder() const; // the stream's encoder, referenced; nullptr without one
    bool m_initialized = false;
    bool m_streaming = false;
    Done m_startDone;
    QTimer m_bus;
    void openPreview(bool open) const; // with m_mutex held
    mutable QMutex m_mutex; // guards the five below
    QImage m_frame;
    std::function<void()> m_frameCallback;
    GstElement *m_source = nullptr; // the publish pipeline's app source
    mutable QElapsedTimer m_asked;  // since a picture was last asked for
    mutable bool m_previewOpen = true;
    GstElement *m_gate = nullptr;   // the preview's valve
};
