#pragma once
// The camera service of this desktop, with GStreamer 1.22. Each controller
// owns a capture pipeline for as long as it lives (camera -> tee -> a small
// preview sink, and an inter-pipeline sink), and builds a publish pipeline at
// each stream start (inter source -> H.264 baseline, sound -> AAC, FLV ->
// rtmp2sink). An ERROR or EOS on the publish pipeline ends the stream: the
// controller then reads "not streaming" and the next attempt starts anew.
// Cameras come from GStreamer's device monitor; a setting adds a synthetic
// front camera (a moving test picture) for machines without one.

#include "platform/services.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QTimer>

typedef struct _GstElement GstElement;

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

    // Called by the preview sink on GStreamer's thread.
    void frame(QImage image);

private:
    void poll();
    void endPublish();
    CameraInfo m_camera;
    QSize m_size;
    bool m_enableAudio;
    bool m_microphone;
    QString m_channel;
    GstElement *m_capture = nullptr;
    GstElement *m_publish = nullptr;
    bool m_initialized = false;
    bool m_streaming = false;
    Done m_startDone;
    QTimer m_bus;
    mutable QMutex m_mutex; // guards the two below
    QImage m_frame;
    std::function<void()> m_frameCallback;
};
