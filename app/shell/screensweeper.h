#pragma once
// Screens left behind keep what they made (their models, pictures and the
// objects behind them) until the script engine collects its garbage, which
// it does as its own heap fills, not as the memory behind it grows: over a
// day of screens, megabytes. Once the screens have been still for a moment
// (a person reading, not a transition under way), a collection is asked for.

#include <QObject>
#include <QTimer>

class QQmlEngine;

class ScreenSweeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kStillMs = 1000;
    explicit ScreenSweeper(QQmlEngine &engine);

private:
    QTimer m_still;
};
