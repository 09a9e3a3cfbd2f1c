// The answer saver against the stand-in: one save per press, what each
// outcome tells its owner and the candidate, the unsaved answer's looks for
// the server, and an older save's late success after a newer one.

#include "demoserver.h"
#include "fakeservices.h"
#include "core/serverapi.h"
#include "exam/answersaver.h"
#include "ui/dialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {
// Question 201 of test 21's Structure section, as the stand-in seeds it.
AnswerSaver::Answer answer(qint64 jawaban)
{
    return {201, jawaban, 12, 2};
}

qint64 ledgerFor(DemoServer &server, qint64 soal)
{
    qint64 last = -1;
    const QJsonArray rows = QJsonDocument::fromJson(server.get("__ledger", {}).value_or("")).array();
    for (const QJsonValue &r : rows)
        if (r["ujian"].toInteger() == 21 && r["soal"].toInteger() == soal)
            last = r["jawaban"].toInteger();
    return last;
}
} // namespace

class TestAnswerSaver : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoServer> m_server;

    int saves() const
    {
        int n = 0;
        for (const QJsonObject &r : m_server->requests())
            n += r.value("target").toString().startsWith("/api/ujian/jawab/") ? 1 : 0;
        return n;
    }
    int looks() const
    {
        int n = 0;
        for (const QJsonObject &r : m_server->requests())
            n += r.value("target").toString() == "/api/kontak" ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        m_server = std::make_unique<DemoServer>();
        QVERIFY(m_server->isRunning());
        ServerApi::instance().setTimeLimit(ServerApi::kDefaultTimeLimitMs);
    }
    void cleanup() { Dialogs::instance().closeAll(); }

    // What each answer of the server tells the owner and the candidate.
    void outcomes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("jawaban");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("dialog"); // the message shown, empty for none
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("taken") << "" << qint64(2011) << true << "" << false;
        QTest::newRow("refused") << "" << qint64(2019) << false << "Tidak terjadi apa apa" << false; // no such option
        QTest::newRow("server error") << "status" << qint64(2011) << false << "Tidak terjadi apa apa" << false;
        QTest::newRow("no answer") << "close" << qint64(2011) << false << "Tidak ada koneksi" << true;
    }
    void outcomes()
    {
        QFETCH(QString, mode);
        QFETCH(qint64, jawaban);
        QFETCH(bool, saved);
        QFETCH(QString, dialog);
        QFETCH(bool, unsaved);
        TestPlatform p;
        m_server->signInApp();
        if (!mode.isEmpty())
            QVERIFY(m_server->setFault("api/ujian/jawab/*", mode, {{"status", "500"}, {"times", "1"}}));
        AnswerSaver saver;
        saver.setExam("21");
        QSignalSpy ok(&saver, &AnswerSaver::saved);
        QSignalSpy notOk(&saver, &AnswerSaver::notSaved);
        bool savingInHandler = false;
        const auto seeSaving = [&] { savingInHandler = saver.saving(); };
        connect(&saver, &AnswerSaver::saved, this, seeSaving);
        connect(&saver, &AnswerSaver::notSaved, this, seeSaving);
        QVERIFY(saver.save(answer(jawaban)));
        QTRY_COMPARE(ok.size() + notOk.size(), 1);
        QCOMPARE(ok.size(), saved ? 1 : 0);
        QVERIFY(savingInHandler);
        QVERIFY(!saver.saving());
        QCOMPARE(saver.unsaved().has_value(), unsaved);
        if (dialog.isEmpty()) {
            QCOMPARE(Dialogs::instance().open().size(), 0);
        } else {
            QCOMPARE(Dialogs::instance().open().size(), 1);
            QVERIFY2(Dialogs::instance().topTitle() == dialog || Dialogs::instance().topContent() == dialog,
                     qPrintable(Dialogs::instance().topTitle()));
        }
        QCOMPARE(ledgerFor(*m_server, 201), saved ? jawaban : -1);
    }

    // One send per press: a second save while one is on its way is refused.
    // Failures in a row show one dialog; after a success the next shows again.
    void onePerPressAndOneDialog()
    {
        TestPlatform p;
        m_server->signInApp();
        AnswerSaver saver;
        saver.setExam("21");
        QSignalSpy done(&saver, &AnswerSaver::notSaved);
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "body", {{"body", R"({"result":"gagal"})"}, {"times", "2"}}));
        QVERIFY(saver.save(answer(2011)));
        QVERIFY(!saver.save(answer(2012)));
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(saves(), 1);
        QVERIFY(saver.save(answer(2012)));
        QTRY_COMPARE(done.size(), 2);
        QCOMPARE(Dialogs::instance().open().size(), 1);
        Dialogs::instance().closeAll();
        QSignalSpy ok(&saver, &AnswerSaver::saved);
        QVERIFY(saver.save(answer(2012)));
        QTRY_COMPARE(ok.size(), 1);
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "close", {{"times", "1"}}));
        QVERIFY(saver.save(answer(2013)));
        QTRY_COMPARE(done.size(), 3);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
    }

    // An answer that found no server: the saver looks for it (after 1 s, out
    // of reach; after 2 s more, answered) and asks the owner once per look
    // that finds it. An owner who sends it has it saved; one who leaves it is
    // asked at the next look; one who forgets it stops the looks.
    void unsavedAnswerAndTheLooks_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("sends it") << "send";
        QTest::newRow("leaves it") << "leave";
        QTest::newRow("forgets it") << "forget";
    }
    void unsavedAnswerAndTheLooks()
    {
        QFETCH(QString, owner);
        TestPlatform p;
        m_server->signInApp();
        AnswerSaver saver;
        saver.setExam("21");
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "close", {{"times", "1"}}));
        QVERIFY(m_server->setFault("api/kontak", "close", {{"times", "1"}}));
        QList<AnswerSaver::Answer> asked;
        connect(&saver, &AnswerSaver::serverAnswers, this, [&](const AnswerSaver::Answer &a) {
            asked << a;
            if (owner == "send")
                QVERIFY(saver.save(a));
            else if (owner == "forget")
                saver.forgetUnsaved();
        });
        QSignalSpy ok(&saver, &AnswerSaver::saved);
        QSignalSpy marks(&saver, &AnswerSaver::unsavedChanged);
        QVERIFY(saver.save(answer(2012)));
        QTRY_VERIFY(saver.unsaved().has_value());
        QCOMPARE(*saver.unsaved(), answer(2012));
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 6000);
        QCOMPARE(asked.constFirst(), answer(2012));
        QCOMPARE(looks(), 2);
        if (owner == "send") {
            QTRY_COMPARE(ok.size(), 1);
            QVERIFY(!saver.unsaved());
            QCOMPARE(saves(), 2);
            QCOMPARE(ledgerFor(*m_server, 201), 2012);
            QCOMPARE(marks.size(), 2); // marked, then cleared
        } else if (owner == "leave") {
            QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 2, 8000); // the next look, 4 s on
            QVERIFY(saver.unsaved());
            QCOMPARE(saves(), 1);
        } else {
            QVERIFY(!saver.unsaved());
            QTest::qWait(4500);
            QCOMPARE(looks(), 2);
            QCOMPARE(saves(), 1);
        }
        QCOMPARE(Dialogs::instance().open().size(), 1); // the press's own, once
    }

    // A's wait ends, B is saved for the same question, then A's success
    // arrives: it is not the question's answer, and B goes again once so
    // the server ends with B.
    void lateOlderSuccessAfterANewer()
    {
        TestPlatform p;
        m_server->signInApp();
        ServerApi::instance().setTimeLimit(600);
        AnswerSaver saver;
        saver.setExam("21");
        QSignalSpy late(&saver, &AnswerSaver::savedLate);
        QSignalSpy ok(&saver, &AnswerSaver::saved);
        QSignalSpy notOk(&saver, &AnswerSaver::notSaved);
        // A is recorded at once and answered only after B's answer has gone out.
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "hold", {{"ms", "100"}, {"times", "1"}}));
        QVERIFY(saver.save(answer(2011)));
        QTRY_COMPARE(notOk.size(), 1);
        QVERIFY(saver.save(answer(2013)));
        QTRY_COMPARE(ok.size(), 1);
        QTRY_COMPARE(saves(), 3); // A, B, and B again
        QVERIFY(waitSettled());
        QCOMPARE(late.size(), 0);
        QCOMPARE(ledgerFor(*m_server, 201), 2013);
    }
};

QTEST_MAIN(TestAnswerSaver)
#include "tst_answersaver.moc"
