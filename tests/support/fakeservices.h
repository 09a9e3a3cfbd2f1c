#pragma once
// Platform services for tests: a scratch documents directory and recorders.

#include "platform/services.h"

#include <QList>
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

// Registers fresh fakes and resets the process-wide state; one per test case.
// Waits until every request sent has been handled; false on timeout.
bool waitSettled(int timeoutMs = 15000);

class TestPlatform {
public:
    TestPlatform();
    ~TestPlatform();
    FakePaths paths;
    FakeUrlLauncher urls;
};
