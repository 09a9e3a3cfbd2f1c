// Saving answers one by one and finishing a section: the order of answers,
// failures and late answers, the ledger on the server.

#include "examfixture.h"
#include "core/zevacamera.h"

#include <QScopeGuard>
#include <QThread>

class TestExamSave : public ExamTest {
    Q_OBJECT

private slots:
    void init() { resetTimeLimit(); }

    // While a save is awaited the proctoring stream yields the line; it
    // takes it back when the answer is in.
    void streamYieldsToASave()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        auto owned = std::make_shared<FakeCameraController>();
        FakeCameraController *stream = owned.get();
        ZevaCamera::instance().setController(owned);
        const auto release = qScopeGuard([] { ZevaCamera::instance().release(); });
        QCOMPARE(stream->yields, QList<bool>{false});
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "delay", {{"ms", "300"}, {"times", "1"}}));
        view.press(Qt::Key_B);
        view.press(Qt::Key_Return);
        QCOMPARE(stream->yields, (QList<bool>{false, true}));
        QTRY_COMPARE(u->currentNo(), 2);
        QCOMPARE(stream->yields, (QList<bool>{false, true, false}));
    }

    // The listening audio too: the stream yields while it comes.
    void streamYieldsToTheAudio()
    {
        m_server = std::make_unique<DemoServer>();
        QVERIFY(m_server->isRunning());
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        auto owned = std::make_shared<FakeCameraController>();
        FakeCameraController *stream = owned.get();
        ZevaCamera::instance().setController(owned);
        const auto release = qScopeGuard([] { ZevaCamera::instance().release(); });
        QVERIFY(m_server->setFault("api/ujian/media/*", "delay", {{"ms", "300"}, {"times", "1"}}));
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", teks(dokumen(*m_server, 0))}});
        QTRY_COMPARE(view.currentName(), QStringLiteral("Ujian"));
        QTRY_COMPARE(stream->yields, (QList<bool>{false, true}));
        QTRY_COMPARE(ModulUjian::instance().suara(), ModulUjian::Playing);
        QTRY_COMPARE(stream->yields, (QList<bool>{false, true, false}));
    }

    // A line that drops: the failed save says so once and the screen marks
    // the answer unsaved; when the server answers again the answer is sent
    // again without a press, once, and the screen moves on. A candidate who
    // chose again meanwhile presses again: nothing is sent for them.
    void unsavedAnswerSentAgain_data()
    {
        QTest::addColumn<bool>("choseAgain");
        QTest::newRow("the line comes back") << false;
        QTest::newRow("chosen again meanwhile") << true;
    }
    void unsavedAnswerSentAgain()
    {
        QFETCH(bool, choseAgain);
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        QQuickItem *mark = view.find("belumTersimpan");
        QVERIFY(mark);
        QVERIFY(!mark->isVisible());
        // The server is out of reach for the press and the first look.
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "close", {{"times", "1"}}));
        QVERIFY(m_server->setFault("api/kontak", "close", {{"times", "1"}}));
        view.press(Qt::Key_B);
        view.press(Qt::Key_Return);
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
        QTRY_VERIFY(mark->isVisible());
        QCOMPARE(u->currentNo(), 1);
        Dialogs::instance().closeAll();
        if (choseAgain)
            view.press(Qt::Key_C);
        // Looks after 1 s (out of reach) and 2 s more (answered).
        QTRY_VERIFY_WITH_TIMEOUT(targets(*m_server, "/api/kontak").size() >= 2, 8000);
        if (choseAgain) {
            QTRY_VERIFY(!mark->isVisible());
            QVERIFY(waitSettled());
            QCOMPARE(u->currentNo(), 1);
            QCOMPARE(targets(*m_server, "/api/ujian/jawab/").size(), 1);
            return;
        }
        QTRY_COMPARE(u->currentNo(), 2);
        QVERIFY(!mark->isVisible());
        QVERIFY(waitSettled());
        const QStringList saves = targets(*m_server, "/api/ujian/jawab/");
        QCOMPARE(saves.size(), 2); // the press and the one sent again
        QCOMPARE(saves.at(0), saves.at(1));
        QCOMPARE(Dialogs::instance().open().size(), 0);
        QCOMPARE(ledger(*m_server).size(), std::size_t(1));
    }

    // After a long stop (a laptop suspended during a save, the program
    // frozen): an answer that came meanwhile is handled before the time
    // limit that ran out meanwhile, so an accepted answer is never shown as
    // "Tidak ada koneksi".
    void answerBeforeAnOverdueLimit()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        ServerApi::instance().setTimeLimit(1000);
        // The answer comes 2.8 s after the save, 0.3 s after the program
        // goes on: as an answer still being read as a suspended computer wakes.
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "delay", {{"ms", "2800"}, {"times", "1"}}));
        view.press(Qt::Key_B);
        view.press(Qt::Key_Return);
        // Stopped: no event is handled for well past the limit.
        QThread::msleep(2500);
        QTRY_COMPARE(u->currentNo(), 2);
        QVERIFY(waitSettled());
        QCOMPARE(Dialogs::instance().open().size(), 0);
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/").size(), 1);
    }

    void simpanMovesOn_data()
    {
        QTest::addColumn<int>("seksi");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("audio"); // questions with audio, e.g. "4"; "all" keeps the section's
        QTest::addColumn<int>("save");      // the question saved
        QTest::addColumn<int>("current");   // the question current afterwards
        QTest::addColumn<QString>("fetched"); // the question whose audio plays next, "" none
        QTest::newRow("method 0") << 1 << 0 << "" << 3 << 4 << "";
        QTest::newRow("method 0, next has audio: one step") << 1 << 0 << "4" << 3 << 4 << "204";
        QTest::newRow("method 1, all audio") << 0 << 1 << "all" << 3 << 4 << "104";
        QTest::newRow("method 1, no audio: one step") << 0 << 1 << "" << 2 << 3 << "";
        QTest::newRow("method 2 stays") << 1 << 2 << "" << 3 << 3 << "";
        QTest::newRow("no method stays") << 1 << -1 << "" << 3 << 3 << "";
        QTest::newRow("method 2, saved and next have audio") << 1 << 2 << "3,4" << 3 << 4 << "204";
        // Moves on, but fetches nothing that does not exist: the clock runs on.
        QTest::newRow("method 2, only the saved question has audio") << 1 << 2 << "3" << 3 << 4 << "";
        QTest::newRow("last question stays") << 1 << 0 << "" << 7 << 7 << "";
    }

    void simpanMovesOn()
    {
        QFETCH(int, seksi);
        QFETCH(int, method);
        QFETCH(QString, audio);
        QFETCH(int, save);
        QFETCH(int, current);
        QFETCH(QString, fetched);
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ManualTicks ticks;
        QJsonObject doc = dokumen(*m_server, seksi);
        if (audio != u"all") {
            doc = tanpaSuara(doc, method);
            QMap<int, QString> media;
            for (const QString &n : audio.split(u',', Qt::SkipEmptyParts))
                media[n.toInt()] = "suara";
            doc = diubah(doc, method, media);
        }
        UjianState u;
        u.buka("21", teks(doc));
        QVERIFY(waitSettled());
        u._bukasoal(save);
        QVERIFY(waitSettled());
        Dialogs::instance().closeAll();
        const Soal saved = u.dokumen().soal(save);
        BerkasUjian::tulis(BerkasUjian::waktuSoal("21", saved.categoryId, saved.id), "7");
        if (save < u.jumlahSoal()) {
            const Soal next = u.dokumen().soal(save + 1);
            BerkasUjian::tulis(BerkasUjian::waktuSoal("21", next.categoryId, next.id), "7");
        }
        BerkasUjian::tulis(BerkasUjian::suara(saved.id), "old");
        const int callsBefore = p.audio.calls.size();
        const int before = targets(*m_server, "/api/ujian/media/").size();

        jawab(u, 1);
        QCOMPARE(u.currentNo(), current);
        const QString answer = QStringLiteral("/api/ujian/jawab/21/%1/%2/%3/%4")
                                   .arg(saved.categoryId)
                                   .arg(saved.questcollId)
                                   .arg(saved.id)
                                   .arg(saved.answers[1].id);
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/"), QStringList{answer});
        QCOMPARE(u.dokumen().soal(save).dijawab, std::optional<qint64>(saved.answers[1].id));
        // The next question's audio plays, fetched now or while question
        // `save` was answered.
        // (The stand-in has no clip for a question given audio here: none plays.)
        const QStringList loads = p.audio.calls.mid(callsBefore).filter(QStringLiteral("load:"));
        if (fetched.isEmpty()) {
            QCOMPARE(targets(*m_server, "/api/ujian/media/").size(), before);
            QCOMPARE(loads, QStringList());
        } else {
            // Once ahead, and again when played if that found nothing.
            QVERIFY(targets(*m_server, "/api/ujian/media/").count("/api/ujian/media/[token]/" + fetched) >= 1);
            QVERIFY2(loads.isEmpty() || loads == QStringList{"load:" + BerkasUjian::suara(fetched.toLongLong())},
                     qPrintable(loads.join(", ")));
        }
        QCOMPARE(BerkasUjian::ada(BerkasUjian::suara(saved.id)), fetched.isEmpty());
        if (method == 1 && save < u.jumlahSoal()) { // both questions start afresh
            QVERIFY(!BerkasUjian::ada(BerkasUjian::waktuSoal("21", saved.categoryId, saved.id)));
            ticks.tick();
            const Soal now = u.dokumen().soal(current);
            QCOMPARE(BerkasUjian::baca(BerkasUjian::waktuSoal("21", now.categoryId, now.id)).value_or("?"),
                     QByteArray("39"));
        }
        if (save == u.jumlahSoal())
            QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Konfirmasi"));
        QVERIFY(!u.saving());
        if (fetched.isEmpty()) { // nothing to wait for: the clock runs
            QVERIFY(!ModulUjian::instance().zawarudo());
            QVERIFY(!ModulUjian::instance().load());
        }
    }

    void konfirmasiTexts_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("answered");
        QTest::addColumn<QString>("text");
        QTest::newRow("method 0, 3 of 7") << 0 << 3 << "Kamu baru selesai 3 dari 7 Yakin ingin menyelesaikan? ";
        QTest::newRow("method 0, all") << 0 << 7 << "Selesai Ujian?...";
        QTest::newRow("method 1, 3 of 7") << 1 << 3 << "Selesai Ujian?...";
    }

    void konfirmasiTexts()
    {
        QFETCH(int, method);
        QFETCH(int, answered);
        QFETCH(QString, text);
        fresh();
        TestPlatform p;
        m_server->signInApp();
        QJsonObject doc = tanpaSuara(dokumen(*m_server, 1), method);
        QJsonArray qs = doc["questions"].toArray();
        for (int i = 0; i < answered; ++i) {
            QJsonObject q = qs[i].toObject();
            q["dijawab"] = q["answers"].toArray()[0].toObject()["id"];
            qs[i] = q;
        }
        doc["questions"] = qs;
        UjianState u;
        u.buka("21", teks(doc));
        u.siap();
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Konfirmasi"));
        QCOMPARE(Dialogs::instance().topContent(), text);
        Dialogs::instance().tapOutsideTop(); // "Batal": back to the question
        QVERIFY(waitSettled());
        QCOMPARE(targets(*m_server, "/api/ujian/simpan/").size(), 0);
    }

    // The support log of a section with every debug line on, Qt's too:
    // each save by its question, never the answer chosen, and the program's
    // steps not crowded out by Qt's own lines.
    void supportLogHoldsNoAnswer()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        QTemporaryDir folder;
        QVERIFY(CatatanJalan::mulai(folder.filePath("log")));
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        const auto restore = qScopeGuard([] {
            QLoggingCategory::setFilterRules(QString());
            CatatanJalan::selesai();
        });
        UjianState u;
        u.buka("21", teks(tanpaSuara(dokumen(*m_server, 1), 0)));
        for (int i : {1, 2, 0})
            jawab(u, i);
        static const QLoggingCategory chatter("qt.test.chatter");
        qCDebug(chatter) << "a line of Qt's own";
        const QString log = CatatanJalan::berkas();
        const QByteArray text = LocalFiles::read(log, CatatanJalan::kBatas).value_or("missing");
        // The number on its own, not inside a longer one (a port, a time).
        const auto holds = [&text](qint64 n) {
            const QByteArray wanted = QByteArray::number(n);
            for (qsizetype at = text.indexOf(wanted); at >= 0; at = text.indexOf(wanted, at + 1)) {
                const qsizetype end = at + wanted.size();
                if ((at == 0 || !std::isdigit(uchar(text.at(at - 1)))) && (end == text.size() || !std::isdigit(uchar(text.at(end)))))
                    return true;
            }
            return false;
        };
        for (const auto &[soal, jawaban] : ledger(*m_server)) {
            QVERIFY2(!holds(jawaban), qPrintable(QStringLiteral("answer %1 in the log").arg(jawaban)));
            QVERIFY2(text.contains("answer to question " + QByteArray::number(soal) + " saved"), text.constData());
        }
        QVERIFY(text.contains("/api/ujian/jawab/21/2/12/203/…"));
        QVERIFY(!text.contains("a line of Qt's own"));
    }

    // Two failed saves in a row: one dialog; after a success the next failure shows one again.
    void saveErrorsShownOnceUntilSuccess()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        UjianState u;
        u.buka("21", teks(tanpaSuara(dokumen(*m_server, 1), 0)));
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "body", {{"body", R"({"result":"gagal"})"}, {"times", "2"}}));
        jawab(u, 0);
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Tidak terjadi apa apa"));
        Dialogs::instance().closeAll();
        jawab(u, 0);
        QCOMPARE(Dialogs::instance().open().size(), 0);
        QCOMPARE(u.currentNo(), 1);
        QVERIFY(!u.dokumen().soal(1).dijawab);
        QCOMPARE(ModulUjian::instance().zawarudo(), false); // the time runs again
        jawab(u, 0);
        QCOMPARE(u.currentNo(), 2);
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "close", {{"times", "1"}}));
        jawab(u, 2);
        QCOMPARE(Dialogs::instance().open().size(), 1);
        QCOMPARE(u.currentNo(), 2);
        QCOMPARE(u.chosenAnswer().toLongLong(), u.dokumen().soal(2).answers[2].id); // kept
    }

    // A save whose wait ended succeeds late: it counts as a success, so the
    // next failure is shown again.
    void lateSuccessShowsTheNextFailure()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ServerApi::instance().setTimeLimit(600);
        UjianState u;
        u.buka("21", teks(tanpaSuara(dokumen(*m_server, 1), 0)));
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "late", {{"ms", "1200"}, {"times", "1"}}));
        jawab(u, 0);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
        Dialogs::instance().closeAll();
        QTRY_VERIFY(u.dokumen().soal(1).dijawab.has_value()); // shown as saved
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "status", {{"status", "500"}, {"times", "1"}}));
        jawab(u, 1);
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Tidak terjadi apa apa"));
    }

    // The leave dialog, still open when a time-up finish opened the score
    // report: "Ya, Saya setuju" leaves the report where it is.
    void leaveDialogAfterTheFinish()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = view.currentItem()->findChild<UjianState *>();
        QVERIFY(u);
        u->kehome();
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Keluar Ujian"));
        const int keluar = Dialogs::instance().open().constLast().toMap().value("id").toInt();
        u->habis(); // the section's time is up
        QTRY_COMPARE(view.currentName(), QStringLiteral("Nilai"));
        Dialogs::instance().choose(keluar, 1); // at once, while the exam fades out
        QVERIFY(view.settle());
        QCOMPARE(view.currentName(), QStringLiteral("Nilai"));
    }

    // Save A's wait ends, B is saved for the same question, then A's success
    // arrives: the screen keeps B, and B is sent again so the server ends
    // with B too.
    void lateOlderSuccessKeepsTheNewest()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        ServerApi::instance().setTimeLimit(600);
        auto *u = view.currentItem()->findChild<UjianState *>();
        QVERIFY(u);
        const Soal q1 = u->dokumen().soal(1);
        // A is recorded at once and answered only after B's answer has gone
        // out, however slowly this machine gets there.
        QVERIFY(m_server->setFault("api/ujian/jawab/*", "hold", {{"ms", "100"}, {"times", "1"}}));
        QVERIFY(view.click("pilihan0"));
        QVERIFY(view.click("tombolSimpan"));
        QTRY_VERIFY(!u->saving()); // the wait for A ended
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
        Dialogs::instance().closeAll();
        // At once, not after A's answer (which view.click would wait for);
        // on the screen as drawn, not on a place about to change.
        QVERIFY(view.drawn());
        view.clickNow(view.find("pilihan2"), {0.5, 0.5});
        QCOMPARE(u->chosenAnswer().toLongLong(), q1.answers[2].id);
        view.clickNow(view.find("tombolSimpan"), {0.5, 0.5});
        QTRY_COMPARE(u->currentNo(), 2);
        QCOMPARE(u->dokumen().soal(1).dijawab.value_or(-1), q1.answers[2].id);
        QVERIFY(waitSettled()); // A's success arrives, then B goes again
        QVERIFY(waitSettled());
        QCOMPARE(u->dokumen().soal(1).dijawab, std::optional<qint64>(q1.answers[2].id));
        QCOMPARE(ledger(*m_server)[q1.id], q1.answers[2].id);
        const QString b = QStringLiteral("/api/ujian/jawab/21/%1/%2/%3/%4")
                              .arg(q1.categoryId).arg(q1.questcollId).arg(q1.id).arg(q1.answers[2].id);
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/").count(b), 2);
        QCOMPARE(Dialogs::instance().open().size(), 0);
    }

    // A finish whose wait has ended answers late while a newer finish is on
    // its way: a further finish (a time-up repeats every second) is not sent.
    void oneFinishInFlight()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ServerApi::instance().setTimeLimit(1500);
        UjianState u;
        u.buka("21", teks(tanpaSuara(dokumen(*m_server, 1), 0)));
        QVERIFY(m_server->setFault("api/ujian/simpan/*", "status",
                                   {{"status", "200"}, {"body", R"({"result":"gagal"})"}, {"ms", "2300"}, {"times", "1"}}));
        u.selesai();
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
        QVERIFY(m_server->setFault("api/ujian/simpan/*", "delay", {{"ms", "3000"}, {"times", "1"}}));
        u.selesai(); // the second finish, on its way
        QTRY_COMPARE(ServerApi::instance().inFlight(), 1); // the first one's late answer has come
        u.selesai();
        u.selesai();
        QVERIFY(waitSettled());
        QCOMPARE(targets(*m_server, "/api/ujian/simpan/").size(), 2);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Nilai"));
    }

    // Stuck book downloads fill every ordinary transfer slot; a save made
    // through the screen still goes out at once.
    void saveGoesPastStuckDownloads()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        const int stuck = int(HttpsTransport::kMaxTransfers) + 2;
        QVERIFY(m_server->setFault("api/download/bank_soal/*", "delay",
                                   {{"ms", "4000"}, {"times", QString::number(stuck)}}));
        ApiOptions book = ApiOptions::silent();
        book.berkas = "application/pdf";
        book.timeLimitMs = 30000;
        int booksDone = 0;
        for (int i = 0; i < stuck; ++i)
            ServerApi::instance().get(Link::instance().alamat("api/download/bank_soal/1"), nullptr,
                                      [&booksDone](const ApiReply &) { return ++booksDone, true; }, book);
        QTRY_COMPARE_WITH_TIMEOUT(targets(*m_server, "/api/download/bank_soal/").size(),
                                  int(HttpsTransport::kMaxTransfers), 3000);

        view.clickNow(view.find("pilihan1"), {0.5, 0.5});
        view.clickNow(view.find("tombolSimpan"), {0.5, 0.5});
        QTRY_COMPARE_WITH_TIMEOUT(u->currentNo(), 2, 2000);
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/").size(), 1);
        QCOMPARE(booksDone, 0); // the downloads are still stuck
        QVERIFY(waitSettled(20000));
        QCOMPARE(booksDone, stuck);
    }
};

QTEST_MAIN(TestExamSave)
#include "tst_examsave.moc"
