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
    bool broken = false; // the directories cannot be determined

    QString documentsDirectory() const override { return broken ? QString() : documents.path(); }
    QString temporaryDirectory() const override { return broken ? QString() : temporary.path(); }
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
    bool initialize() override { calls << "initialize"; return ok; }
    bool load(const QString &path) override { calls << "load:" + path; return ok; }
    bool play() override { calls << "play"; return ok; }
    bool pause() override { calls << "pause"; return ok; }
    bool stop() override { calls << "stop"; return ok; }
    void setEnded(std::function<void()> e) override { ended = std::move(e); }
};

class FakeNotifications : public LocalNotifications {
public:
    QList<LocalNotification> shown;
    bool initialize() override { return true; }
    bool show(const LocalNotification &n) override { shown << n; return true; }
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
