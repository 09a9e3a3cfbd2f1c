// Whole sections answered at a candidate's pace and at random, with faults
// on the line, checked against the ledger on the server.

#include "examfixture.h"

class TestExamRun : public ExamTest {
    Q_OBJECT

private slots:
    void init() { resetTimeLimit(); }

    // A whole Reading section through the screen, with saves delayed past the
    // limit and failed on the way: what the client shows as saved is exactly
    // what the server's ledger holds.
    void readingSectionMatchesTheLedger()
    {
        fresh();
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        ServerApi::instance().setTimeLimit(800);
        // The stand-in's own entry: Listening comes first, so finish it.
        QVERIFY(m_server->get("api/ujian/simpan/21/1/4/20", Link::instance().token()));
        QVERIFY(m_server->get("api/ujian/simpan/21/2/7/20", Link::instance().token()));
        masukujian("21");
        QTRY_COMPARE(view.currentName(), QStringLiteral("Ujian"));
        auto *u = examOf(view);
        QVERIFY(u);
        QCOMPARE(u->namaKategori(), QStringLiteral("Reading Comprehension"));
        const QStringList faults = {"", "delay", "status", "", "delay"};
        for (int n = 1; n <= 5; ++n) {
            Dialogs::instance().closeAll();
            const QString fault = faults[n - 1];
            if (fault == u"delay")
                QVERIFY(m_server->setFault("api/ujian/jawab/*", "delay", {{"ms", "1500"}, {"times", "1"}}));
            else if (fault == u"status")
                QVERIFY(m_server->setFault("api/ujian/jawab/*", "status", {{"status", "500"}, {"times", "1"}}));
            if (u->currentNo() != n)
                u->_bukasoal(n);
            QVERIFY(view.click(QByteArray("pilihan" + QByteArray::number(n % 4)).constData()));
            QVERIFY(view.click("tombolSimpan"));
            QVERIFY(view.settle());
        }
        QVERIFY(waitSettled());
        QTRY_COMPARE(tersimpan(*u), ledger(*m_server));
        QCOMPARE(int(tersimpan(*u).size()), 4); // the failed one is not saved
        Dialogs::instance().closeAll();
        u->siap();
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Kamu baru selesai 4 dari 5 Yakin ingin menyelesaikan? "));
        chooseOnTopDialog(1);
        QTRY_COMPARE(view.currentName(), QStringLiteral("Nilai"));
        QCOMPARE(targets(*m_server, "/api/ujian/simpan/").constLast(), QStringLiteral("/api/ujian/simpan/21/3/5/20"));
    }

    // Chaos: a scripted candidate takes every section through the screen
    // while each exam request (entry, answer, finish, audio) meets a random
    // fault: an answer past the limit, 401, 500, malformed JSON, a wrong
    // charset, a stalled or dropped connection. The candidate deals with what
    // the screen shows (dialogs, signing in again, entering again) and saves
    // until every question is saved; at the end of each section the answers
    // the client shows as saved equal the server's ledger. CHAOS_PASSES sets
    // the number of whole tests taken (bench/chaos takes many).
    void chaosRun()
    {
        const int passes = qEnvironmentVariableIsSet("CHAOS_PASSES") ? qEnvironmentVariableIntValue("CHAOS_PASSES") : 1;
        QRandomGenerator rng(qEnvironmentVariableIsSet("CHAOS_SEED") ? quint32(qEnvironmentVariableIntValue("CHAOS_SEED"))
                                                                      : 2026u);
        // "late": the server records the answer at once and answers past the
        // limit, and the candidate saves another answer in the meantime.
        const QStringList kinds = {"", "", "", "delay", "late", "401", "500", "malformed", "badcharset", "stall", "close"};
        // Entries also meet a section that names no time, and answers so late
        // that the candidate has entered again before they come.
        const QStringList entryKinds = kinds + QStringList{"notime", "retried"};
        const QString tanpaWaktu = R"({"result":"success","categories":{"id":3,"method":0,"category_name":"R"},)"
                                   R"("jumlah_soal":1,"streaming":"n","questions":[{"id":1,"category_id":3,)"
                                   R"("questcoll_id":13,"question_name":"Q","answers":[{"id":1,"answer_name":"a"}],)"
                                   R"("dijawab":null,"time":0,"media":"0"}]})";
        QMap<QString, int> injected;
        int saves = 0, mismatches = 0, entries = 0, untimed = 0;
        const auto inject = [&](const char *route, int percent, bool entry = false) -> QString {
            if (int(rng.bounded(100)) >= percent)
                return {};
            const QStringList &from = entry ? entryKinds : kinds;
            const QString kind = from[int(rng.bounded(qsizetype(from.size())))];
            if (kind.isEmpty())
                return {};
            ++injected[kind];
            QMap<QString, QString> fields{{"times", "1"}, {"ms", kind == u"delay" || kind == u"late" ? "1200" : "100"}};
            QString mode = kind;
            if (kind == u"notime") {
                mode = "body";
                fields["body"] = tanpaWaktu;
            } else if (kind == u"retried") {
                mode = "delay";
                fields["ms"] = "2000";
            }
            if (kind == u"401" || kind == u"500") {
                mode = "status";
                fields["status"] = kind;
            }
            if (!m_server->setFault(route, mode, fields))
                qWarning("chaos: the fault was not set");
            return kind;
        };

        for (int pass = 0; pass < passes; ++pass) {
            fresh();
            AppView view(m_server->baseUrl());
            m_server->signInApp();
            QVERIFY(view.load());
            ServerApi::instance().setTimeLimit(700);
            bool finishedAll = false;
            for (int step = 0; step < 400 && !finishedAll; ++step) {
                QVERIFY(waitSettled());
                QVERIFY(view.settle());
                const QString layar = view.currentName();
                auto *u = layar == u"Ujian" ? view.currentItem()->findChild<UjianState *>() : nullptr;
                const QString top = Dialogs::instance().open().isEmpty() ? QString() : Dialogs::instance().topContent();
                if (u && (top.startsWith(QStringLiteral("Kamu baru selesai")) || top.startsWith(QStringLiteral("Selesai Ujian")))) {
                    // Finishing: first the check, then the finish request meets its fault.
                    // The ledger's answers to this section's questions.
                    std::map<qint64, qint64> server;
                    const std::map<qint64, qint64> all = ledger(*m_server);
                    for (const Soal &soal : u->dokumen().questions)
                        if (const auto it = all.find(soal.id); it != all.end())
                            server[soal.id] = it->second;
                    if (tersimpan(*u) != server)
                        ++mismatches;
                    inject("api/ujian/simpan/*", 50);
                    chooseOnTopDialog(1);
                    continue;
                }
                Dialogs::instance().closeAll();
                if (layar == u"Login") {
                    m_server->signInApp(); // signed out by a 401: sign in again
                    Navigator::instance().replace(Layar::Home);
                    continue;
                }
                if (top == u"Kamu telah mengerjakan Section ini") {
                    finishedAll = true; // every section is done
                    continue;
                }
                if (!u) {
                    // Home, the score report or the history: enter the next section.
                    ++entries;
                    const QString kind = inject("api/ujian/buka/*", 40, true);
                    masukujian("21");
                    if (kind == u"retried") {
                        // The wait ends; the candidate enters again at once,
                        // and the first answer comes after the second.
                        QVERIFY(QTest::qWaitFor([] { return Dialogs::instance().topTitle() == u"Tidak ada koneksi"; }, 5000));
                        Dialogs::instance().closeAll();
                        ++entries;
                        masukujian("21");
                    }
                    continue;
                }
                // Every section shown is timed: one countdown timer, a usable time.
                if (SumberDetak::berjalan() != 1 || u->dokumen().time < 1)
                    ++untimed;
                const QList<Soal> &soal = u->dokumen().questions;
                int unsaved = 0;
                while (unsaved < soal.size() && soal.at(unsaved).dijawab)
                    ++unsaved;
                if (unsaved == soal.size()) {
                    u->siap();
                    continue;
                }
                if (u->currentNo() != unsaved + 1)
                    u->_bukasoal(unsaved + 1);
                if (soal.at(unsaved).adaSuara())
                    inject("api/ujian/media/*", 30);
                const int options = int(soal.at(unsaved).answers.size());
                const int pilihan = int(rng.bounded(qsizetype(options)));
                QVERIFY(view.click(QByteArray("pilihan" + QByteArray::number(pilihan)).constData()));
                const QString kind = inject("api/ujian/jawab/*", 60);
                QVERIFY(view.click("tombolSimpan"));
                ++saves;
                if (kind == u"late" && options > 1) {
                    // The wait ends; another answer is saved before the first one's success comes.
                    QVERIFY(QTest::qWaitFor([u] { return !u->saving(); }, 5000));
                    Dialogs::instance().closeAll();
                    if (u->currentNo() == unsaved + 1 && !u->dokumen().soal(unsaved + 1).dijawab) {
                        const QByteArray lain = "pilihan" + QByteArray::number((pilihan + 1) % options);
                        view.clickNow(view.find(lain.constData()), {0.5, 0.5});
                        view.clickNow(view.find("tombolSimpan"), {0.5, 0.5});
                        ++saves;
                    }
                }
            }
            QVERIFY2(finishedAll, "the candidate did not get through every section");
        }
        QStringList faults;
        int total = 0;
        for (auto it = injected.begin(); it != injected.end(); ++it) {
            faults << it.key() + "=" + QString::number(it.value());
            total += it.value();
        }
        qInfo().noquote() << QStringLiteral("chaos: passes %1, sections %2, entries %3, saves %4, faults %5 (%6), mismatches %7, untimed %8")
                                 .arg(passes).arg(passes * 3).arg(entries).arg(saves).arg(total).arg(faults.join(", "))
                                 .arg(mismatches).arg(untimed);
        QCOMPARE(mismatches, 0);
        QCOMPARE(untimed, 0);
    }
};

QTEST_MAIN(TestExamRun)
#include "tst_examrun.moc"
