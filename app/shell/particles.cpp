#include "shell/particles.h"

#include <algorithm>

namespace {
const QEasingCurve &sineInOut()
{
    static const QEasingCurve curve(QEasingCurve::InOutSine);
    return curve;
}

// The standard ease-in curve, cubic-bezier(0.42, 0, 1, 1).
const QEasingCurve &easeIn()
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    return curve;
}
} // namespace

void ParticleModel::restart(QRandomGenerator &random, double time)
{
    m_startX = -0.2 + 1.4 * random.generateDouble();
    m_endX = -0.2 + 1.4 * random.generateDouble();
    m_duration = 3.0 * (500 + random.bounded(1000));
    m_startTime = time;
    m_size = 0.2 + 0.4 * random.generateDouble();
}

double ParticleModel::progress(double time) const
{
    return std::clamp((time - m_startTime) / m_duration, 0.0, 1.0);
}

void ParticleModel::maintainRestart(QRandomGenerator &random, double time)
{
    if (progress(time) == 1.0)
        restart(random, time);
}

QPointF ParticleModel::position(double p) const
{
    const double x = m_startX + (m_endX - m_startX) * sineInOut().valueForProgress(p);
    const double y = 1.2 + (-0.2 - 1.2) * easeIn().valueForProgress(p);
    return {x, y};
}

void ParticleView::set(QPointF pos, double size)
{
    m_pos = pos;
    m_size = size;
    emit moved();
}

Particles::Particles(QObject *parent)
    : QObject(parent)
{
}

void Particles::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    m_models.clear();
    qDeleteAll(m_views);
    m_views.clear();
    emit particlesChanged();
}

void Particles::create()
{
    for (int i = 0; i < m_count; ++i) {
        ParticleModel model;
        model.restart(m_random, 0);
        m_models << model;
        m_views << new ParticleView(this);
    }
    emit particlesChanged();
}

void Particles::frame(double elapsedMs)
{
    if (m_models.isEmpty())
        create();
    for (qsizetype i = 0; i < m_models.size(); ++i) {
        ParticleModel &model = m_models[i];
        model.maintainRestart(m_random, elapsedMs);
        static_cast<ParticleView *>(m_views.at(i))->set(model.position(model.progress(elapsedMs)), model.size());
    }
}
