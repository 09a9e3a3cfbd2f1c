// The way into a section: the exam document and its checks, section times,
// the entry request and its retries, a sign-out during the exam.

#include "examfixture.h"

#include <QPointer>

class TestExamEntry : public ExamTest {
    Q_OBJECT

private slots:
    void init() { resetTimeLimit(); }

    void documentChecks()
    {
        const auto doc = [](const QString &questions, int jumlah) {
            return DokumenUjian::baca(
                QStringLiteral(R"({"result":"success","categories":{"id":3,"method":0,"time":5,"category_name":"R"},)"
                               R"("jumlah_soal":%1,"streaming":"n","questions":[%2]})")
                    .arg(jumlah)
                    .arg(questions));
        };
        const QString q = R"({"id":%1,"category_id":3,"questcoll_id":13,"question_name":"Q","answers":[{"id":1,"answer_name":"a"}],"dijawab":null,"time":0%2})";
        // Fewer questions than counted: the candidate takes those that came.
        const auto fewer = doc(q.arg(1).arg("") + "," + q.arg(2).arg(R"(,"media":"0")"), 5);
        QVERIFY(fewer);
        QCOMPARE(fewer->jumlah(), 2);
        QCOMPARE(fewer->jumlahSoal, 5);
        QVERIFY(!fewer->soal(1).adaSuara()); // no media named: no audio
        QVERIFY(!doc(q.arg("\"../x\"").arg(""), 1));   // an identifier that is not a number
        QVERIFY(!doc(QString(), 1));                     // no question at all
        QVERIFY(doc(q.arg("\"7\"").arg(""), 1));          // a number as text is a number
    }

    // A section time the countdown cannot use makes the document unreadable;
    // a question's own time out of range reads as none.
    void sectionTimes_data()
    {
        QTest::addColumn<QString>("time"); // the JSON of categories.time, "" for none
        QTest::addColumn<int>("minutes");   // -1: the document is refused
        QTest::newRow("whole") << "8" << 8;
        QTest::newRow("whole as text") << "\"8\"" << 8;
        QTest::newRow("whole written with a fraction") << "8.0" << 8;
        QTest::newRow("a year") << QString::number(DokumenUjian::kMenitMaks) << DokumenUjian::kMenitMaks;
        QTest::newRow("missing") << "" << -1;
        QTest::newRow("null") << "null" << -1;
        QTest::newRow("not whole") << "7.5" << -1;
        QTest::newRow("text not whole") << "\"8.0\"" << -1;
        QTest::newRow("zero") << "0" << -1;
        QTest::newRow("negative") << "-3" << -1;
        QTest::newRow("beyond a year") << QString::number(DokumenUjian::kMenitMaks + 1) << -1;
        QTest::newRow("beyond any integer") << "1e300" << -1;
    }

    void sectionTimes()
    {
        QFETCH(QString, time);
        QFETCH(int, minutes);
        const QString waktu = time.isEmpty() ? QString() : QStringLiteral(R"(,"time":%1)").arg(time);
        const auto dok = DokumenUjian::baca(
            QStringLiteral(R"({"result":"success","categories":{"id":3,"method":1,"category_name":"R"%1},)"
                           R"("jumlah_soal":2,"streaming":"n","questions":[)"
                           R"({"id":1,"category_id":3,"questcoll_id":13,"answers":[],"time":1e300},)"
                           R"({"id":2,"category_id":3,"questcoll_id":13,"answers":[],"time":45}]})")
                .arg(waktu));
        QCOMPARE(dok.has_value(), minutes > 0);
        if (!dok)
            return;
        QCOMPARE(dok->time, minutes);
        QCOMPARE(dok->soal(1).time, 0); // the section time applies
        QCOMPARE(dok->soal(2).time, 45);
    }

    void methodValues_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("read");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("1 as text") << "\"1\"" << 1;
        QTest::newRow("3") << "3" << int(DokumenUjian::kMethodLain);
        QTest::newRow("missing") << "" << int(DokumenUjian::kMethodLain);
        QTest::newRow("null") << "null" << int(DokumenUjian::kMethodLain);
        QTest::newRow("not a number") << "\"x\"" << int(DokumenUjian::kMethodLain);
        QTest::newRow("not whole") << "0.5" << int(DokumenUjian::kMethodLain);
        QTest::newRow("beyond int") << "4294967297" << int(DokumenUjian::kMethodLain);
    }

    // Only 0 and 1 name a method of their own; anything else, or nothing, is "any other value".
    void methodValues()
    {
        QFETCH(QString, method);
        QFETCH(int, read);
        const QString m = method.isEmpty() ? QString() : QStringLiteral(R"("method":%1,)").arg(method);
        const auto d = DokumenUjian::baca(
            QStringLiteral(R"({"categories":{"id":3,%1"time":5},"jumlah_soal":1,"questions":[)"
                           R"({"id":1,"category_id":3,"questcoll_id":13,"answers":[]}]})")
                .arg(m));
        QVERIFY(d);
        QCOMPARE(d->method, read);
    }

    // Entry: "Batal" sends nothing; each answer of the server leads where it should.
    void entry_data()
    {
        QTest::addColumn<QString>("fault"); // a body the server answers instead, "" its own
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("success") << "" << "Ujian" << "";
        QTest::newRow("sudah") << R"({"result":"sudah"})" << "Nilai" << "Kamu telah mengerjakan Section ini";
        QTest::newRow("error") << R"({"result":"error","title":"Tes belum dibuka"})" << "Riwayat" << "Tes belum dibuka";
        QTest::newRow("other") << R"({"result":"tunggu"})" << "Jadwal2" << "Tidak terjadi apa apa";
        QTest::newRow("unreadable document") << R"({"result":"success","categories":{}})" << "Jadwal2"
                                             << "Periksa koneksi pada perangkat anda";
        QTest::newRow("401") << "401" << "Login" << "";
        const QString tanpaWaktu = R"({"result":"success","categories":{"id":3,"method":0,"category_name":"R"%1},)"
                                   R"("jumlah_soal":1,"streaming":"n","questions":[{"id":1,"category_id":3,)"
                                   R"("questcoll_id":13,"question_name":"Q","answers":[{"id":1,"answer_name":"a"}],)"
                                   R"("dijawab":null,"time":0,"media":"0"}]})";
        // Would be timed out on its first second: never opened.
        QTest::newRow("section without a time") << tanpaWaktu.arg("") << "Jadwal2" << "Periksa koneksi pada perangkat anda";
        QTest::newRow("section time not whole") << tanpaWaktu.arg(R"(,"time":7.5)") << "Jadwal2"
                                                << "Periksa koneksi pada perangkat anda";
    }

    void entry()
    {
        QFETCH(QString, fault);
        QFETCH(QString, screen);
        QFETCH(QString, dialog);
        fresh();
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::Jadwal2);
        QVERIFY(view.settle());
        if (fault == u"401")
            QVERIFY(m_server->setFault("api/ujian/buka/*", "status", {{"status", "401"}}));
        else if (!fault.isEmpty())
            QVERIFY(m_server->setFault("api/ujian/buka/*", "body", {{"body", fault}}));
        bukaujian("21");
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Peraturan Ujian"));
        chooseOnTopDialog(0);
        QVERIFY(waitSettled());
        QVERIFY(targets(*m_server, "/api/ujian/buka/").isEmpty());
        bukaujian("21");
        chooseOnTopDialog(1);
        QCOMPARE(Dialogs::instance().open().size(), 0); // closed at once
        QTRY_COMPARE(view.currentName(), screen);
        QVERIFY(waitSettled());
        QCOMPARE(targets(*m_server, "/api/ujian/buka/"), QStringList{"/api/ujian/buka/21"});
        // The next screen may open dialogs of its own above this one.
        const auto open = [&dialog] {
            for (const QVariant &d : Dialogs::instance().open())
                if (d.toMap().value("content").toString().startsWith(dialog))
                    return true;
            return false;
        };
        if (!dialog.isEmpty())
            QTRY_VERIFY(open());
        QCOMPARE(Link::instance().isUjian(), screen == u"Ujian");
        QVERIFY(targets(*m_server, "/api/ujian/simpan/").isEmpty()); // no section closed
    }

    // Entries retried, answered in either order, or pressed twice: one exam
    // screen remains, with its countdown running and its audio playing.
    void retriedEntry_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("requests");
        QTest::newRow("the retry answers first") << "retry first" << 2;
        QTest::newRow("the first answers late, first") << "first first" << 2;
        QTest::newRow("pressed again while awaited") << "twice" << 1;
        // What a late answer did before entries were ordered: a second screen
        // replaces the first, whose clean-up comes after the second opened.
        QTest::newRow("a second screen over the first") << "second screen" << 1;
    }

    void retriedEntry()
    {
        QFETCH(QString, order);
        QFETCH(int, requests);
        fresh();
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        TestPlatform &p = view.platform;
        ManualTicks ticks;
        Navigator::instance().replace(Layar::Jadwal2);
        QVERIFY(view.settle());
        ServerApi::instance().setTimeLimit(800);
        if (order == u"retry first") {
            QVERIFY(m_server->setFault("api/ujian/buka/*", "delay", {{"ms", "2500"}, {"times", "1"}}));
            masukujian("21");
            QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
            Dialogs::instance().closeAll();
            masukujian("21"); // answered at once; the first answer comes later
        } else if (order == u"first first") {
            QVERIFY(m_server->setFault("api/ujian/buka/*", "delay", {{"ms", "1200"}, {"times", "1"}}));
            masukujian("21");
            QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
            Dialogs::instance().closeAll();
            QVERIFY(m_server->setFault("api/ujian/buka/*", "delay", {{"ms", "2500"}, {"times", "1"}}));
            masukujian("21"); // times out too; the first answer comes before it
            QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
            Dialogs::instance().closeAll();
        } else if (order == u"twice") {
            QVERIFY(m_server->setFault("api/ujian/buka/*", "delay", {{"ms", "400"}, {"times", "1"}}));
            masukujian("21");
            masukujian("21");
        } else {
            masukujian("21");
            QTRY_COMPARE(view.currentName(), QStringLiteral("Ujian"));
            const QString dok = view.currentItem()->property("dokumen").toString();
            Link::instance().setIsUjian(true);
            Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", dok}});
        }
        QTRY_COMPARE(view.currentName(), QStringLiteral("Ujian"));
        QVERIFY(waitSettled());
        QVERIFY(view.settle()); // every screen that was replaced is gone
        Dialogs::instance().closeAll();
        QCOMPARE(targets(*m_server, "/api/ujian/buka/").size(), requests);
        QCOMPARE(view.stack()->findChildren<UjianState *>().size(), 1);
        auto *u = view.currentItem()->findChild<UjianState *>();
        QVERIFY(u);
        QVERIFY(Link::instance().isUjian());
        // The first question's audio plays and the clock runs.
        QTRY_COMPARE(ModulUjian::instance().suara(), ModulUjian::Playing);
        QCOMPARE(u->labelSuara(), QStringLiteral("Stop Audio"));
        QCOMPARE(p.audio.calls.constLast(), QStringLiteral("play"));
        for (int i = 0; i < 3; ++i)
            ticks.tick();
        QCOMPARE(SumberDetak::berjalan(), 1);
        QCOMPARE(u->countdown()->teks(), QStringLiteral("00:00:37"));
        QCOMPARE(ModulUjian::instance().suara(), ModulUjian::Playing);
    }

    // The first entry's late answer, after its retry opened the screen and
    // the candidate has worked in it (the clock ticked, a choice made): the
    // same screen, question, choice and clock stay.
    void lateEntryAnswerAfterWork()
    {
        fresh();
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        ManualTicks ticks;
        Navigator::instance().replace(Layar::Jadwal2);
        QVERIFY(view.settle());
        ServerApi::instance().setTimeLimit(800);
        QVERIFY(m_server->setFault("api/ujian/buka/*", "delay", {{"ms", "2500"}, {"times", "1"}}));
        masukujian("21");
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
        Dialogs::instance().closeAll();
        masukujian("21"); // answered at once
        QTRY_COMPARE(view.currentName(), QStringLiteral("Ujian"));
        QQuickItem *screen = view.currentItem();
        UjianState *u = nullptr;
        QTRY_VERIFY((u = screen->findChild<UjianState *>()) && u->jumlahSoal() > 0);
        QPointer<UjianState> first = u;
        QTRY_COMPARE(ModulUjian::instance().suara(), ModulUjian::Playing); // the clock runs
        for (int i = 0; i < 3; ++i)
            ticks.tick();
        u->pilih(1);
        const QString clock = u->countdown()->teks();
        QCOMPARE(clock, QStringLiteral("00:00:37"));
        QCOMPARE(targets(*m_server, "/api/ujian/buka/").size(), 2);

        QVERIFY(waitSettled()); // the first entry's answer has come
        QVERIFY(view.settle());
        QVERIFY(first);
        QCOMPARE(view.currentItem(), screen);
        QCOMPARE(view.stack()->findChildren<UjianState *>().size(), 1);
        QCOMPARE(u->currentNo(), 1);
        QCOMPARE(u->chosenIndex(), 1);
        QCOMPARE(u->countdown()->teks(), clock);
        ticks.tick();
        QCOMPARE(u->countdown()->teks(), QStringLiteral("00:00:36"));
    }

    // A save or a finish answered 401 signs out, and that is all the
    // candidate sees, whatever the body of the answer.
    void examAnswer401SignsOutAlone_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("type");
        QTest::newRow("save, JSON") << "api/ujian/jawab/*" << R"({"message":"Unauthenticated."})" << "application/json";
        QTest::newRow("save, HTML") << "api/ujian/jawab/*" << "<html><body>401</body></html>" << "text/html";
        QTest::newRow("save, bad charset") << "api/ujian/jawab/*" << "caf\xe9" << "application/json; charset=utf-8";
        QTest::newRow("finish, HTML") << "api/ujian/simpan/*" << "<html>401</html>" << "text/html";
    }

    void examAnswer401SignsOutAlone()
    {
        QFETCH(QString, route);
        QFETCH(QString, body);
        QFETCH(QString, type);
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        QVERIFY(m_server->setFault(route, "status", {{"status", "401"}, {"body", body}, {"content_type", type}}));
        QVERIFY(view.click("pilihan1"));
        if (route.contains("jawab"))
            QVERIFY(view.click("tombolSimpan"));
        else
            view.currentItem()->findChild<UjianState *>()->selesai();
        QTRY_COMPARE(view.currentName(), QStringLiteral("Login"));
        QVERIFY(view.settle());
        QCOMPARE(Dialogs::instance().open().size(), 0);
        QVERIFY(Link::instance().token().isEmpty());
    }
};

QTEST_MAIN(TestExamEntry)
#include "tst_examentry.moc"
