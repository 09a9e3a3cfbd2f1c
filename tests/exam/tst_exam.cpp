// The test itself: entry, the exam state, the countdown, the listening audio
// and the exam screen, against the stand-in back end.

#include "appview.h"
#include "demoserver.h"
#include "core/catatanjalan.h"
#include "core/localfiles.h"
#include "core/link.h"
#include "core/httpstransport.h"
#include "core/serverapi.h"
#include "exam/berkasujian.h"
#include "exam/bukaujian.h"
#include "exam/dokumenujian.h"
#include "exam/jendela.h"
#include "exam/modulujian.h"
#include "exam/ujianstate.h"
#include "exam/ujianw.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QTest>
#include <QWindow>
#include <cctype>
#include <map>
#include <memory>

namespace {

const QString kMacet = QStringLiteral("Suara gagal didownload, silahkan cek koneksi internet anda dan tekan tombol "
                                      "'Download Ulang', pastikan anda tidak keluar dari aplikasi");

// The stand-in's section documents: 0 Listening (method 1, every question
// with audio), 1 Structure (method 0, seven questions), 2 Reading (method 0,
// question 3 with audio).
QJsonObject dokumen(DemoServer &server, int seksi)
{
    return QJsonDocument::fromJson(server.get(QStringLiteral("__dokumen/%1").arg(seksi), {}).value_or("")).object();
}

QString teks(const QJsonObject &doc)
{
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact));
}

// `doc` with its method and the questions' media changed.
QJsonObject diubah(QJsonObject doc, int method, const QMap<int, QString> &media = {})
{
    QJsonObject cat = doc["categories"].toObject();
    if (method < 0)
        cat.remove("method"); // a document that names no method
    else
        cat["method"] = method;
    doc["categories"] = cat;
    QJsonArray qs = doc["questions"].toArray();
    for (auto it = media.begin(); it != media.end(); ++it) {
        QJsonObject q = qs[it.key() - 1].toObject();
        q["media"] = it.value();
        qs[it.key() - 1] = q;
    }
    doc["questions"] = qs;
    return doc;
}

QJsonObject tanpaSuara(const QJsonObject &doc, int method)
{
    QMap<int, QString> media;
    for (int n = 1; n <= doc["questions"].toArray().size(); ++n)
        media[n] = "0";
    return diubah(doc, method, media);
}

// Targets the server saw, in order, that start with `prefix`.
QStringList targets(const DemoServer &server, const QString &prefix)
{
    QStringList list;
    for (const QJsonObject &r : server.requests()) {
        const QString t = r.value("target").toString();
        if (t.startsWith(prefix))
            list << t;
    }
    return list;
}

// The last answer per question of test 21 in the server's ledger.
std::map<qint64, qint64> ledger(DemoServer &server)
{
    std::map<qint64, qint64> last;
    const QJsonArray rows = QJsonDocument::fromJson(server.get("__ledger", {}).value_or("")).array();
    for (const QJsonValue &r : rows)
        if (r["ujian"].toInteger() == 21)
            last[r["soal"].toInteger()] = r["jawaban"].toInteger();
    return last;
}

std::map<qint64, qint64> tersimpan(const UjianState &u)
{
    std::map<qint64, qint64> saved;
    for (const Soal &s : u.dokumen().questions)
        if (s.dijawab)
            saved[s.id] = *s.dijawab;
    return saved;
}

// Chooses answer i of the current question and saves it; waits for the answer.
void jawab(UjianState &u, int i)
{
    u.pilih(i);
    u.simpanTombol();
    QVERIFY(waitSettled());
}

} // namespace

class TestExam : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoServer> m_server;

    // Test 21 is paid for by the seeded candidate; a fresh server per test
    // where a section gets finished.
    void fresh()
    {
        m_server = std::make_unique<DemoServer>();
        QVERIFY(m_server->isRunning());
        m_server->signInApp();
    }

    // A fresh stand-in and the exam screen of section `seksi` on it, as
    // entering it leaves it; nullptr when it does not come up.
    std::unique_ptr<AppView> ujianDiLayar(int seksi)
    {
        m_server = std::make_unique<DemoServer>();
        if (!m_server->isRunning())
            return nullptr;
        auto view = std::make_unique<AppView>(m_server->baseUrl());
        m_server->signInApp();
        if (!view->load())
            return nullptr;
        Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", teks(dokumen(*m_server, seksi))}});
        if (!QTest::qWaitFor([&view] { return view->currentName() == u"Ujian"; }))
            return nullptr;
        return view;
    }

private slots:
    void init()
    {
        ServerApi::instance().setTimeLimit(ServerApi::kDefaultTimeLimitMs);
    }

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

    void simpanMovesOn_data()
    {
        QTest::addColumn<int>("seksi");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("audio"); // questions with audio, e.g. "4"; "all" keeps the section's
        QTest::addColumn<int>("save");      // the question saved
        QTest::addColumn<int>("current");   // the question current afterwards
        QTest::addColumn<QString>("fetched"); // the question whose audio is fetched, "" none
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
        const QStringList media = targets(*m_server, "/api/ujian/media/").mid(before);
        QCOMPARE(media, fetched.isEmpty() ? QStringList() : QStringList{"/api/ujian/media/[token]/" + fetched});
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
        QVERIFY(view.settle());
        auto *u = view.currentItem()->findChild<UjianState *>();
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
        QCOMPARE(targets(*m_server, "/api/ujian/media/").constLast(), QStringLiteral("/api/ujian/media/[token]/102"));
        QVERIFY(p.audio.calls.constLast() == "play");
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

    // Through the screen: the buttons, the keyboard, the grid, the back action.
    void examScreen()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        QVERIFY(view.settle());
        auto *u = view.currentItem()->findChild<UjianState *>();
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
        QVERIFY(view.settle());
        auto *u = view.currentItem()->findChild<UjianState *>();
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

    // The options for the keyboard: each question shown takes the focus;
    // Tab reaches the options at the chosen one (or the first), the arrows
    // move without choosing, Space chooses, and Enter on an option saves.
    // A dialog hands the focus back when it closes.
    void optionsAreARadioGroup()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        QVERIFY(view.settle());
        auto *u = view.currentItem()->findChild<UjianState *>();
        QVERIFY(u);
        const auto focusName = [&view] {
            const QQuickItem *f = view.view.activeFocusItem();
            return f ? f->objectName() : QString();
        };
        QTRY_COMPARE(focusName(), QStringLiteral("teksSoal"));
        view.press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("pilihan0"));
        view.press(Qt::Key_Down);
        view.press(Qt::Key_Down);
        QCOMPARE(focusName(), QStringLiteral("pilihan2"));
        QCOMPARE(u->chosenIndex(), -1);
        view.press(Qt::Key_Space);
        QCOMPARE(u->chosenIndex(), 2);
        view.press(Qt::Key_Up);
        QCOMPARE(focusName(), QStringLiteral("pilihan1"));
        view.press(Qt::Key_D); // a letter chooses and takes the focus along
        QCOMPARE(u->chosenIndex(), 3);
        QCOMPARE(focusName(), QStringLiteral("pilihan3"));
        view.press(Qt::Key_Return);
        QTRY_COMPARE(u->currentNo(), 2);
        QTRY_COMPARE(focusName(), QStringLiteral("teksSoal"));
        QCOMPARE(targets(*m_server, "/api/ujian/jawab/").size(), 1);
        // Back on the new question, Tab starts on its first option again.
        view.press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("pilihan0"));
        // A dialog takes the focus; closed, it gives it back to the option.
        view.press(Qt::Key_C);
        view.press(Qt::Key_Escape); // "Keluar Ujian"
        QTRY_COMPARE(focusName(), QStringLiteral("dialogButton"));
        view.press(Qt::Key_Escape);
        QTRY_VERIFY(Dialogs::instance().open().isEmpty());
        QCOMPARE(focusName(), QStringLiteral("pilihan2"));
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
        QVERIFY(view.settle());
        auto *u = view.currentItem()->findChild<UjianState *>();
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

    // Stuck book downloads fill every ordinary transfer slot; a save made
    // through the screen still goes out at once.
    void saveGoesPastStuckDownloads()
    {
        auto screen = ujianDiLayar(1);
        QVERIFY(screen);
        AppView &view = *screen;
        QVERIFY(view.settle());
        auto *u = view.currentItem()->findChild<UjianState *>();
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
        QVERIFY(view.settle());
        auto *u = view.currentItem()->findChild<UjianState *>();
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

QTEST_MAIN(TestExam)
#include "tst_exam.moc"
