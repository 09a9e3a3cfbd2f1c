// The section's time: the countdown, its time files, a restart, the end of
// the time, a stopped clock and leaving the application.

#include "examfixture.h"

class TestExamTime : public ExamTest {
    Q_OBJECT

private slots:
    void init() { resetTimeLimit(); }

    void countdownDisplayAndVibration_data()
    {
        QTest::addColumn<int>("detik");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("getar"); // -1: none
        QTest::newRow("hour, minutes, seconds") << 3909 << "01:05:09" << -1;
        QTest::newRow("a minute less one") << 59 << "00:00:59" << -1;
        QTest::newRow("six seconds") << 6 << "00:00:06" << -1;
        QTest::newRow("five seconds") << 5 << "00:00:05" << 200;
        QTest::newRow("one second") << 1 << "00:00:01" << 600;
        QTest::newRow("zero") << 0 << "00:00:00" << 700;
        QTest::newRow("hundred hours in full") << 360000 << "100:00:00" << -1;
    }

    void countdownDisplayAndVibration()
    {
        QFETCH(int, detik);
        QFETCH(QString, teks);
        QFETCH(int, getar);
        QCOMPARE(UjianwState::format(detik), teks);
        QCOMPARE(UjianwState::getar(detik).value_or(-1), getar);
    }

    // The shared temporary directory sees a digest of the token, never the token.
    void timeFileNames()
    {
        TestPlatform p;
        Link::instance().setToken("rahasia-token-123");
        const QString digest = BerkasUjian::ringkasToken("rahasia-token-123");
        QCOMPARE(digest.size(), 16);
        QCOMPARE(BerkasUjian::waktuSoal("21", 1, 101), p.paths.temporary.path() + "/waktu_21_1_isi_101_" + digest);
        QCOMPARE(BerkasUjian::waktuSeksi("21", 2), p.paths.temporary.path() + "/waktu_21_2_" + digest);
        QCOMPARE(BerkasUjian::suara(101), p.paths.temporary.path() + "/suara_101.mp3");
        for (const QString bad : {"../21", "21/x", "", "2 1", "ujian\n"})
            QCOMPARE(BerkasUjian::waktuSeksi(bad, 2), QString());
        QVERIFY(!BerkasUjian::waktuSoal("a-b_C9", 1, 1).isEmpty());
    }

    // A section of one minute: 00:00:59 after the first tick, time-up at the
    // first tick that reads 0; the time stands while zawarudo holds it.
    void countdownRunsFromTheTimeFile()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ManualTicks ticks;
        QJsonObject doc = dokumen(*m_server, 1);
        QJsonObject cat = doc["categories"].toObject();
        cat["time"] = 1;
        doc["categories"] = cat;
        UjianState u;
        u.buka("21", teks(doc));
        const QString file = BerkasUjian::waktuSeksi("21", 2);
        QCOMPARE(u.countdown()->teks(), QStringLiteral("-"));
        QCOMPARE(BerkasUjian::baca(file).value(), QByteArray("60"));
        ticks.tick();
        QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:59"));
        QCOMPARE(BerkasUjian::baca(file).value(), QByteArray("59"));

        ModulUjian::instance().setZawarudo(true);
        ticks.tick();
        QCOMPARE(BerkasUjian::baca(file).value(), QByteArray("59"));
        ModulUjian::instance().setZawarudo(false);

        BerkasUjian::tulis(file, "3");
        ticks.tick();
        QCOMPARE(p.vibration.durations, QList<int>{400});
        QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:02"));
        QVERIFY(u.countdown()->merah());
        QVERIFY(!u.countdown()->besar());
        ticks.tick(); // 1 left: the pulse
        QVERIFY(u.countdown()->besar());

        BerkasUjian::tulis(file, ""); // an empty file starts again from the full time
        ticks.tick();
        QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:59"));

        // The last second: shown as 00:00:00; the tick that finds 0 ends the
        // section, once, not a tick later.
        BerkasUjian::tulis(file, "1");
        p.vibration.durations.clear();
        ticks.tick();
        QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:00"));
        QVERIFY(waitSettled());
        QVERIFY(targets(*m_server, "/api/ujian/simpan/").isEmpty());
        ticks.tick();
        QVERIFY(waitSettled());
        QCOMPARE(targets(*m_server, "/api/ujian/simpan/"), QStringList{"/api/ujian/simpan/21/2/7/20"});
        QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:00"));
        QCOMPARE(p.vibration.durations, QList<int>{600});
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Nilai"));
    }

    // The first entry into a section since the client started goes on with
    // the time its file kept (the client was killed or the computer
    // restarted); an entry again in the same run, or a file too old to be
    // still running, starts the whole time afresh. Method 1 keeps the
    // opening question's own time.
    void entryResumesTheTimeAfterARestart_data()
    {
        QTest::addColumn<int>("seksi");
        QTest::newRow("method 1, per question") << 0;
        QTest::newRow("section time") << 1;
    }

    void entryResumesTheTimeAfterARestart()
    {
        QFETCH(int, seksi);
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ManualTicks ticks;
        const QJsonObject doc = tanpaSuara(dokumen(*m_server, seksi), seksi == 0 ? 1 : 0);
        const QString file = seksi == 0 ? BerkasUjian::waktuSoal("21", 1, 101) : BerkasUjian::waktuSeksi("21", 2);
        const QByteArray whole = seksi == 0 ? "40" : "480";
        BerkasUjian::tulis(file, "25"); // left by the run that ended
        {
            UjianState u;
            u.buka("21", teks(doc));
            ticks.tick();
            QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:24"));
        }
        {
            UjianState again; // the same run
            again.buka("21", teks(doc));
            QCOMPARE(BerkasUjian::baca(file).value(), whole);
        }
        ModulUjian::instance().reset(); // a new run
        BerkasUjian::tulis(file, "25");
        QFile stale(file);
        QVERIFY(stale.open(QIODevice::ReadWrite));
        QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addSecs(-whole.toInt()), QFileDevice::FileModificationTime));
        stale.close();
        UjianState late;
        late.buka("21", teks(doc));
        QCOMPARE(BerkasUjian::baca(file).value(), whole);
    }

    // Entry after entry, exactly one timer runs afterwards.
    void oneTimerAcrossTwoScreens()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ManualTicks ticks;
        const QString doc = teks(tanpaSuara(dokumen(*m_server, 1), 0));
        auto first = std::make_unique<UjianState>();
        first->buka("21", doc);
        ticks.tick();
        QCOMPARE(SumberDetak::berjalan(), 1);
        first.reset(); // the screen closes
        // A second entry, as the entry request does it.
        QVERIFY(Link::instance().initujiant());
        ModulUjian::instance().wuhapus = true;
        Link::instance().setInitujiant(false);
        Link::instance().setIsUjian(true);
        UjianState second;
        second.buka("21", doc);
        for (int i = 0; i < 3; ++i)
            ticks.tick();
        QCOMPARE(SumberDetak::berjalan(), 1);
        QCOMPARE(second.countdown()->teks(), QStringLiteral("00:07:57"));
        // The last screen closes: its timer ends at the next tick.
        Link::instance().setIsUjian(false);
        ticks.tick();
        QCOMPARE(SumberDetak::berjalan(), 0);
    }

    // Method 1 at time-up: skip without a chosen answer, save with one;
    // skipping past the last question finishes without confirmation.
    void timeUpAndSkip()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ManualTicks ticks;
        UjianState u;
        u.buka("21", teks(tanpaSuara(dokumen(*m_server, 0), 1)));
        u.habis();
        QCOMPARE(u.currentNo(), 2);
        QVERIFY(targets(*m_server, "/api/ujian/jawab/").isEmpty());
        u.pilih(0);
        u.habis();
        QVERIFY(waitSettled());
        QCOMPARE(u.currentNo(), 3);
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/"), QStringList{"/api/ujian/jawab/21/1/11/102/1021"});
        u._bukasoal(4);
        u.lewati();
        QVERIFY(waitSettled());
        QCOMPARE(targets(*m_server, "/api/ujian/simpan/"), QStringList{"/api/ujian/simpan/21/1/4/20"});
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Nilai"));
    }

    // The section's time runs out while the candidate is being asked
    // something: the leave dialog and the finish confirmation close, and the
    // section finishes on its own, once.
    void timeUpClosesTheDialogs()
    {
        ManualTicks ticks;
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        view.press(Qt::Key_Escape);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Keluar Ujian"));
        u->_bukasoal(7);
        u->pilih(0);
        u->simpanTombol();
        QVERIFY(waitSettled());
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Konfirmasi"));
        QCOMPARE(Dialogs::instance().open().size(), 2);

        BerkasUjian::tulis(BerkasUjian::waktuSeksi("21", 2), "1");
        ticks.tick(); // 00:00:00
        QCOMPARE(Dialogs::instance().open().size(), 2);
        ticks.tick(); // time-up
        QVERIFY(Dialogs::instance().open().isEmpty());
        QVERIFY(waitSettled());
        QCOMPARE(targets(*m_server, "/api/ujian/simpan/"), QStringList{"/api/ujian/simpan/21/2/7/20"});
        QTRY_COMPARE(view.currentName(), QStringLiteral("Nilai"));
        QVERIFY(Dialogs::instance().open().isEmpty());
    }

    // Method 1, last question, time up with an answer chosen: one save and
    // one confirmation, however many ticks follow; "Batal" is not undone.
    void lastQuestionTimeUpSavesOnce()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ManualTicks ticks;
        UjianState u;
        u.buka("21", teks(tanpaSuara(dokumen(*m_server, 0), 1)));
        const int last = u.jumlahSoal();
        u._bukasoal(last);
        u.pilih(0);
        const Soal &s = u.dokumen().soal(last);
        BerkasUjian::tulis(BerkasUjian::waktuSoal("21", s.categoryId, s.id), "0");
        for (int i = 0; i < 4; ++i) {
            ticks.tick();
            QVERIFY(waitSettled());
        }
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/").size(), 1);
        QCOMPARE(Dialogs::instance().open().size(), 1);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Konfirmasi"));
        chooseOnTopDialog(0); // "Batal"
        for (int i = 0; i < 3; ++i) {
            ticks.tick();
            QVERIFY(waitSettled());
        }
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/").size(), 1);
        QCOMPARE(Dialogs::instance().open().size(), 0);
        QVERIFY(targets(*m_server, "/api/ujian/simpan/").isEmpty());
    }

    // The first Listening screen of a run: the clock stands still while the
    // audio is fetched, and the spinner beside it shows and turns.
    void clockStoppedShowsTheSpinner()
    {
        fresh();
        AppView view(m_server->baseUrl());
        m_server->signInApp();
        QVERIFY(view.load());
        QVERIFY(m_server->setFault("api/ujian/media/*", "delay", {{"ms", "4000"}, {"times", "1"}}));
        Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", teks(dokumen(*m_server, 0))}});
        QTRY_COMPARE(view.currentName(), QStringLiteral("Ujian"));
        QQuickItem *spinner = view.find("waktuBerhenti");
        QVERIFY(spinner);
        QVERIFY(ModulUjian::instance().zawarudo());
        QTRY_VERIFY(spinner->isVisible());
        QCOMPARE(spinner->opacity(), 1.0);
        QQuickItem *roda = view.find("rodaPutaran");
        QVERIFY(roda);
        const qreal before = roda->rotation();
        QTRY_VERIFY(!qFuzzyCompare(roda->rotation() + 1, before + 1)); // it turns
        // Drawn, not only visible: the spinner's box is not plain background.
        const QRect box = spinner->mapRectToScene(QRectF(0, 0, spinner->width(), spinner->height())).toRect();
        const QImage shot = view.view.grabWindow().copy(box);
        const QRgb background = view.view.grabWindow().pixel(box.left() - 2, box.top());
        int drawn = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                drawn += shot.pixel(x, y) != background ? 1 : 0;
        QVERIFY2(drawn >= 20, qPrintable(QString::number(drawn))); // a hidden or faded-out one draws nothing
        QVERIFY(waitSettled());
        QTRY_VERIFY(!ModulUjian::instance().zawarudo()); // playing: the clock runs
        QVERIFY(!spinner->isVisible());
    }

    // Leaving the application: the first return warns, every later one finishes.
    void leavingTheApplication_data()
    {
        QTest::addColumn<int>("absences");
        QTest::addColumn<int>("finishes");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("once") << 1 << 0
                              << "Anda tidak diperbolehkan keluar atau screenshot aplikasi selama melaksanakan ujian, "
                                 "jika anda keluar sekali lagi maka Ujian akan selesai";
        QTest::newRow("twice") << 2 << 1 << "";
        QTest::newRow("three times") << 3 << 2 << "";
    }

    void leavingTheApplication()
    {
        QFETCH(int, absences);
        QFETCH(int, finishes);
        QFETCH(QString, dialog);
        fresh();
        TestPlatform p;
        m_server->signInApp();
        UjianState u;
        u.buka("21", teks(tanpaSuara(dokumen(*m_server, 1), 0)));
        u.jendela(QWindow::Windowed); // focus and other changes are no absence
        u.jendela(QWindow::Maximized);
        QCOMPARE(u.leaveCount(), 0);
        for (int i = 0; i < absences; ++i) {
            Dialogs::instance().closeAll();
            u.jendela(i % 2 ? QWindow::Hidden : QWindow::Minimized);
            QVERIFY(u.resumeOverlay());
            u.jendela(QWindow::FullScreen);
            QVERIFY(!u.resumeOverlay());
            QVERIFY(waitSettled());
        }
        QCOMPARE(u.leaveCount(), absences);
        QCOMPARE(targets(*m_server, "/api/ujian/simpan/").size(), finishes);
        if (!dialog.isEmpty())
            QCOMPARE(Dialogs::instance().topContent(), dialog);
    }

    // Another window taking the keyboard: nothing where minimising is
    // reported; leaving (and back on activation) where it is not (Wayland).
    void losingActivation_data()
    {
        QTest::addColumn<int>("tanda");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("minimising reported") << int(TandaPergi::Tampilan) << false;
        QTest::newRow("only activation (Wayland)") << int(TandaPergi::Aktivasi) << true;
    }

    void losingActivation()
    {
        QFETCH(int, tanda);
        QFETCH(bool, leaves);
        const TandaPergi semula = tandaPergi();
        tandaPergi() = TandaPergi(tanda);
        auto restore = qScopeGuard([semula] { tandaPergi() = semula; });
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        view.view.requestActivate();
        QTRY_VERIFY(view.view.isActive());
        QVERIFY(view.settle());
        QQuickItem *lapisan = view.find("lapisanLanjut");
        QVERIFY(lapisan);

        QWindow other;
        other.resize(200, 100);
        other.show();
        other.requestActivate();
        QTRY_VERIFY(other.isActive());
        QVERIFY(!view.view.isActive());
        QTRY_COMPARE(lapisan->isVisible(), leaves);
        QVERIFY(view.settle());
        QCOMPARE(lapisan->isVisible(), leaves);

        view.view.requestActivate();
        QTRY_VERIFY(view.view.isActive());
        QTRY_VERIFY(!lapisan->isVisible());
        if (leaves)
            QCOMPARE(Dialogs::instance().topContent(),
                     QStringLiteral("Anda tidak diperbolehkan keluar atau screenshot aplikasi selama melaksanakan ujian, "
                                    "jika anda keluar sekali lagi maka Ujian akan selesai"));
        else
            QCOMPARE(Dialogs::instance().open().size(), 0);
    }

    // Kept last: the program ends with a countdown's hand-driven timer still
    // held by the application, and must exit cleanly.
    void exitWhileACountdownTicks()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ManualTicks ticks;
        UjianState u;
        u.buka("21", teks(tanpaSuara(dokumen(*m_server, 1), 0)));
        ticks.tick();
        QCOMPARE(SumberDetak::berjalan(), 1);
    }
};

QTEST_MAIN(TestExamTime)
#include "tst_examtime.moc"
