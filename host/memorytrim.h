#pragma once
#include <QObject>
#include <QTimer>

// Hands the allocator's free pages back to the system once the screens
// have been still for a while. glibc keeps what a screen freed (pictures,
// canvases, the scene graph's buffers, on several threads' arenas) for
// reuse, and over a day of screen changes resident memory creeps up and
// varies by many megabytes from run to run; trimmed, it stays where the
// screens shown need it.
class MemoryTrim : public QObject {
    Q_OBJECT

public:
    static constexpr int kStillMs = 1000;
    explicit MemoryTrim(QObject *parent = nullptr);
    // A screen changed: trims once the screens have been still kStillMs.
    void changed();

private:
    void trim();
    QTimer m_still;
};
