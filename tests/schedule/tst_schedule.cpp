// Schedule records, the calendar, the detail and enrolment against the stand-in.

#include "appview.h"
#include "demoserver.h"
#include "core/session.h"
#include "core/zevacamera.h"
#include "schedule/bukajadwal.h"
#include "schedule/carijadwal.h"
#include "schedule/jadwal.h"
#include "schedule/jadwal2.h"
#include "schedule/promo.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"
#include "platform/platformservices.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Text that does not parse gives an empty object without any error, so a slip in a record below
// behaves like a record with its keys missing.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// One server serves the whole class, from initTestCase() to cleanupTestCase(). Enrolments and the
// list of requests therefore carry over from test to test, which is why the tests compare request
// counts with a value taken beforehand rather than with a fixed number. Each test builds its own
// view or platform.
class TestSchedule : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;

    void signIn() { m_server->signInApp(); }
    // The detail of a seeded schedule, as bukajadwal opens it.
    QVariantMap detail(const QString &id)
    {
        // The spy has to exist before bukajadwal() is called, or the move could be missed. The
        // record is taken from the move itself: when the server's answer arrives, the next screen
        // is requested with the record among its properties. After five seconds without a move the
        // result is an empty map.
        QSignalSpy moves(&Navigator::instance(), &Navigator::replaceRequested);
        bukajadwal(id);
        if (!QTest::qWaitFor([&] { return moves.count() > 0; }, 5000))
            return {};
        // Argument 2 of the signal is the map of properties for the new screen, and the record
        // lies in it under "ujian".
        return moves.constLast().at(2).toMap().value("ujian").toMap();
    }

private slots:
    void initTestCase()
    {
        // Made here rather than as a member object so that the server starts when the tests do;
        // cleanupTestCase() deletes it.
        m_server = new DemoServer;
        QVERIFY(m_server->isRunning());
    }
    void cleanupTestCase() { delete m_server; }
    // Runs before each test and each row of a table, so a fault set by one cannot reach the next.
    // It clears faults only: enrolments stay.
    void init() { QVERIFY(m_server->clearFaults()); }

    void yearRollOver_data()
    {
        // A page is the month minus one, so page 10 is November. The year is not given by the
        // carousel; it has to be worked out from the old month and the new page.
        QTest::addColumn<QList<int>>("pages"); // carousel pages visited, 0 = January
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        // Starting on December 2026 (old month 12).
        QTest::newRow("Dec -> Jan") << QList<int>{0} << 1 << 2027;
        // Page 0 takes December 2026 to January 2027, and page 11 then goes back over the same
        // border to December 2026.
        QTest::newRow("Dec -> Jan -> Dec") << QList<int>{0, 11} << 12 << 2026;
        QTest::newRow("Dec -> Nov") << QList<int>{10} << 11 << 2026;
        QTest::newRow("Dec -> Jan -> Feb") << QList<int>{0, 1} << 2 << 2027;
        // A jump over January still counts as going forward: from month 12 to month 2 the year
        // rises to 2027.
        QTest::newRow("Dec -> Feb (jump)") << QList<int>{1} << 2 << 2027;
        QTest::newRow("Dec -> Jan -> Feb -> Jan -> Dec") << QList<int>{0, 1, 0, 11} << 12 << 2026;
        // From month 12 to month 6 is taken as going back within the same year, so not every
        // smaller month number means a new year.
        QTest::newRow("Dec -> Jun") << QList<int>{5} << 6 << 2026;
    }
    void yearRollOver()
    {
        QFETCH(QList<int>, pages);
        QFETCH(int, month);
        QFETCH(int, year);
        // Each result is the start of the next step, so an error in the year made on the way shows
        // up at the end.
        PosisiBulan p{12, 2026};
        for (int page : pages)
            p = PosisiBulan::ganti(p.bulan, p.tahun, page);
        QCOMPARE(p.bulan, month);
        QCOMPARE(p.tahun, year);

        // October forward to January changes the year once.
        PosisiBulan q{10, 2026};
        // The pages are November, December and January. Only the last step crosses the border, so
        // 2026 becomes 2027 and not more.
        for (int page : {10, 11, 0})
            q = PosisiBulan::ganti(q.bulan, q.tahun, page);
        QCOMPARE(q.tahun, 2027);
    }

    void dateText_data()
    {
        // tanggal and bulan hold the first day, atanggal and abulan the last. When both are the
        // same the date is written once.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("same day") << R"({"tanggal":"12","bulan":"3","atanggal":"12","abulan":"3"})" << "12 Maret";
        QTest::newRow("span") << R"({"tanggal":"12","bulan":"3","atanggal":"14","abulan":"3"})" << "12 Maret-14 Maret";
        QTest::newRow("across months") << R"({"tanggal":"30","bulan":"3","atanggal":"2","abulan":"4"})"
                                       << "30 Maret-2 April";
        // Months 13 and 0 both read as Januari. Both ends then say "1 Januari", so they fold into
        // one date.
        QTest::newRow("month out of range") << R"({"tanggal":"1","bulan":"13","atanggal":"1","abulan":"0"})"
                                            << "1 Januari";
        // The same keys may hold numbers instead of texts; the result must not differ.
        QTest::newRow("numbers instead of texts") << R"({"tanggal":5,"bulan":8,"atanggal":5,"abulan":8})"
                                                  << "5 Agustus";
    }
    void dateText()
    {
        QFETCH(QString, record);
        QFETCH(QString, text);
        // The record goes through fromJson() as a server's reply would, so this covers the reading
        // of the keys as well as the text made from them.
        QCOMPARE(CariJadwal::fromJson(json(record.toUtf8())).teksTanggal(), text);
    }

    void bar_data()
    {
        // The bar shows the share of places taken.
        QTest::addColumn<QString>("record");
        QTest::addColumn<double>("full");
        // 30 - 12 = 18 places are taken, and 18 / 30 = 0.6.
        QTest::newRow("30 places, 12 free") << R"({"kapasitas":30,"tersedia":12})" << 0.6;
        QTest::newRow("none free") << R"({"kapasitas":20,"tersedia":0})" << 1.0;
        QTest::newRow("all free") << R"({"kapasitas":20,"tersedia":20})" << 0.0;
        // 20 - 25 would give -5 places taken; the bar stops at 0.0.
        QTest::newRow("more free than places") << R"({"kapasitas":20,"tersedia":25})" << 0.0;
        // With a capacity of 0 there is nothing to divide by, so the free places decide: none free
        // means a full bar, some free an empty one.
        QTest::newRow("capacity 0, none free") << R"({"kapasitas":0,"tersedia":0})" << 1.0;
        QTest::newRow("capacity 0, some free") << R"({"kapasitas":0,"tersedia":5})" << 0.0;
        // A missing key counts as 0, so this row equals the one above, and the empty record equals
        // "capacity 0, none free".
        QTest::newRow("capacity missing") << R"({"tersedia":5})" << 0.0;
        QTest::newRow("both missing") << "{}" << 1.0;
    }
    void bar()
    {
        QFETCH(QString, record);
        QFETCH(double, full);
        QCOMPARE(CariJadwal::fromJson(json(record.toUtf8())).isi(), full);
    }

    void recordKeepsKeysAsTheyAre()
    {
        const CariJadwal j = CariJadwal::fromJson(json(R"({"id":7,"nama":"Tes","price":150000,"bulan":"3"})"));
        // The month stays the text "3" and is not turned into a number; a missing key stays
        // undefined and is not filled with a default.
        QCOMPARE(j.value("bulan"), QJsonValue("3"));
        QVERIFY(j.value("kapasitas").isUndefined());
        const QJsonObject map = j.toJson();
        // price is the one key renamed here: it leaves as harga and the old name is gone.
        QCOMPARE(map.value("harga"), QJsonValue(150000));
        QVERIFY(!map.contains("price"));
        // The card does fill the gap: without tersedia it says 0, although the record itself still
        // has no such key.
        QCOMPARE(j.kartu().value("tersedia").toString(), QStringLiteral("kuota tersedia : 0"));
    }

    void detailTexts()
    {
        // Declared before the states, so it is destroyed after them.
        TestPlatform p;
        signIn();
        Jadwal2State paid;
        // setUjian() gets the same map that the detail screen would be given, since detail() takes
        // it from the requested move.
        paid.setUjian(detail("12"));
        QCOMPARE(paid.judul(), QStringLiteral("Tes Bahasa Inggris Reguler"));
        QVERIFY(paid.barisMulai().startsWith("12 "));
        QVERIFY(paid.barisMulai().endsWith(", 09:00 WIB"));
        QVERIFY(paid.barisSelesai().endsWith(", 11:30 WIB"));
        QCOMPARE(paid.jumlahSoal(), QStringLiteral("Jumlah soal : 140 Soal"));
        QCOMPARE(paid.waktuTes(), QStringLiteral("Waktu tes : 115 menit"));
        // Here the first number is the places taken, not those free: 18 of 30, which agrees with
        // the bar's 18 / 30 = 0.6.
        QCOMPARE(paid.kuota(), QStringLiteral("18/30"));
        QCOMPARE(paid.isi(), 0.6);
        QCOMPARE(paid.biaya(), QStringLiteral("Rp. 150.000"));
        QCOMPARE(paid.tombol(), QStringLiteral("Ikut Tes"));
        QCOMPARE(paid.konfirmasi(), QStringLiteral("Ingin Daftar Tes Bahasa Inggris Reguler..? Dengan Harga Rp. 150.000"));

        Jadwal2State free;
        free.setUjian(detail("11"));
        // A free test shows the word instead of a price, on the price line as well as in the
        // question.
        QCOMPARE(free.biaya(), QStringLiteral("GRATIS"));
        QVERIFY(free.konfirmasi().endsWith("..? Dengan Harga GRATIS"));

        Jadwal2State enrolled;
        enrolled.setUjian(detail("21"));
        // For a test the candidate is enrolled in already, both the button and the question speak
        // of opening it instead of signing up.
        QCOMPARE(enrolled.tombol(), QStringLiteral("Buka Tes"));
        QCOMPARE(enrolled.konfirmasi(), QStringLiteral("Buka Tes [Tes Bahasa Inggris Reguler]..?"));

        Jadwal2State nameless;
        // A record with nothing but an id must still give a usable screen: the title falls back to
        // "Daftar Tes", the number of questions is left blank, and the time line is empty.
        nameless.setUjian({{"id", 5}});
        QCOMPARE(nameless.judul(), QStringLiteral("Daftar Tes"));
        QCOMPARE(nameless.jumlahSoal(), QStringLiteral("Jumlah soal :  "));
        QCOMPARE(nameless.waktuTes(), QString());
    }

    void detailRefused()
    {
        TestPlatform p;
        signIn();
        // Sets a known starting screen, so that the checks below can tell that a failed request
        // leaves the candidate where he was.
        Navigator::instance().replace(Layar::Jadwal);
        bukajadwal("999");
        // An id the server does not know gives a refusal, which is shown in a dialog of its own
        // and not as a lost connection.
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Gagal mendapatkan data"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Jadwal"));

        // An answer of the wrong shape never crashes: the connection dialog.
        Dialogs::instance().closeAll();
        // The reply claims success, but its id and price are texts that are no numbers. It is
        // treated like a failed connection.
        QVERIFY(m_server->setFault("api/ujian/detailjadwal/*", "body",
                                   {{"body", R"({"result":"success","Ujian":{"id":"dua belas","price":"mahal"}})"}}));
        bukajadwal("12");
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Jadwal"));
    }

    void enrolment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("answer"); // "" : the stand-in's own
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("given");  // the property the next screen is given
        QTest::addColumn<QString>("dialog");
        // Most rows rely on how the server answers for a seeded schedule; the rows with a text in
        // the answer column replace that reply instead. The free test 11 is really enrolled here
        // and stays so for later tests.
        QTest::newRow("free: success") << "11" << "" << "JadwalTerbayar" << "ujianId=11" << "";
        QTest::newRow("enrolled: sudah") << "21" << "" << "Jadwal2" << ""
                                         << "Sebelum lanjut mengerjakan soal. pastikan kamu siap karena waktu akan "
                                            "berjalan terus!. jika kamu menutup soal, kamu dianggap selesai";
        // An unpaid enrolment leads to the payment screen, with the payment's id passed along.
        QTest::newRow("unpaid: pending") << "22" << "" << "Notifikasi2" << "pembayaranId=PAY-1022" << "";
        QTest::newRow("closed: error") << "15" << "" << "Jadwal2" << "" << "Pendaftaran jadwal ini sudah ditutup";
        QTest::newRow("full: error") << "13" << "" << "Jadwal2" << "" << "Kuota jadwal ini sudah penuh";
        // A result that is none of the known ones keeps the screen and says that nothing happened.
        QTest::newRow("other") << "12" << R"({"result":"menunggu"})" << "Jadwal2" << "" << "Tidak terjadi apa apa";
        QTest::newRow("401") << "12" << "401" << "Login" << "" << "";
    }
    void enrolment()
    {
        QFETCH(QString, id);
        QFETCH(QString, answer);
        QFETCH(QString, screen);
        QFETCH(QString, given);
        QFETCH(QString, dialog);
        TestPlatform p;
        signIn();
        // "401" is sent as a status, another text as the body of the reply; an empty one leaves
        // the server's own answer alone.
        if (answer == u"401")
            QVERIFY(m_server->setFault("api/ujian/bayar/*", "status", {{"status", "401"}}));
        else if (!answer.isEmpty())
            QVERIFY(m_server->setFault("api/ujian/bayar/*", "body", {{"body", answer}}));
        // Starts on the schedule's screen, so the rows that expect Jadwal2 check that no move took
        // place.
        Navigator::instance().replace(Layar::Jadwal2);
        // Made after the replace above, so it holds only the moves that the enrolment causes.
        QSignalSpy moves(&Navigator::instance(), &Navigator::replaceRequested);
        jadwalbayar(id, "cash");
        // A row with a dialog waits for the dialog first: the screen is Jadwal2 from the start, so
        // its name would match before the answer had come.
        if (dialog.isEmpty()) {
            QTRY_COMPARE(Navigator::instance().currentName(), screen);
        } else {
            QTRY_COMPARE(Dialogs::instance().topContent(), dialog);
            QCOMPARE(Navigator::instance().currentName(), screen);
        }
        if (!given.isEmpty()) {
            // "ujianId=11" is split into the property's name and its expected value.
            const QStringList kv = given.split('=');
            QCOMPARE(moves.constLast().at(2).toMap().value(kv[0]).toString(), kv[1]);
        }
        // The enrolment must be the last request the server saw, with the payment method passed on
        // unchanged.
        QCOMPARE(m_server->requests().constLast().value("target").toString(),
                 QStringLiteral("/api/ujian/bayar/%1?method=cash").arg(id));
    }

    void cameraSheet()
    {
        TestPlatform p;
        signIn();
        Jadwal2State state;
        state.setUjian(detail("16")); // a free test that records the camera
        // For a test that uses the camera, tekan() opens the sheet instead of the confirmation.
        state.tekan();
        QVERIFY(state.sheetShown());
        QVERIFY(Dialogs::instance().open().isEmpty()); // no confirmation before "Buka"

        // No camera service: nothing follows but a message.
        state.buka();
        // The sheet closes at once, whatever becomes of the camera; the reason arrives later as a
        // message.
        QVERIFY(!state.sheetShown());
        QTRY_VERIFY(state.pesan().contains("Kamera depan tidak ditemukan"));
        QVERIFY(Dialogs::instance().open().isEmpty());

        FakeCameraService camera;
        // From here on buka() finds a camera service, where the call above found none.
        PlatformServices::instance().add<CameraService>(&camera);
        // The flag tells whether a camera faces the front. With only a rear one in the list no
        // confirmation may appear.
        camera.list = {{"Kamera belakang", false}};
        // Presses "Buka" and sees the search for cameras through to its end. Waiting for the list
        // is not enough: its result still has to be delivered to the state, which processEvents()
        // does. The return value is only there to fit QVERIFY.
        const auto listed = [](Jadwal2State &s) {
            s.buka();
            ZevaCamera::tungguDaftar(); // the list is on its way to the screen
            QCoreApplication::processEvents();
            return true;
        };
        QVERIFY(listed(state));
        QVERIFY(Dialogs::instance().open().isEmpty());
        // Two front cameras (a laptop with an infrared one): the first is
        // opened, and one confirmation sends one enrolment.
        camera.list << CameraInfo{"Kamera depan", true} << CameraInfo{"Kamera inframerah", true};
        QVERIFY(listed(state));
        // One dialog, though two cameras in the list face the front; a dialog for each would let
        // the candidate enrol twice.
        QCOMPARE(Dialogs::instance().open().size(), 1);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Silahkan Konfirmasi"));
        // The server keeps the requests of earlier tests too, so only those after this point are
        // counted.
        const int before = m_server->requests().size();
        chooseOnTopDialog(1);
        QVERIFY(waitSettled());
        int enrolments = 0;
        // The requests are counted rather than searched for, because a second enrolment is just
        // what must not happen.
        for (const QJsonObject &r : m_server->requests().mid(before))
            enrolments += r.value("target").toString().startsWith("/api/ujian/bayar/") ? 1 : 0;
        QCOMPARE(enrolments, 1);
        // The enrolment may have led to another screen, so the test goes back to the schedule's
        // before it presses "Buka" again.
        Navigator::instance().replace(Layar::Jadwal2);
        // The front camera is opened at the medium preset and shared.
        QCOMPARE(camera.made.size(), 1);
        QCOMPARE(camera.made[0]->info.name, QStringLiteral("Kamera depan"));
        QCOMPARE(camera.made[0]->picture, CameraService::Preset::Medium);
        // The controller that was opened is also the one other parts get from ZevaCamera, and not
        // a second one for the same camera.
        QCOMPARE(ZevaCamera::instance().controller(), camera.made[0]);
        QVERIFY(camera.made[0]->initialized);
        // A camera that cannot be opened says why, at the bottom.
        Dialogs::instance().closeAll();
        // From now on a controller's start-up fails; the message joins the error's code and its
        // description with a line break.
        camera.initOk = false;
        QVERIFY(listed(state));
        QCOMPARE(state.pesan(), QStringLiteral("Error: CameraAccessDenied\nno access"));
        // ZevaCamera outlives this test, so the controller is let go here and not left to the next
        // one.
        ZevaCamera::instance().release();
    }

    // The camera a schedule opened goes off when the candidate leaves the
    // schedule, and at sign-out; one that proctoring opened since stays.
    void cameraReleased()
    {
        TestPlatform p;
        signIn();
        FakeCameraService camera;
        camera.list = {{"Kamera depan", true}};
        PlatformServices::instance().add<CameraService>(&camera);
        // made keeps every controller created so far, so a new one is recognised by the list
        // growing. False means that none was made in time.
        const auto dibuka = [&camera](Jadwal2State &s) {
            const qsizetype before = camera.made.size();
            s.buka();
            return QTest::qWaitFor([&] { return camera.made.size() > before; });
        };
        // Proctoring takes the camera over with a controller of its own.
        const auto proctoringTakesOver = [&camera] {
            // The new controller is set directly in ZevaCamera, behind the back of the schedule's
            // state. That is the situation the later blocks need: the state opened one camera, and
            // another is now current.
            CameraService *service = PlatformServices::instance().get<CameraService>();
            ZevaCamera::instance().setController(service->createController(camera.list[0], CameraService::Preset::Low,
                                                                          CameraService::Preset::Low, true, true));
        };
        {
            // The inner block stands for the visit to the schedule: its closing brace destroys the
            // state, and that must release the camera.
            Jadwal2State state;
            state.setUjian(detail("16"));
            QVERIFY(dibuka(state));
            Dialogs::instance().closeAll(); // "Batal"
            // Refusing the confirmation is not enough to turn the camera off; it stays on as long
            // as the state lives.
            QVERIFY(ZevaCamera::instance().controller());
        } // the candidate leaves the schedule
        QVERIFY(!ZevaCamera::instance().controller());
        {
            Jadwal2State state;
            state.setUjian(detail("16"));
            QVERIFY(dibuka(state));
            Dialogs::instance().closeAll();
            // The state is still alive when the camera is checked, so here it is the sign-out that
            // releases it, not the end of the block.
            Session::instance().noUser();
            QVERIFY(!ZevaCamera::instance().controller());
            // The next block fetches a schedule again and needs a token for it.
            signIn();
        }
        {
            Jadwal2State state;
            state.setUjian(detail("16"));
            QVERIFY(dibuka(state));
            Dialogs::instance().closeAll();
            // The camera changes hands before the state is destroyed, so the state must notice
            // that the current controller is no longer its own.
            proctoringTakesOver();
        }
        QVERIFY(ZevaCamera::instance().controller());
        // Not just any controller but the newest one, which proctoring made.
        QCOMPARE(ZevaCamera::instance().controller(), camera.made.constLast());
        ZevaCamera::instance().release();
        // The same while the schedule's camera is still starting: its
        // unfinished start-up keeps it alive, and it is still not the one
        // to release.
        camera.deferInit = true;
        // A plain pointer declared outside the block, because it is used after the state is gone.
        // The start-up kept in pendingInit holds the controller, so the pointer stays good until
        // that is dropped.
        FakeCameraController *stuck = nullptr;
        {
            Jadwal2State state;
            state.setUjian(detail("16"));
            QVERIFY(dibuka(state));
            stuck = camera.made.constLast();
            Dialogs::instance().closeAll();
            // Switched off before the second controller is made, so that only the schedule's
            // camera is stuck in its start-up.
            camera.deferInit = false;
            proctoringTakesOver();
        }
        QVERIFY(ZevaCamera::instance().controller());
        // As before, destroying the state must leave proctoring's controller in place, even though
        // the first one never finished starting.
        QCOMPARE(ZevaCamera::instance().controller(), camera.made.constLast());
        ZevaCamera::instance().release();
        // The stuck start-up's callback is all that holds the first camera.
        { const auto held = std::move(stuck->pendingInit); }
    }

    void backAction()
    {
        TestPlatform p;
        Jadwal2State promo;
        // isPromo alone decides where the way back leads: to the promotions or to the calendar. No
        // server is asked.
        promo.setUjian({{"id", 11}, {"isPromo", true}});
        promo.kehome();
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Promo"));
        Jadwal2State plain;
        plain.setUjian({{"id", 12}, {"isPromo", false}});
        plain.kehome();
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Jadwal"));
    }

    void calendarMonths()
    {
        TestPlatform p;
        signIn();
        const QDate today = QDate::currentDate();
        // The calendar takes its month and year from Link, which other tests change too, so both
        // are set before the state is used.
        Link::instance().setBulan(today.month());
        Link::instance().setTahun(today.year());
        JadwalState state;
        state._getJadwal();
        // Loading is set by the call itself, before any answer can arrive; the count is read only
        // after it has gone back to false.
        QCOMPARE(state.loading(), true);
        QTRY_COMPARE(state.loading(), false);
        QCOMPARE(state.data()->count(), 6);
        QCOMPARE(state.judul(), QStringLiteral("Jadwal Tes %1").arg(today.year()));

        // Three months on nothing is planned.
        const QDate empty = today.addMonths(3);
        // The carousel is moved one month at a time so that the year is carried along. From
        // November the pages are 11, 0 and 1: the step to page 0 raises the year, and the end is
        // February.
        for (int step = 1; step <= 3; ++step)
            state.gantipage(today.addMonths(step).month() - 1);
        // Link follows every step at once, so it can be compared before the last month has been
        // loaded.
        QCOMPARE(Link::instance().bulan(), empty.month());
        QCOMPARE(Link::instance().tahun(), empty.year());
        QTRY_COMPARE(state.loading(), false);
        QCOMPARE(state.data()->count(), 0);
        QCOMPARE(state.kosong(), QStringLiteral("Belum ada jadwal pada\nbulan %1 tahun %2")
                                     .arg(Fungsi::namaBulan(empty.month()))
                                     .arg(empty.year()));
    }

    // The calendar on screen: one request for the month it opens on, and a
    // tap on the next month's card fetches and shows that month.
    void calendarOnScreen()
    {
        AppView view(m_server->baseUrl());
        signIn();
        // addMonths() shortens a day the new month does not have, so 31 January plus one month is
        // still in February and the month number is right on any day.
        const QDate today = QDate::currentDate(), next = today.addMonths(1);
        Link::instance().setBulan(today.month());
        Link::instance().setTahun(today.year());
        QVERIFY(view.load());
        // Taken after load() and before the move, so the difference further down belongs to the
        // calendar's screen alone.
        const int before = m_server->countRequests(QStringLiteral("/api/ujian/jadwal/%1/%2").arg(today.year()).arg(today.month()));
        const int beforeNext = m_server->countRequests(QStringLiteral("/api/ujian/jadwal/%1/%2").arg(next.year()).arg(next.month()));
        Navigator::instance().replace(Layar::Jadwal);
        QTRY_COMPARE(view.currentName(), QStringLiteral("Jadwal"));
        QVERIFY(waitSettled());
        const auto monthTarget = [](const QDate &d) {
            return QStringLiteral("/api/ujian/jadwal/%1/%2").arg(d.year()).arg(d.month());
        };
        // Exactly one: the carousel settling on its first month must not ask a second time.
        QCOMPARE(m_server->countRequests(monthTarget(today)), before + 1);
        QQuickItem *list = view.find("jadwalList");
        QTRY_COMPARE(list->property("count").toInt(), 6);

        QQuickItem *months = view.find("kalender");
        // A carousel still in motion could have another card under the click.
        QTRY_VERIFY(!months->property("moving").toBool());
        view.click(months, {0.9, 0.5}); // the card right of the centre
        QTRY_COMPARE(m_server->countRequests(monthTarget(next)), beforeNext + 1);
        QCOMPARE(Link::instance().bulan(), next.month());
        QVERIFY(waitSettled());
        // The test asks for the same month itself, to learn how many schedules the list should
        // show. This comes after the count of requests was checked, because this request goes to
        // the same address.
        const auto answer = m_server->get(monthTarget(next).mid(1), Link::instance().token());
        QVERIFY(answer);
        const int nextCount = int(QJsonDocument::fromJson(*answer)["data"].toArray().size());
        // With no schedules next month, an empty list would pass the comparison below without
        // having shown anything.
        QVERIFY(nextCount > 0);
        QTRY_COMPARE(list->property("count").toInt(), nextCount);
        // Moving on must not fetch the first month again.
        QCOMPARE(m_server->countRequests(monthTarget(today)), before + 1);
    }

    // The stand-in's schedules, this month and the months around it, start
    // and end on days that exist (a seed of "30 Februari" once did not).
    void standInDatesAreReal()
    {
        signIn();
        // Five months, from last month to three months ahead, so the check meets months of
        // different lengths.
        for (int ahead = -1; ahead <= 3; ++ahead) {
            const QDate month = QDate::currentDate().addMonths(ahead);
            const auto answer = m_server->get(QStringLiteral("api/ujian/jadwal/%1/%2").arg(month.year()).arg(month.month()),
                                              Link::instance().token());
            QVERIFY(answer);
            for (const QJsonValue &r : QJsonDocument::fromJson(*answer)["data"].toArray()) {
                // toVariant().toInt() reads a number as well as a text. A missing key gives 0, and
                // a date with a 0 in it is invalid, so it fails the check too.
                const auto day = [&r](const char *d, const char *m, const char *y) {
                    return QDate(r[y].toVariant().toInt(), r[m].toVariant().toInt(), r[d].toVariant().toInt());
                };
                QVERIFY2(day("tanggal", "bulan", "tahun").isValid() && day("atanggal", "abulan", "atahun").isValid(),
                         qPrintable(r["nama"].toString()));
            }
        }
    }

    // The detail's button asks for confirmation, then enrols on the wire.
    void enrolmentFromTheButton()
    {
        AppView view(m_server->baseUrl());
        signIn();
        QVERIFY(view.load());
        // Schedule 11 may have been enrolled by earlier tests, so only the increase counts.
        const int before = m_server->countRequests("/api/ujian/bayar/11?method=cash");
        bukajadwal("11"); // free, no camera
        QTRY_COMPARE(view.currentName(), QStringLiteral("Jadwal2"));
        QVERIFY(waitSettled());
        QQuickItem *button = nullptr;
        // Looked up on each try, since the button may not exist yet when the screen becomes
        // current.
        QTRY_VERIFY((button = view.find("tombol")) && button->isVisible());
        view.click(button);
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Silahkan Konfirmasi"));
        // The newest dialog is the last in the list. Its id is needed because choose() answers a
        // particular dialog.
        const int id = Dialogs::instance().open().constLast().toMap().value("id").toInt();
        Dialogs::instance().choose(id, 1); // "Ya, Saya setuju"
        // The request must come after the choice, and only once.
        QTRY_COMPARE(m_server->countRequests("/api/ujian/bayar/11?method=cash"), before + 1);
        // Where it leads depends on earlier enrolments: another screen, or the
        // test's rules for a candidate enrolled already.
        QTRY_VERIFY(view.currentName() != u"Jadwal2" || Dialogs::instance().topTitle() == u"Peraturan Ujian");
    }

    // The camera sheet and the keyboard: while it is hidden Tab never
    // reaches its "Buka"; while it is up Tab reaches "Buka" alone, nothing
    // behind it, and Escape hands the focus back to the schedule's button.
    void cameraSheetHoldsTheKeyboard()
    {
        AppView view(m_server->baseUrl());
        signIn();
        QVERIFY(view.load());
        bukajadwal("16"); // free, with the camera
        QTRY_COMPARE(view.currentName(), QStringLiteral("Jadwal2"));
        QVERIFY(waitSettled());
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = view.find("tombol")) && button->isVisible());
        QQuickItem *open = view.find("bukaKamera");
        QVERIFY(open);
        // Gathers the different items that receive the focus during the given number of presses,
        // in the order they are first reached. Repeats are left out, so the number of stops may be
        // smaller than the number of presses.
        const auto tabStops = [&view](int presses) {
            QList<QQuickItem *> stops;
            for (int i = 0; i < presses; ++i) {
                view.press(Qt::Key_Tab);
                if (QQuickItem *item = view.view.activeFocusItem(); item && !stops.contains(item))
                    stops << item;
            }
            return stops;
        };
        QList<QQuickItem *> stops = tabStops(8);
        QVERIFY(stops.contains(button));
        // The button exists while the sheet is hidden, so it is its absence among the stops that
        // counts, not its absence from the screen.
        QVERIFY(!stops.contains(open));

        // After eight presses the focus may be anywhere, so it is put on the schedule's button
        // before Space is pressed.
        button->forceActiveFocus(Qt::TabFocusReason);
        view.press(Qt::Key_Space); // the camera sheet
        QTRY_VERIFY(view.currentItem()->findChild<Jadwal2State *>()->sheetShown());
        // Opening the sheet moves the focus to "Buka" without a press of Tab.
        QTRY_COMPARE(view.view.activeFocusItem(), open);
        stops = tabStops(6);
        // Six presses and one item: the focus comes back to the same button each time and never
        // slips behind the sheet.
        QCOMPARE(stops, QList<QQuickItem *>{open});

        view.press(Qt::Key_Escape);
        QTRY_VERIFY(!view.currentItem()->findChild<Jadwal2State *>()->sheetShown());
        // Escape closes the sheet but does not leave the screen, and the focus returns to the
        // button that opened the sheet.
        QCOMPARE(view.currentName(), QStringLiteral("Jadwal2"));
        QCOMPARE(view.view.activeFocusItem(), button);
    }

    // The payment page carries the session in its address, and the header's
    // button opens that address in the browser.
    void paymentPageOnScreen()
    {
        AppView view(m_server->baseUrl());
        signIn();
        QVERIFY(view.load());
        // kembali names the screen that the way back leads to; the press of Escape at the end
        // relies on it.
        Navigator::instance().replace(Layar::Notifikasi2, {{"pembayaranId", "PAY-1022"}, {"kembali", int(Layar::Jadwal)}});
        QTRY_COMPARE(view.currentName(), QStringLiteral("Notifikasi2"));
        const QString address = m_server->baseUrl() + "webapi/user/vantro/bayar/" + Link::instance().token() + "/buka/PAY-1022";
        // The panel opens the page once by itself, the header's button again.
        QTRY_COMPARE(view.platform.urls.opened.size(), 1);
        // The first opening is awaited before the header is touched, so the second entry can only
        // come from the button.
        QCOMPARE(view.platform.urls.opened.constFirst().toString(), address);
        QQuickItem *right = nullptr;
        QTRY_VERIFY((right = view.find("hiderRight")));
        view.click(right);
        QTRY_COMPARE(view.platform.urls.opened.size(), 2);
        QCOMPARE(view.platform.urls.opened.constLast().toString(), address);

        view.press(Qt::Key_Escape); // back to where it was opened from
        QTRY_COMPARE(view.currentName(), QStringLiteral("Jadwal"));
    }

    void lateMonthDoesNotOverwrite()
    {
        TestPlatform p;
        signIn();
        const QDate today = QDate::currentDate();
        Link::instance().setBulan(today.month());
        Link::instance().setTahun(today.year());
        JadwalState state;
        // The first month asked for answers late; the carousel has moved on by then.
        QVERIFY(m_server->setFault("api/ujian/jadwal/*", "delay", {{"ms", "1500"}, {"times", "1"}}));
        // This request gets the delayed answer. times is 1, so the one for the next month shown is
        // answered without delay.
        state._getJadwal();
        const QDate previous = today.addMonths(-1);
        // Moves on while the first request is still under way, which leaves two answers to arrive
        // in the wrong order.
        state.gantipage(previous.month() - 1);
        QTRY_COMPARE(state.loading(), false);
        // The two months differ in size, 6 schedules against 2, so a late answer that took over
        // the list would show as 6.
        QCOMPARE(state.data()->count(), 2); // last month's two schedules
        QVERIFY(waitSettled());           // the late answer has come and gone
        // Checked a second time, now that the delayed answer has arrived: it must have been
        // dropped.
        QCOMPARE(state.data()->count(), 2);
        QCOMPARE(state.bulan(), previous.month());
    }

    void promotionCard_data()
    {
        QTest::addColumn<QString>("promotion");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("period");
        // The period is the same in three rows and is put in for %1; its days run from 28/3 to
        // 3/4.
        const char *period = R"("pawtanggal":"28","pawbulan":"3","paktanggal":"3","pakbulan":"4","pawjam":"08:00","pakjam":"10:00")";
        QTest::newRow("free") << QStringLiteral(R"({"keterangan":"Gratis",%1,"jadwal":{"data":{"id":1,"price":0}}})").arg(period)
                              << "Klaim Sekarang" << "promo2.png" << "28 Maret-3 April";
        // Any price not above 0 counts as free: -5 gives the same button and background as 0.
        QTest::newRow("negative price is free") << QStringLiteral(R"({%1,"jadwal":{"data":{"id":1,"price":-5}}})").arg(period)
                                                << "Klaim Sekarang" << "promo2.png" << "28 Maret-3 April";
        QTest::newRow("paid") << QStringLiteral(R"({%1,"jadwal":{"data":{"id":2,"price":350000}}})").arg(period)
                              << "Rp. 350.000" << "promo1.png" << "28 Maret-3 April";
        // Missing months read as Januari and missing days as empty text. Both ends are written out
        // although they are equal, unlike the date of a schedule, which folds into one.
        QTest::newRow("period keys missing") << R"({"jadwal":{"data":{"id":3,"price":0}}})" << "Klaim Sekarang"
                                             << "promo2.png" << " Januari- Januari";
    }
    void promotionCard()
    {
        QFETCH(QString, promotion);
        QFETCH(QString, button);
        QFETCH(QString, background);
        QFETCH(QString, period);
        const auto p = CariPromo::fromJson(json(promotion.toUtf8()));
        // fromJson() may give nothing, so the result is checked before it is used. The last check
        // shows such a case: a promotion without its schedule is refused.
        QVERIFY(p);
        QCOMPARE(p->tombol(), button);
        QVERIFY(p->kartu().value("latar").toString().endsWith(background));
        QCOMPARE(p->periode(), period);
        // The mark is not in the record but added by toJson(); backAction() shows what the detail
        // screen does with it.
        QCOMPARE(p->toJson().value("isPromo"), QJsonValue(true));
        QVERIFY(!CariPromo::fromJson(json(R"({"keterangan":"tanpa jadwal"})")));
    }

    void promotionList()
    {
        TestPlatform p;
        signIn();
        PromoState state;
        state._getPromo();
        QTRY_COMPARE(state.count(), 4); // the stand-in's bare array
        // The third promotion is the paid one, so its button carries the price.
        QCOMPARE(state.promo()->get(2).value("tombol").toString(), QStringLiteral("Rp. 350.000"));

        // Not an array: the list stays. An empty array: no promotions.
        QVERIFY(m_server->setFault("api/ujian/promo/", "body", {{"body", R"({"result":"success"})"}}));
        state._getPromo();
        // The count is 4 already, so polling for it would succeed before the wrong reply had even
        // come. The test waits for the reply and then looks.
        QVERIFY(waitSettled());
        QCOMPARE(state.count(), 4);
        QVERIFY(m_server->setFault("api/ujian/promo/", "body", {{"body", "[]"}}));
        state._getPromo();
        // An empty array is a valid answer, so unlike the reply before it, it does replace the
        // list.
        QTRY_COMPARE(state.count(), 0);
    }

    // The stand-in's kept database is dated anew when it starts in a later
    // month, so a demo months later still shows schedules.
    void standInSeedFollowsTheMonth()
    {
        QTemporaryDir dir;
        // Both servers below are started on this one file; the folder and the file vanish with
        // dir.
        const QString db = dir.filePath("kept.db");
        // Gives -1 when the request fails, so that a failure is not mistaken for a month without
        // schedules.
        const auto schedules = [](DemoServer &server, int year, int month) {
            const auto body = server.get(QStringLiteral("api/ujian/jadwal/%1/%2").arg(year).arg(month), server.login());
            return body ? int(QJsonDocument::fromJson(*body)["data"].toArray().size()) : -1;
        };
        {
            // The block ends the first server before the second one opens the same file.
            DemoServer january(QStringLiteral("demo"), {"--month", "2026-01"}, db);
            QVERIFY(january.isRunning());
            QCOMPARE(schedules(january, 2026, 1), 6);
        }
        DemoServer june(QStringLiteral("demo"), {"--month", "2026-06"}, db);
        QVERIFY(june.isRunning());
        // The six schedules that stood in January are now found in June: they have been moved and
        // not added, as January's 0 below confirms.
        QCOMPARE(schedules(june, 2026, 6), 6);
        QCOMPARE(schedules(june, 2026, 1), 0);
        QCOMPARE(schedules(june, 2026, 5), 2); // last month's two
    }

    void homeSectionShowsFive()
    {
        TestPlatform p;
        signIn();
        // A single shared object, so it is emptied first; with schedules left from before it would
        // fetch nothing.
        JadwalModule &home = JadwalModule::instance();
        home.clear();
        home._getJadwal();
        QTRY_VERIFY(Fungsi::instance().initHomeJadwal());
        // The module holds all the schedules it was given, while the cards made from them stop at
        // five. Without more than five the limit would not be tested.
        QVERIFY(home.jumlah() > 5);
        QCOMPARE(home.kartu()->count(), 5);
        const int before = m_server->countRequests("/api/ujian/jadwal/");
        home._getJadwal(); // loaded already: nothing fetched
        // Gives a request that should not be there the time to arrive before the count is
        // compared.
        QVERIFY(waitSettled());
        QCOMPARE(m_server->countRequests("/api/ujian/jadwal/"), before);

        // The home refresh empties the list.
        emit Fungsi::instance().homeSchedulesCleared();
        // Compared without waiting: the list has to be empty as soon as the signal has been sent.
        QCOMPARE(home.jumlah(), 0);
    }
};

// Qt Test runs the slots in the order they are declared, which matters here because the tests
// share one server and its enrolments.
QTEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
