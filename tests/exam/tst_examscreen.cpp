// The exam screen a candidate works in: what it shows, the keyboard, a
// fast candidate, the listening audio's button.

#include "examfixture.h"

class TestExamScreen : public ExamTest {
    Q_OBJECT

private slots:
    void init() { resetTimeLimit(); }

    void persenTeks_data()
    {
        QTest::addColumn<int>("dijawab");
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<QString>("teks");
        QTest::newRow("none") << 0 << 3 << "0.0 %";
        QTest::newRow("one of three") << 1 << 3 << "33.3%";
        QTest::newRow("two of three: cut, not rounded") << 2 << 3 << "66.6%";
        QTest::newRow("half") << 1 << 2 << "50.0%";
        QTest::newRow("all") << 3 << 3 << "100.%";
        QTest::newRow("one of eight") << 1 << 8 << "12.5%";
        QTest::newRow("3 of 125: the shortest text") << 3 << 125 << "2.4 %";
        QTest::newRow("19 of 125") << 19 << 125 << "15.2%";
        QTest::newRow("1 of 250") << 1 << 250 << "0.4 %";
    }

    void persenTeks()
    {
        QFETCH(int, dijawab);
        QFETCH(int, jumlah);
        QFETCH(QString, teks);
        QCOMPARE(UjianState::persenTeks(dijawab, jumlah), teks);
    }

    // Through the screen: the buttons, the keyboard, the grid, the back action.
    void examScreen()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        QCOMPARE(view.find("persen")->property("text").toString(), QStringLiteral("0.0 %"));
        QVERIFY(view.find("tombolLewati")->isVisible());
        QVERIFY(!view.find("tombolSuara")->isVisible());
        QVERIFY(!view.find("pratinjauKamera")->isVisible());

        QVERIFY(view.click("tombolSimpan")); // nothing chosen
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Kamu belum jawab"));
        Dialogs::instance().closeAll();
        QVERIFY(targets(*m_server, "/api/ujian/jawab/").isEmpty());

        QVERIFY(view.click("pilihan1"));
        QVERIFY(view.click("tombolSimpan"));
        QVERIFY(view.settle());
        QCOMPARE(u->currentNo(), 2);
        QCOMPARE(view.find("hitungan")->property("text").toString(), QStringLiteral("1/7"));
        QVERIFY(view.click("tombolLewati"));
        QCOMPARE(u->currentNo(), 3);
        // The keyboard: C chooses the third option, Enter saves.
        view.press(Qt::Key_C);
        QCOMPARE(u->chosenAnswer().toLongLong(), u->dokumen().soal(3).answers[2].id);
        view.press(Qt::Key_Return);
        QVERIFY(view.settle());
        QCOMPARE(u->currentNo(), 4);
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/"),
                 QStringList({"/api/ujian/jawab/21/2/12/201/2012", "/api/ujian/jawab/21/2/12/203/2033"}));

        // The grid: question 7, the last, offers only "Simpan".
        QVERIFY(view.click("menuSoal"));
        QTRY_COMPARE(view.find("panelSamping")->x(), 0.0);
        // A long section name wraps in its own column, beside the labels.
        QQuickItem *kategori = view.find("kategoriUjian");
        QCOMPARE(kategori->property("text").toString(), QStringLiteral("Structure and Written Expression"));
        QVERIFY(kategori->x() > 0);
        QCOMPARE(kategori->x(), view.find("namaPeserta")->x());
        QVERIFY(view.click("nomor7"));
        QCOMPARE(u->currentNo(), 7);
        QCOMPARE(u->nomor()->get(0).value("keadaan").toString(), QStringLiteral("sudah"));
        QCOMPARE(u->nomor()->get(6).value("keadaan").toString(), QStringLiteral("sekarang"));
        // The number is dark on every unanswered cell, the current one too.
        const auto warna = [&view](int n) {
            return view.find(QByteArray("nomorTeks" + QByteArray::number(n)).constData())->property("color").value<QColor>();
        };
        QCOMPARE(warna(7), QColor("#263238"));
        QCOMPARE(warna(1), QColor(Qt::white));
        QCOMPARE(warna(2), QColor("#263238")); // skipped
        QVERIFY(view.click("nomor1"));
        QCOMPARE(warna(1), QColor(Qt::white)); // current and answered
        QVERIFY(view.click("nomor7"));
        Navigator::instance().back(); // the panel closes first
        QTRY_VERIFY(!view.find("panelSamping")->isVisible());
        QVERIFY(!view.find("tombolLewati")->isVisible());
        QVERIFY(view.click("pilihan0"));
        QVERIFY(view.click("tombolSimpan"));
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Kamu baru selesai 3 dari 7 Yakin ingin menyelesaikan? "));

        // The back action always asks; "Batal" stays.
        Dialogs::instance().closeAll();
        Navigator::instance().back();
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Keluar Ujian"));
        Navigator::instance().back(); // closes the dialog like "Batal"
        QCOMPARE(view.currentName(), QStringLiteral("Ujian"));
        u->siap();
        chooseOnTopDialog(1);
        QTRY_COMPARE(view.currentName(), QStringLiteral("Nilai"));
        QVERIFY(!Link::instance().isUjian());
    }

    // Every Tab stop of the exam screen shows that it has the focus.
    void focusIsSeen()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        QVERIFY(screen->settle());
        QVERIFY(screen->drawn());
        const QStringList missing = screen->stopsWithoutARing(8);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // Enter presses the control that has the focus, not the screen's own
    // Enter; an open dialog keeps Tab among its buttons and nothing behind it
    // takes a key.
    void keysGoWhereTheFocusIs()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        view.press(Qt::Key_A);
        QQuickItem *lewati = view.find("tombolLewati");
        for (int i = 0; i < 40 && !lewati->hasActiveFocus(); ++i)
            view.press(Qt::Key_Tab);
        QVERIFY(lewati->hasActiveFocus());
        view.press(Qt::Key_Return);
        QVERIFY(waitSettled());
        QCOMPARE(u->currentNo(), 2); // skipped,
        QVERIFY(targets(*m_server, "/api/ujian/jawab/").isEmpty()); // not saved

        // Home, where Escape asks whether to quit and much can take the focus.
        Navigator::instance().replace(Layar::Home);
        QTRY_COMPARE(view.currentName(), QStringLiteral("Home"));
        QVERIFY(view.settle());
        view.press(Qt::Key_Escape);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Keluar"));
        QVERIFY(view.drawn());
        const auto dalamDialog = [&view] {
            const QQuickItem *f = view.view.activeFocusItem();
            return f && f->objectName() == u"dialogButton";
        };
        for (int i = 0; i < 6; ++i) {
            view.press(i < 4 ? Qt::Key_Tab : Qt::Key_Backtab);
            QVERIFY2(dalamDialog(), qPrintable(QStringLiteral("Tab %1 left the dialog").arg(i + 1)));
        }
        view.press(Qt::Key_Escape); // "Batal"
        QVERIFY(Dialogs::instance().open().isEmpty());
        QCOMPARE(view.currentName(), QStringLiteral("Home"));
    }

    // With a dialog open a key never reaches the screen behind it: a stray
    // Space with the focus left behind "Kamu belum jawab" neither closes it
    // nor presses anything, and the focus comes to the dialog. The leave
    // warning starts the keyboard on "Batal", so Enter keeps the candidate in.
    void keysBehindADialogGoNowhere()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        view.press(Qt::Key_Return); // nothing chosen
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Kamu belum jawab"));
        QQuickItem *save = view.find("tombolSimpan");
        QVERIFY(save);
        save->forceActiveFocus(Qt::MouseFocusReason); // a click beside the dialog, say
        QCOMPARE(focusName(view), QStringLiteral("tombolSimpan"));
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_B}) {
            view.press(key);
            QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Kamu belum jawab"));
            QCOMPARE(u->chosenIndex(), -1);
            QCOMPARE(focusName(view), QStringLiteral("dialogButton"));
            save->forceActiveFocus(Qt::MouseFocusReason);
        }
        QVERIFY(targets(*m_server, "/api/ujian/jawab/").isEmpty());
        Dialogs::instance().closeAll();

        const int leaves = u->leaveCount();
        view.press(Qt::Key_Escape);
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Keluar Ujian"));
        QCOMPARE(view.view.activeFocusItem()->property("text").toString(), QStringLiteral("Batal"));
        view.press(Qt::Key_Return);
        QTRY_VERIFY(Dialogs::instance().open().isEmpty());
        QVERIFY(waitSettled());
        QCOMPARE(view.currentName(), QStringLiteral("Ujian"));
        QCOMPARE(u->leaveCount(), leaves);
        QVERIFY(targets(*m_server, "/api/ujian/simpan/").isEmpty());
    }

    // The options for the keyboard: each question shown takes the focus;
    // Tab reaches the options at the chosen one (or the first), the arrows
    // move without choosing, Space chooses, and Enter on an option saves.
    // A dialog hands the focus back when it closes.
    void optionsAreARadioGroup()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        QTRY_COMPARE(focusName(view), QStringLiteral("teksSoal"));
        view.press(Qt::Key_Tab);
        QCOMPARE(focusName(view), QStringLiteral("pilihan0"));
        view.press(Qt::Key_Down);
        view.press(Qt::Key_Down);
        QCOMPARE(focusName(view), QStringLiteral("pilihan2"));
        QCOMPARE(u->chosenIndex(), -1);
        view.press(Qt::Key_Space);
        QCOMPARE(u->chosenIndex(), 2);
        view.press(Qt::Key_Up);
        QCOMPARE(focusName(view), QStringLiteral("pilihan1"));
        view.press(Qt::Key_D); // a letter chooses and takes the focus along
        QCOMPARE(u->chosenIndex(), 3);
        QCOMPARE(focusName(view), QStringLiteral("pilihan3"));
        view.press(Qt::Key_Return);
        QTRY_COMPARE(u->currentNo(), 2);
        QTRY_COMPARE(focusName(view), QStringLiteral("teksSoal"));
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/").size(), 1);
        // Back on the new question, Tab starts on its first option again.
        view.press(Qt::Key_Tab);
        QCOMPARE(focusName(view), QStringLiteral("pilihan0"));
        // A dialog takes the focus; closed, it gives it back to the option.
        view.press(Qt::Key_C);
        view.press(Qt::Key_Escape); // "Keluar Ujian"
        QTRY_COMPARE(focusName(view), QStringLiteral("dialogButton"));
        view.press(Qt::Key_Escape);
        QTRY_VERIFY(Dialogs::instance().open().isEmpty());
        QCOMPARE(focusName(view), QStringLiteral("pilihan2"));
    }

    // A candidate who knows the answers: the next question is chosen (by a
    // click or a letter key) and saved the moment its answer has arrived,
    // with no wait for anything to fade, and every answer reaches the server.
    void fastCandidate_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<bool>("enter");
        QTest::newRow("mouse") << true << false;
        QTest::newRow("keyboard") << false << true;
        QTest::newRow("click, then Enter") << true << true;
    }

    void fastCandidate()
    {
        QFETCH(bool, mouse);
        QFETCH(bool, enter);
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        for (int n = 1; n <= 4; ++n) {
            if (mouse)
                view.clickNow(view.find(QByteArray("pilihan" + QByteArray::number(n % 3)).constData()), {0.5, 0.5});
            else
                view.press(Qt::Key(Qt::Key_A + n % 3));
            if (enter)
                view.press(Qt::Key_Return);
            else
                view.clickNow(view.find("tombolSimpan"), {0.5, 0.5});
            // The answer arrives; the next question is on screen at once.
            QVERIFY2(QTest::qWaitFor([&] { return u->currentNo() == n + 1; }, 5000),
                     qPrintable(QStringLiteral("question %1: %2").arg(n).arg(Dialogs::instance().topContent())));
        }
        QVERIFY(waitSettled());
        QCOMPARE(Dialogs::instance().daftar()->rowCount(), 0);
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/").size(), 4);
        QCOMPARE(tersimpan(*u), ledger(*m_server));
    }

    // While a question is answered the next one's clip is fetched, after
    // the current clip; saving plays it at once, with no download of its own.
    void nextClipFetchedAhead()
    {
        auto screen = ujianDiLayar(0);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = examOf(view);
        QVERIFY(u);
        const auto media = [this] { return targets(*m_server, "/api/ujian/media/"); };
        QTRY_COMPARE(u->labelSuara(), QStringLiteral("Stop Audio"));
        QTRY_COMPARE(media().size(), 2);
        QVERIFY(waitSettled());
        QVERIFY(media().at(1).endsWith(QStringLiteral("/%1").arg(u->dokumen().soal(2).id)));
        view.press(Qt::Key_B);
        view.press(Qt::Key_Return);
        QTRY_COMPARE(u->currentNo(), 2);
        QCOMPARE(u->labelSuara(), QStringLiteral("Stop Audio"));
        QVERIFY(!ModulUjian::instance().zawarudo());
        // Question 3's clip is the only one fetched since.
        QTRY_COMPARE(media().size(), 3);
        QVERIFY(media().at(2).endsWith(QStringLiteral("/%1").arg(u->dokumen().soal(3).id)));
        QVERIFY(waitSettled());
        QCOMPARE(media().size(), 3);
        QCOMPARE(Dialogs::instance().open().size(), 0);
    }

    // A clip whose download breaks mid-body goes on from the byte it broke
    // at (a Range request), and plays whole with no dialog.
    void brokenAudioDownloadResumes()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        QVERIFY(m_server->setFault("api/ujian/media/*", "hang", {{"ms", "200"}, {"times", "1"}}));
        UjianState u;
        const QJsonObject doc = dokumen(*m_server, 0);
        u.buka("21", teks(doc));
        QTRY_COMPARE(u.labelSuara(), QStringLiteral("Stop Audio"));
        QCOMPARE(Dialogs::instance().open().size(), 0);
        QList<QJsonObject> media;
        for (const QJsonObject &r : m_server->requests())
            if (r.value("target").toString() == QStringLiteral("/api/ujian/media/[token]/%1").arg(u.dokumen().soal(1).id))
                media << r;
        QCOMPARE(media.size(), 2);
        QVERIFY(!media.at(0)["headers"].toObject().contains("range"));
        const QString range = media.at(1)["headers"].toObject().value("range").toString();
        QVERIFY2(range.startsWith("bytes=") && range.mid(6).chopped(1).toLongLong() > 0 && range.endsWith('-'),
                 qPrintable(range));
        const qint64 id = u.dokumen().soal(1).id;
        QFile played(BerkasUjian::suara(id));
        QVERIFY(played.open(QIODevice::ReadOnly));
        const auto whole = m_server->get(QStringLiteral("api/ujian/media/%1/%2").arg(Link::instance().token()).arg(id), {});
        QVERIFY(whole && !whole->isEmpty());
        QCOMPARE(played.readAll(), *whole);
    }

    // Nine ticks without download progress: cancelled, the long message, the
    // button offers the download again; a later answer plays nothing.
    void stalledAudioDownload()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        ManualTicks ticks;
        QVERIFY(m_server->setFault("api/ujian/media/*", "hang", {{"ms", "4000"}, {"times", "1"}}));
        UjianState u;
        u.buka("21", teks(dokumen(*m_server, 0)));
        QTRY_VERIFY(ModulUjian::instance().progress().value_or(0) > 0.4);
        QCOMPARE(u.labelSuara(), QStringLiteral("Loading Audio"));
        // The first tick sees the progress; nine more without any give up.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(Dialogs::instance().open().size(), 0);
            ticks.tick();
        }
        QCOMPARE(Dialogs::instance().topContent(), kMacet);
        QVERIFY(!ModulUjian::instance().load());
        QVERIFY(ModulUjian::instance().zawarudo()); // the time stands until the audio comes
        QCOMPARE(u.labelSuara(), QStringLiteral("Download Audio"));
        QCOMPARE(u.countdown()->teks(), QStringLiteral("-"));
        QVERIFY(waitSettled());
        QVERIFY(!p.audio.calls.contains("play"));
        // The button fetches it again; this time it comes and plays.
        Dialogs::instance().closeAll();
        u.tombolSuara();
        QTRY_COMPARE(u.labelSuara(), QStringLiteral("Stop Audio"));
        QVERIFY(!ModulUjian::instance().zawarudo());
    }

    // Audio without a declared length still arrives whole and plays; a pause
    // lets the time run; pressing again resumes.
    void audioWithoutLengthPausesAndResumes()
    {
        fresh();
        TestPlatform p;
        m_server->signInApp();
        QVERIFY(m_server->setFault("api/ujian/media/*", "nolength", {{"times", "1"}}));
        UjianState u;
        u.buka("21", teks(dokumen(*m_server, 0)));
        QCOMPARE(u.labelSuara(), QStringLiteral("Loading Audio"));
        QTRY_COMPARE(u.labelSuara(), QStringLiteral("Stop Audio"));
        QFile served(DEMO_PUBLIC_DIR "/media/101.mp3");
        QVERIFY(served.open(QIODevice::ReadOnly));
        QFile saved(BerkasUjian::suara(101));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), served.readAll());
        QVERIFY(p.audio.calls.contains("load:" + BerkasUjian::suara(101)));
        u.tombolSuara();
        QCOMPARE(ModulUjian::instance().suara(), ModulUjian::Paused);
        QCOMPARE(u.labelSuara(), QStringLiteral("Play Audio"));
        QVERIFY(!ModulUjian::instance().zawarudo());
        const int fetches = targets(*m_server, "/api/ujian/media/").size();
        u.tombolSuara();
        QCOMPARE(ModulUjian::instance().suara(), ModulUjian::Playing);
        QCOMPARE(targets(*m_server, "/api/ujian/media/").size(), fetches); // resumed, not fetched
        // Paused on question 1's audio, question 2's audio is fetched, not resumed.
        u.pause();
        u._bukasoal(2);
        QTRY_COMPARE(u.labelSuara(), QStringLiteral("Stop Audio"));
        QVERIFY(targets(*m_server, "/api/ujian/media/").contains(QStringLiteral("/api/ujian/media/[token]/102")));
        QCOMPARE(p.audio.calls.mid(p.audio.calls.size() - 2),
                 QStringList({"load:" + BerkasUjian::suara(102), "play"}));
        // A file the player finds unplayable after it began: as a failed play.
        Dialogs::instance().closeAll();
        QVERIFY(p.audio.failed);
        p.audio.failed();
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Gagal mengambil data suara. silahkan klik suara lagi"));
        QCOMPARE(u.labelSuara(), QStringLiteral("Download Audio"));
        QVERIFY(ModulUjian::instance().zawarudo());
        u.tombolSuara(); // tried again: fetched and played
        QTRY_COMPARE(u.labelSuara(), QStringLiteral("Stop Audio"));
        Dialogs::instance().closeAll();
        // A player that cannot play: the message, and the time stays still.
        p.audio.ok = false;
        u._bukasoal(3);
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Gagal mengambil data suara. silahkan klik suara lagi"));
        QCOMPARE(u.labelSuara(), QStringLiteral("Download Audio"));
    }
};

QTEST_MAIN(TestExamScreen)
#include "tst_examscreen.moc"
