#include "gstcamera.h"

#include "core/zevacamera.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QLocalSocket>
#include <QMutexLocker>
#include <QUrl>
#include <atomic>

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

namespace {

void initGst()
{
    static const bool done = [] {
        gst_init(nullptr, nullptr);
        return true;
    }();
    Q_UNUSED(done);
}

// Devices found by the last listing, by the identifier given to the
// application. Listings run on a worker thread, controllers open on the
// interface thread.
QMutex devicePathsMutex;
QHash<QString, QString> &devicePaths()
{
    static QHash<QString, QString> paths;
    return paths;
}

QString devicePath(const QString &id)
{
    QMutexLocker lock(&devicePathsMutex);
    return devicePaths().value(id);
}

// Whether a microphone was found, learnt with the camera listing (which runs
// away from the interface thread): -1 not yet asked, 0 no, 1 yes.
std::atomic<int> microphoneFound{-1};

QSize sizeOf(CameraService::Preset preset)
{
    return preset == CameraService::Preset::Low ? QSize(320, 240) : QSize(640, 480);
}

QString text(const gchar *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// A PulseAudio (or PipeWire's pulse) server takes connections: the one the
// user named, or the session's or the system's socket.
bool soundServerAnswers()
{
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true; // asked as the user named it
    QStringList sockets{QStringLiteral("/run/pulse/native")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        sockets.prepend(runtime + QStringLiteral("/pulse/native"));
    for (const QString &path : std::as_const(sockets)) {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500))
            return true;
    }
    return false;
}

// GStreamer 1.22's sound-server device provider, started while no sound
// server answers, leaves three descriptors and a 64 MiB mapping behind each
// time: it is ranked out of the device monitors until a server answers.
void rankSoundServerProvider()
{
    GstPluginFeature *provider = gst_registry_lookup_feature(gst_registry_get(), "pulsedeviceprovider");
    if (!provider)
        return;
    static const guint own = gst_plugin_feature_get_rank(provider);
    gst_plugin_feature_set_rank(provider, soundServerAnswers() ? own : guint(GST_RANK_NONE));
    gst_object_unref(provider);
}

bool probeMicrophone()
{
    const bool found = !GstCameraService::devices("Audio/Source").isEmpty();
    microphoneFound = found ? 1 : 0;
    return found;
}

bool hasMicrophone()
{
    const int known = microphoneFound;
    return known < 0 ? probeMicrophone() : known == 1;
}

// A sample whose memory a picture shows, held as long as the picture lives.
struct Held {
    GstSample *sample;
    GstMapInfo map;
};

void release(void *info)
{
    auto *held = static_cast<Held *>(info);
    gst_buffer_unmap(gst_sample_get_buffer(held->sample), &held->map);
    gst_sample_unref(held->sample);
    delete held;
}

// The preview's picture is the sample's own memory, not a copy of it.
GstFlowReturn newSample(GstAppSink *sink, gpointer self)
{
    GstSample *sample = gst_app_sink_pull_sample(sink);
    if (!sample)
        return GST_FLOW_OK;
    GstCaps *caps = gst_sample_get_caps(sample);
    GstStructure *s = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    int w = 0, h = 0;
    auto *held = new Held{sample, {}};
    if (s && gst_structure_get_int(s, "width", &w) && gst_structure_get_int(s, "height", &h)
        && gst_buffer_map(gst_sample_get_buffer(sample), &held->map, GST_MAP_READ)) {
        if (held->map.size >= gsize(w) * gsize(h) * 4) {
            static_cast<GstCameraController *>(self)->frame(
                QImage(static_cast<const uchar *>(held->map.data), w, h, w * 4, QImage::Format_RGBX8888, release,
                       held));
            return GST_FLOW_OK;
        }
        gst_buffer_unmap(gst_sample_get_buffer(sample), &held->map);
    }
    delete held;
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

// A message's text with the stream key taken out.
QString errorText(GstMessage *message)
{
    GError *error = nullptr;
    gchar *debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    const QString t = ZevaCamera::tanpaKunci(text(error ? error->message : nullptr));
    if (error)
        g_error_free(error);
    g_free(debug);
    return t;
}

} // namespace

// GStreamer starts when a camera is first asked for, not with the program:
// its plugin registry would otherwise delay the first frame.
GstCameraService::GstCameraService() = default;

QList<CameraInfo> GstCameraService::cameras()
{
    initGst();
    rankSoundServerProvider();
    QList<CameraInfo> list;
    QHash<QString, QString> paths;
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
    if (gst_device_monitor_start(monitor)) {
        GList *devices = gst_device_monitor_get_devices(monitor);
        int n = 0;
        for (GList *d = devices; d; d = d->next) {
            GstDevice *device = GST_DEVICE(d->data);
            GstStructure *props = gst_device_get_properties(device);
            CameraInfo info;
            gchar *name = gst_device_get_display_name(device);
            info.name = text(name);
            g_free(name);
            const QString location = props ? text(gst_structure_get_string(props, "api.libcamera.location")) : QString();
            // Front, unless the device says otherwise.
            info.frontFacing = location.isEmpty() || location == u"front";
            info.id = QStringLiteral("v4l2-%1").arg(n++);
            QString path = props ? text(gst_structure_get_string(props, "api.v4l2.path")) : QString();
            if (path.isEmpty() && props)
                path = text(gst_structure_get_string(props, "device.path"));
            paths.insert(info.id, path);
            if (props)
                gst_structure_free(props);
            list << info;
        }
        g_list_free_full(devices, gst_object_unref);
        gst_device_monitor_stop(monitor);
    }
    gst_object_unref(monitor);
    {
        QMutexLocker lock(&devicePathsMutex);
        devicePaths() = paths;
    }
    // Found here, so that opening a camera later asks nothing of the devices.
    probeMicrophone();
#ifdef ZEVANTA_SYNTHETIC_CAMERA
    if (m_synthetic)
        list << CameraInfo{QStringLiteral("Kamera uji (gambar bergerak)"), true, 270, QString::fromLatin1(kSyntheticId)};
#endif
    return list;
}

QStringList GstCameraService::devices(const char *deviceClass)
{
    initGst();
    rankSoundServerProvider();
    QStringList names;
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, deviceClass, nullptr);
    if (gst_device_monitor_start(monitor)) {
        GList *devices = gst_device_monitor_get_devices(monitor);
        for (GList *d = devices; d; d = d->next) {
            gchar *name = gst_device_get_display_name(GST_DEVICE(d->data));
            names << text(name);
            g_free(name);
        }
        g_list_free_full(devices, gst_object_unref);
        gst_device_monitor_stop(monitor);
    }
    gst_object_unref(monitor);
    return names;
}

std::unique_ptr<CameraController> GstCameraService::createController(const CameraInfo &camera, Preset picture,
                                                                     std::optional<Preset> streaming, bool,
                                                                     bool enableAudio)
{
    initGst();
    return std::make_unique<GstCameraController>(camera, sizeOf(streaming.value_or(picture)), enableAudio,
                                                 enableAudio && hasMicrophone());
}

GstCameraController::GstCameraController(const CameraInfo &camera, QSize size, bool enableAudio, bool microphone)
    : m_camera(camera)
    , m_size(size)
    , m_enableAudio(enableAudio)
    , m_microphone(microphone)
{
    m_bus.setInterval(200);
    connect(&m_bus, &QTimer::timeout, this, &GstCameraController::poll);
}

GstCameraController::~GstCameraController()
{
    setFrameCallback({});
    endPublish();
    if (m_capture) {
        gst_element_set_state(m_capture, GST_STATE_NULL);
        gst_object_unref(m_capture);
    }
    if (m_gate)
        gst_object_unref(m_gate);
}

// The preview is converted for the screen only while someone looks: a
// frame callback is set, or a picture was asked for within two seconds.
void GstCameraController::openPreview(bool open) const
{
    if (!m_gate || open == m_previewOpen)
        return;
    m_previewOpen = open;
    g_object_set(m_gate, "drop", open ? FALSE : TRUE, nullptr);
}

void GstCameraController::initialize(Done done)
{
    if (m_initialized)
        return done(true, {});
    QString source;
#ifdef ZEVANTA_SYNTHETIC_CAMERA
    if (m_camera.id == QLatin1String(GstCameraService::kSyntheticId)) {
        source = QStringLiteral("videotestsrc is-live=true pattern=smpte horizontal-speed=3");
    } else
#endif
    {
        const QString path = devicePath(m_camera.id);
        if (path.isEmpty() || path.contains(u'"'))
            return done(false, {QStringLiteral("CameraNotFound"), QStringLiteral("the camera is gone")});
        source = QStringLiteral("v4l2src device=\"%1\"").arg(path);
    }
    // Converted once to what the encoder takes; the preview converts its
    // own copy for the screen, the stream's frames go to the publish
    // pipeline by reference.
    const QString description =
        source
        + QStringLiteral(" ! videoconvert ! videoscale ! video/x-raw,format=I420,width=%1,height=%2,framerate=15/1"
                         " ! tee name=t t. ! queue leaky=downstream max-size-buffers=2 ! valve name=gate"
                         " ! videoconvert"
                         " ! video/x-raw,format=RGBx ! appsink name=preview max-buffers=1 drop=true sync=false"
                         " t. ! queue leaky=downstream max-size-buffers=5"
                         " ! appsink name=stream max-buffers=2 drop=true sync=false")
              .arg(m_size.width())
              .arg(m_size.height());
    GError *error = nullptr;
    m_capture = gst_parse_launch(description.toUtf8().constData(), &error);
    if (!m_capture || error) {
        const QString why = text(error ? error->message : "no pipeline");
        if (error)
            g_error_free(error);
        if (m_capture) {
            gst_object_unref(m_capture);
            m_capture = nullptr;
        }
        return done(false, {QStringLiteral("CameraError"), why});
    }
    GstElement *sink = gst_bin_get_by_name(GST_BIN(m_capture), "preview");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = newSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
    gst_object_unref(sink);
    sink = gst_bin_get_by_name(GST_BIN(m_capture), "stream");
    GstAppSinkCallbacks handOff{};
    handOff.new_sample = [](GstAppSink *sink, gpointer self) {
        static_cast<GstCameraController *>(self)->streamSample(sink);
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &handOff, this, nullptr);
    gst_object_unref(sink);
    m_gate = gst_bin_get_by_name(GST_BIN(m_capture), "gate");
    m_asked.start();
    if (gst_element_set_state(m_capture, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return done(false, {QStringLiteral("CameraAccessDenied"), QStringLiteral("the camera could not be opened")});
    m_initialized = true;
    m_bus.start();
    done(true, {});
}

void GstCameraController::startStreaming(const QString &url, Done done)
{
    if (!m_initialized)
        return done(false, {QStringLiteral("Uninitialized"), QStringLiteral("the camera is not open")});
    if (m_streaming || m_publish)
        return done(false, {QStringLiteral("StreamingAlreadyStarted"), QStringLiteral("a stream is running")});
    const QString sound = m_microphone ? QStringLiteral("autoaudiosrc")
                                       : QStringLiteral("audiotestsrc is-live=true wave=silence"); // silence without a microphone
    m_rate.reset();
    const int startKbps = m_rate.kbps();
    const QString description =
        // The capture's frames arrive through the app source, stamped with
        // this pipeline's own clock; the oldest go when it falls behind. A
        // key frame every 2 s (30 frames), the live-streaming norm: a proctor
        // who joins waits no longer for a picture.
        QStringLiteral("appsrc name=src is-live=true format=time do-timestamp=true max-buffers=5 leaky-type=downstream"
                       " caps=video/x-raw,format=I420,width=%1,height=%2,framerate=15/1 ! queue"
                       " ! x264enc name=enc tune=zerolatency speed-preset=veryfast bitrate=%4 key-int-max=30"
                       " ! video/x-h264,profile=baseline ! h264parse ! queue ! mux."
                       " %3 ! valve name=soundgate ! audioconvert ! audioresample ! audio/x-raw,rate=44100,channels=1"
                       " ! voaacenc bitrate=%5 ! aacparse ! queue ! mux."
                       // What waits for the network: the measure the rate follows.
                       " flvmux name=mux streamable=true"
                       " ! queue name=backlog max-size-buffers=0 max-size-time=0 max-size-bytes=4194304"
                       " ! rtmp2sink name=sink")
            .arg(m_size.width())
            .arg(m_size.height())
            .arg(sound)
            .arg(m_yielding ? std::min(kYieldKbps, startKbps) : startKbps)
            .arg(kAudioKbps * 1000);
    m_socket.reset(quint16(QUrl(url).port(1935)));
    m_frameStep = 1;
    m_dropping = false;
    m_sinceAdapt.start();
    GError *error = nullptr;
    m_publish = gst_parse_launch(description.toUtf8().constData(), &error);
    if (!m_publish || error) {
        const QString why = text(error ? error->message : "no pipeline");
        if (error)
            g_error_free(error);
        endPublish();
        return done(false, {QStringLiteral("StreamError"), why});
    }
    // The address goes in as a property, never through the pipeline text.
    GstElement *sink = gst_bin_get_by_name(GST_BIN(m_publish), "sink");
    g_object_set(sink, "location", url.toUtf8().constData(), nullptr);
    gst_object_unref(sink);
    {
        QMutexLocker lock(&m_mutex);
        m_source = gst_bin_get_by_name(GST_BIN(m_publish), "src");
    }
    // What leaves the backlog for the network: while it is held back, the line's capacity.
    if (GstElement *backlog = gst_bin_get_by_name(GST_BIN(m_publish), "backlog")) {
        GstPad *out = gst_element_get_static_pad(backlog, "src");
        gst_pad_add_probe(
            out, GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad *, GstPadProbeInfo *info, gpointer self) {
                static_cast<GstCameraController *>(self)->m_sentBytes +=
                    qint64(gst_buffer_get_size(GST_PAD_PROBE_INFO_BUFFER(info)));
                return GST_PAD_PROBE_OK;
            },
            this, nullptr);
        gst_object_unref(out);
        gst_object_unref(backlog);
    }
    m_sentBytes = 0;
    m_sentBefore = 0;
    m_startDone = std::move(done);
    if (gst_element_set_state(m_publish, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        endPublish();
        return;
    }
    poll();
}

void GstCameraController::setYield(bool yielding)
{
    if (yielding == m_yielding)
        return;
    m_yielding = yielding;
    applyBitrate();
}

GstElement *GstCameraController::encoder() const
{
    return m_publish ? gst_bin_get_by_name(GST_BIN(m_publish), "enc") : nullptr;
}

void GstCameraController::requestTimed(int connectMs, int handshakeMs)
{
    const bool hid = m_rate.pathHidesQueue();
    m_rate.requestTimed(connectMs, handshakeMs);
    if (hid != m_rate.pathHidesQueue())
        qCInfo(lcCamera) << "the path answers for the server" << (m_rate.pathHidesQueue() ? "" : "no longer")
                         << "(TCP" << connectMs << "ms, TLS" << handshakeMs << "ms)";
    qCDebug(lcCamera) << "request handshakes: TCP" << connectMs << "ms, TLS" << handshakeMs << "ms";
    if (m_publish)
        applyBitrate();
}

void GstCameraController::applyBitrate()
{
    const guint kbps = guint(m_yielding ? std::min(kYieldKbps, m_rate.kbps()) : m_rate.kbps());
    // x264enc takes a new rate while it plays.
    if (GstElement *enc = encoder()) {
        guint now = 0;
        g_object_get(enc, "bitrate", &now, nullptr);
        if (now != kbps) {
            g_object_set(enc, "bitrate", kbps, nullptr);
            qCDebug(lcCamera) << "stream video rate" << kbps << "kbit/s";
        }
        gst_object_unref(enc);
    }
}

void GstCameraController::adapt()
{
    // Until the server has taken the first bytes the connection is still
    // being made: what waits then says nothing about the line.
    if (m_sentBytes == 0) {
        m_sinceAdapt.restart();
        return;
    }
    GstElement *backlog = m_publish ? gst_bin_get_by_name(GST_BIN(m_publish), "backlog") : nullptr;
    if (!backlog)
        return;
    guint queued = 0;
    g_object_get(backlog, "current-level-bytes", &queued, nullptr);
    gst_object_unref(backlog);
    // The bytes waiting here and in the socket, as the time they take at
    // the stream's rate, plus the delay the line's own queue adds.
    const StreamSocket::Reading socket = m_socket.read();
    const qint64 waiting = qint64(queued) + socket.unsentBytes;
    const int streamKbps = videoBitrate() + kAudioKbps;
    const int backlogMs = int(waiting * 8 / std::max(1, streamKbps)) + socket.queueDelayMs;
    const int elapsed = int(std::min<qint64>(m_sinceAdapt.restart(), 5000));
    // What got through: what the far end took where the connection is
    // known, else what left the backlog.
    const qint64 sent = socket.found ? socket.ackedBytes : qint64(m_sentBytes);
    const qint64 sentNow = std::max<qint64>(0, sent - m_sentBefore); // a new connection counts from 0
    m_sentBefore = sent;
    const int before = m_rate.frameStep();
    const bool wasDropping = m_rate.dropping();
    // Until the far end has taken more than the handshake and the publish
    // commands, the connection is still being made and the element holds
    // the stream back: that says nothing about the line.
    if (socket.found && !publishing(socket))
        m_rate.connecting(backlogMs);
    else
        m_rate.observe({backlogMs, socket.queueDelayMs, sentNow, socket.unsentBytes > 0, elapsed});
    qCDebug(lcCamera) << "stream backlog" << backlogMs << "ms:" << queued << "bytes queued," << socket.unsentBytes
                      << "unsent," << socket.queueDelayMs << "ms line delay" << (socket.found ? "" : "(no socket)")
                      << "," << m_rate.hiddenBytes() << "bytes further on; line" << m_rate.lineKbps() << "kbit/s";
    m_frameStep = m_rate.frameStep();
    // While the exam waits for an answer, frames that would queue behind
    // what is already waiting are held back: the request goes first.
    m_dropping = m_rate.dropping() || (m_yielding && m_rate.backlogMs() >= StreamRate::kClearBelowMs);
    // The sound too: after an outage what waits would otherwise be minutes
    // of it, ahead of the exam's requests.
    if (GstElement *gate = gst_bin_get_by_name(GST_BIN(m_publish), "soundgate")) {
        gboolean was = FALSE;
        g_object_get(gate, "drop", &was, nullptr);
        if (bool(was) != m_dropping)
            g_object_set(gate, "drop", gboolean(m_dropping), nullptr);
        gst_object_unref(gate);
    }
    if (before != m_rate.frameStep() || wasDropping != m_rate.dropping())
        qCInfo(lcCamera) << "stream backlog" << m_rate.backlogMs() << "ms: every" << m_rate.frameStep()
                         << "frame(s)" << (m_rate.dropping() ? ", dropping until it drains" : "");
    applyBitrate();
}

int GstCameraController::videoBitrate() const
{
    guint kbps = 0;
    if (GstElement *enc = encoder()) {
        g_object_get(enc, "bitrate", &kbps, nullptr);
        gst_object_unref(enc);
    }
    return int(kbps);
}

void GstCameraController::stopStreaming(Done done)
{
    const bool was = m_streaming;
    endPublish();
    if (was)
        done(true, {});
    else
        done(false, {QStringLiteral("NotStreaming"), QStringLiteral("no stream runs")});
}

void GstCameraController::endPublish()
{
    m_streaming = false;
    GstElement *source = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        std::swap(source, m_source);
    }
    if (source)
        gst_object_unref(source);
    if (m_publish) {
        gst_element_set_state(m_publish, GST_STATE_NULL);
        gst_object_unref(m_publish);
        m_publish = nullptr;
    }
    if (m_startDone) {
        Done done = std::move(m_startDone);
        m_startDone = {};
        done(false, {QStringLiteral("StreamError"), QStringLiteral("the stream could not be started")});
    }
}

bool GstCameraController::publishing(const StreamSocket::Reading &socket)
{
    // The server has taken more than the handshake and the commands.
    return socket.found && socket.ackedBytes >= kConnectingBytes;
}

void GstCameraController::poll()
{
    {
        QMutexLocker lock(&m_mutex);
        openPreview(m_frameCallback || m_asked.elapsed() < 2000);
    }
    if (m_capture) {
        GstBus *bus = gst_element_get_bus(m_capture);
        while (GstMessage *m = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
            qCWarning(lcCamera).noquote() << "camera:" << errorText(m);
            m_initialized = false;
            gst_message_unref(m);
        }
        gst_object_unref(bus);
    }
    if (!m_publish)
        return;
    GstBus *bus = gst_element_get_bus(m_publish);
    bool ended = false;
    while (GstMessage *m = gst_bus_pop_filtered(
               bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS | GST_MESSAGE_STATE_CHANGED))) {
        if (GST_MESSAGE_TYPE(m) == GST_MESSAGE_ERROR) {
            qCDebug(lcCamera).noquote() << "stream ended:" << errorText(m);
            ended = true;
        } else if (GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS) {
            ended = true;
        } else if (GST_MESSAGE_SRC(m) == GST_OBJECT(m_publish)) {
            GstState now;
            gst_message_parse_state_changed(m, nullptr, &now, nullptr);
            if (now == GST_STATE_PLAYING && !m_streaming)
                m_streaming = true;
        }
        gst_message_unref(m);
        if (ended)
            break;
    }
    gst_object_unref(bus);
    if (ended) {
        endPublish();
        return;
    }
    if (!m_streaming)
        return;
    // Playing is not publishing: the element connects on its own, and a
    // server that refuses the stream (its name still held by a publisher
    // whose connection died) says so only after the handshake.
    if (m_startDone) {
        if (!StreamSocket::kReadable || publishing(m_socket.read())) {
            Done done = std::move(m_startDone);
            m_startDone = {};
            done(true, {});
        }
    }
    adapt();
}

void GstCameraController::streamSample(GstAppSink *sink)
{
    GstSample *sample = gst_app_sink_pull_sample(sink);
    if (!sample)
        return;
    GstElement *source = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        if (m_source)
            source = GST_ELEMENT(gst_object_ref(m_source));
    }
    // The picture is shared with the preview, not copied: a new buffer
    // around the same memory, without the capture's time stamps, so that
    // the app source stamps it with the publish pipeline's clock.
    // Fewer frames, or none, while the line cannot take them: dropped here,
    // before the encoder, so the picture stays whole.
    const unsigned n = m_frameCount++;
    if (source && (m_dropping || n % unsigned(m_frameStep) != 0)) {
        gst_object_unref(source);
        source = nullptr;
    }
    if (source) {
        GstBuffer *buffer = gst_buffer_copy(gst_sample_get_buffer(sample));
        GST_BUFFER_PTS(buffer) = GST_CLOCK_TIME_NONE;
        GST_BUFFER_DTS(buffer) = GST_CLOCK_TIME_NONE;
        gst_app_src_push_buffer(GST_APP_SRC(source), buffer);
        gst_object_unref(source);
    }
    gst_sample_unref(sample);
}

QImage GstCameraController::previewFrame() const
{
    QMutexLocker lock(&m_mutex);
    m_asked.restart();
    openPreview(true);
    return m_frame;
}

void GstCameraController::setFrameCallback(std::function<void()> callback)
{
    QMutexLocker lock(&m_mutex);
    m_frameCallback = std::move(callback);
    if (m_frameCallback)
        openPreview(true);
}

void GstCameraController::frame(QImage image)
{
    std::function<void()> callback;
    {
        QMutexLocker lock(&m_mutex);
        m_frame = std::move(image);
        callback = m_frameCallback;
    }
    if (callback)
        callback();
}
