#pragma once
// The splash screen's rising particles. The motion rules live here; the QML
// layer only draws a circle per particle at the position given.

#include "appexport.h"

#include <QEasingCurve>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRandomGenerator>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT ParticleModel {
public:
    // A new random path starting at `time` (ms since the layer was first shown).
    void restart(QRandomGenerator &random, double time = 0);
    // Restarts when the path has been run to its end.
    void maintainRestart(QRandomGenerator &random, double time);
    // (t - start) / duration, clamped to 0..1.
    double progress(double time) const;
    // Position as fractions of the layer's width and height.
    QPointF position(double progress) const;
    double size() const { return m_size; }
    double duration() const { return m_duration; }
    double startTime() const { return m_startTime; }
    double startX() const { return m_startX; }
    double endX() const { return m_endX; }

private:
    double m_startX = 0, m_endX = 0;
    double m_duration = 1500, m_startTime = 0;
    double m_size = 0.2;
};

// One particle as the painter sees it for the current frame.
class APP_EXPORT ParticleView : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double x READ x NOTIFY moved)
    Q_PROPERTY(double y READ y NOTIFY moved)
    Q_PROPERTY(double size READ size NOTIFY moved)

public:
    using QObject::QObject;
    double x() const { return m_pos.x(); }
    double y() const { return m_pos.y(); }
    double size() const { return m_size; }
    void set(QPointF pos, double size);

signals:
    void moved();

private:
    QPointF m_pos;
    double m_size = 0;
};

class APP_EXPORT Particles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY particlesChanged)
    Q_PROPERTY(QList<QObject *> particles READ particles NOTIFY particlesChanged)

public:
    explicit Particles(QObject *parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count);
    QList<QObject *> particles() const { return m_views; }
    const QList<ParticleModel> &models() const { return m_models; }

    void seed(quint32 seed) { m_random.seed(seed); }
    // One frame at `elapsedMs` since the layer was first shown: restarts the
    // particles that have finished, then moves every view.
    Q_INVOKABLE void frame(double elapsedMs);

signals:
    void particlesChanged();

private:
    void create();
    int m_count = 5;
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
    QList<ParticleModel> m_models;
    QList<QObject *> m_views;
};
