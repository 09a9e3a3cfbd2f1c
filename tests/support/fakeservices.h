#pragma once
// Platform services for tests: a scratch documents directory and recorders.

#include "platform/services.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <QTemporaryDir>
#include <QUrl>

class FakePaths : public PathService {
public:
    QTemporaryDir documents;
    QTemporaryDir temporary;
    QTemporaryDir cache;
    bool broken = false; // the directories cannot be determined

    QString documentsDirectory() const override { return broken ? QString() : documents.path(); }
    QString temporaryDirectory() const override { return broken ? QString() : temporary.path(); }
    QString cacheDirectory() const override { return broken ? QString() : cache.path(); }
};

class FakeUrlLauncher : public UrlLauncher {
public:
    QList<QUrl> opened;
    bool succeed = true;
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return succeed;
    }
};

// Records what the exam asks of the audio player; reports `ok` for each call.
class FakeAudioPlayer : public AudioPlayer {
public:
    QStringList calls; // "initialize", "load:PATH", "play", "pause", "stop"
    bool ok = true;
    std::function<void()> ended;
    std::function<void()> failed;
    bool initialize() override { calls << "initialize"; return ok; }
    bool load(const QString &path) override { calls << "load:" + path; return ok; }
    bool play() override { calls << "play"; return ok; }
    bool pause() override { calls << "pause"; return ok; }
    bool stop() override { calls << "stop"; return ok; }
    void setEnded(std::function<void()> e) override { ended = std::move(e); }
    void setFailed(std::function<void()> f) override { failed = std::move(f); }
};

class FakeNotifications : public LocalNotifications {
public:
    QList<LocalNotification> shown;
    bool initialize() override { return true; }
    bool show(const LocalNotification &n) override { shown << n; return true; }
};

// A camera that does what the test tells it: initialisation and stream
// starts succeed unless told otherwise; every call is recorded.
class FakeCameraController : public CameraController {
public:
    CameraInfo info;
    CameraService::Preset picture = CameraService::Preset::Low;
    bool initOk = true;
    bool startOk = true;
    bool initialized = false;
    bool streaming = false;
    // Starts wait for completeStart(), as a real stream's connection does.
    bool deferStart = false;
    Done pendingStart;
    QStringList calls; // "initialize", "start:URL", "stop"
    QList<bool> yields; // each setYield
    void setYield(bool yielding) override { yields << yielding; }
    CameraInfo camera() const override { return info; }
    // A start-up that never completes (a camera stuck opening): the callback,
    // and whatever it holds, is kept.
    bool deferInit = false;
    Done pendingInit;
    void initialize(Done done) override
    {
        calls << "initialize";
        if (deferInit) {
            pendingInit = std::move(done);
            return;
        }
        initialized = initOk;
        done(initOk, initOk ? CameraError{} : CameraError{"CameraAccessDenied", "no access"});
    }
    void startStreaming(const QString &url, Done done) override
    {
        calls << "start:" + url;
        if (deferStart && initialized && !streaming) {
            pendingStart = std::move(done);
            return;
        }
        streaming = startOk && initialized && !streaming;
        done(streaming, streaming ? CameraError{} : CameraError{"StreamError", "refused " + url});
    }
    void completeStart()
    {
        streaming = startOk;
        Done done = std::move(pendingStart);
        pendingStart = {};
        if (done)
            done(streaming, streaming ? CameraError{} : CameraError{"StreamError", "refused"});
    }
    void stopStreaming(Done done) override
    {
        calls << "stop";
        const bool was = streaming;
        streaming = false;
        done(was, {});
    }
    bool isInitialized() const override { return initialized; }
    bool isStreaming() const override { return streaming; }
    QSize previewSize() const override { return {320, 240}; }
    QImage previewFrame() const override { return {}; }
    void setFrameCallback(std::function<void()>) override {}
};

class FakeCameraService : public CameraService {
public:
    QList<CameraInfo> list;
    QList<FakeCameraController *> made; // owned by whoever holds them
    bool initOk = true;
    bool deferInit = false;
    QList<CameraInfo> cameras() override { return list; }
    std::unique_ptr<CameraController> createController(const CameraInfo &camera, Preset picture, std::optional<Preset>,
                                                       bool, bool) override
    {
        auto c = std::make_unique<FakeCameraController>();
        c->info = camera;
        c->picture = picture;
        c->initOk = initOk;
        c->deferInit = deferInit;
        made << c.get();
        return c;
    }
};

class FakeVibration : public Vibration {
public:
    QList<int> durations;
    bool vibrate(int ms) override { durations << ms; return true; }
};

// A tick source the test drives: tick() ticks every running source once.
class ManualTicks {
public:
    ManualTicks();
    ~ManualTicks();
    void tick();
};

// Presses button `button` of the top-most dialog, as a click would.
void chooseOnTopDialog(int button);

// Registers fresh fakes and resets the process-wide state; one per test case.
// Waits until every request sent has been handled; false on timeout.
bool waitSettled(int timeoutMs = 15000);

class TestPlatform {
public:
    TestPlatform();
    ~TestPlatform();
    FakePaths paths;
    FakeUrlLauncher urls;
    FakeAudioPlayer audio;
    FakeVibration vibration;
    FakeNotifications notifications;
};
