// The splash screen's particle motion rules.

#include "fakeservices.h"
#include "shell/particles.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestParticles : public QObject {
    Q_OBJECT

private slots:
    void particleRestartDraws()
    {
        QRandomGenerator random(42);
        for (int i = 0; i < 2000; ++i) {
            ParticleModel m;
            m.restart(random, 250);
            QVERIFY(m.startX() >= -0.2 && m.startX() < 1.2);
            QVERIFY(m.endX() >= -0.2 && m.endX() < 1.2);
            QVERIFY(m.duration() >= 1500 && m.duration() <= 4497);
            QVERIFY(m.size() >= 0.2 && m.size() < 0.6);
            QCOMPARE(m.startTime(), 250.0);
        }
    }

    void particleTrackAndRestart()
    {
        QRandomGenerator random(7);
        ParticleModel m;
        m.restart(random, 0);
        const double d = m.duration();

        // Progress is clamped and the tracks run from their start to their end.
        QCOMPARE(m.progress(-100), 0.0);
        QCOMPARE(m.progress(d * 2), 1.0);
        QCOMPARE(m.position(0), QPointF(m.startX(), 1.2));
        QCOMPARE(m.position(1).x(), m.endX());
        QVERIFY(std::abs(m.position(1).y() - -0.2) < 1e-9);
        QVERIFY(std::abs(m.position(0.5).x() - (m.startX() + m.endX()) / 2) < 1e-9); // sine in-out is symmetric
        QVERIFY(m.position(0.5).y() > 0.5); // ease-in: slow start, still in the lower half

        // Not yet at the end: nothing changes.
        m.maintainRestart(random, d - 1);
        QCOMPARE(m.duration(), d);
        QCOMPARE(m.startTime(), 0.0);
        // At the end: a new path that starts now, drawn at its bottom start.
        const double t = d + 40;
        m.maintainRestart(random, t);
        QCOMPARE(m.startTime(), t);
        QCOMPARE(m.progress(t), 0.0);
        QCOMPARE(m.position(m.progress(t)).y(), 1.2);
    }

    void particleLayerFollowsItsModels()
    {
        Particles layer;
        layer.seed(3);
        QVERIFY(layer.particles().isEmpty());
        layer.frame(0);
        QCOMPARE(layer.particles().size(), 5);
        layer.frame(10000); // every particle has finished by now and restarts
        for (qsizetype i = 0; i < 5; ++i) {
            QCOMPARE(layer.models().at(i).startTime(), 10000.0);
            QCOMPARE(layer.particles().at(i)->property("y").toDouble(), 1.2);
        }
    }
};

QTEST_GUILESS_MAIN(TestParticles)
#include "tst_particles.moc"
