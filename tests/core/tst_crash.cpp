// Crash safety: a writer killed with SIGKILL at random moments while it
// writes the token, the notification store, a countdown time file and a book
// leaves every file either absent or one whole version, and the start-up
// readers accept what is there. CRASH_ROUNDS sets the number of kills
// (bench/crash runs a few hundred).

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class TestCrash : public QObject {
    Q_OBJECT

private slots:
    void killedAtRandomMoments()
    {
        const int rounds = qEnvironmentVariableIsSet("CRASH_ROUNDS") ? qEnvironmentVariableIntValue("CRASH_ROUNDS") : 25;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        int withFiles = 0;
        for (int round = 1; round <= rounds; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(CRASHWRITER_BIN), {QStringLiteral("write"), dir.path()});
            QVERIFY(writer.waitForStarted());
            QTest::qWait(int(QRandomGenerator::global()->bounded(30, 250)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished());
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            QProcess check;
            check.start(QStringLiteral(CRASHWRITER_BIN), {QStringLiteral("check"), dir.path()});
            QVERIFY(check.waitForFinished());
            QVERIFY2(check.exitCode() == 0,
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(QString::fromLocal8Bit(check.readAllStandardError()))));
            withFiles += QDir(dir.path()).exists(QStringLiteral("token.txt"));
        }
        const QStringList all = QDir(dir.path()).entryList(QDir::Files);
        qInfo("kills: %d, rounds that found files: %d, files left: %lld (%lld of them unfinished temporary writes)",
              rounds, withFiles, qlonglong(all.size()), qlonglong(all.size() - 4));
        QVERIFY(withFiles > 0); // the kills did land during the writing
    }
};

QTEST_GUILESS_MAIN(TestCrash)
#include "tst_crash.moc"
