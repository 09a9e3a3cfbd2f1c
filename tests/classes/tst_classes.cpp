// Online classes against the stand-in: list by month, detail, shared calendar position.

#include "appview.h"
#include "demoserver.h"
#include "fakeservices.h"
#include "classes/onlineclass.h"
#include "schedule/jadwal.h"
#include "ui/dialogs.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"

#include <QDate>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// Drives the online class list and detail states, partly on their own and partly through the real
// screens in an AppView, against one DemoServer that lives for the whole run. Because that server,
// Link and Navigator outlive a single test, each test signs in first, which also puts the shared
// month and year back to today. Requests are counted as differences for the same reason. Loads
// finish asynchronously, so results are awaited with the QTRY macros or waitSettled before
// anything is checked.
class TestClasses : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;

    // Link is a singleton, so a month left by another test (January 2027 after the paging test)
    // would otherwise decide which list the next one loads.
    void signIn()
    {
        m_server->signInApp();
        const QDate today = QDate::currentDate();
        Link::instance().setBulan(today.month());
        Link::instance().setTahun(today.year());
    }

private slots:
    void initTestCase()
    {
        m_server = new DemoServer;
        QVERIFY(m_server->isRunning());
    }
    void cleanupTestCase() { delete m_server; }
    // Runs before every data row as well. Faults set here without a "times" limit would otherwise
    // still answer the following rows.
    void init() { QVERIFY(m_server->clearFaults()); }

    void listCards()
    {
        TestPlatform p;
        signIn();
        OnlineClassState state;
        state._getJadwal();
        QTRY_COMPARE(state.loading(), false);
        QCOMPARE(state.count(), 3);
        QCOMPARE(state.judul(), QStringLiteral("Live Class %1").arg(QDate::currentDate().year()));
        const QVariantMap first = state.kelas()->get(0);
        QVERIFY(!first.value("deskripsi").toString().contains('\n')); // one flowing paragraph
        QVERIFY(first.value("thumbnail").toString().endsWith("/kelas/kelas-1.png"));
        const QVariantMap nameless = state.kelas()->get(2);
        QCOMPARE(nameless.value("nama").toString(), QStringLiteral("-"));
        QCOMPARE(nameless.value("thumbnail").toString(), QString());

        QSignalSpy moves(&Navigator::instance(), &Navigator::replaceRequested);
        // The argument is a row, not an id: row 1 is the second card, whose id goes to the detail
        // screen as the text "2".
        state.detail(1);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("OnlineClassDetail"));
        QCOMPARE(moves.constLast().at(2).toMap().value("kelasId").toString(), QStringLiteral("2"));
        QCOMPARE(moves.constLast().at(2).toMap().value("kembali").toInt(), int(Layar::OnlineClass));
    }

    void listOnScreenAsksOnce()
    {
        AppView view(m_server->baseUrl());
        signIn();
        const QDate today = QDate::currentDate();
        Link::instance().setBulan(today.month());
        Link::instance().setTahun(today.year());
        QVERIFY(view.load());
        const QString month = QStringLiteral("/api/onlineclass/jadwal/%1/%2").arg(today.year()).arg(today.month());
        // Earlier tests may already have asked for this month, so only the growth counts.
        const int before = m_server->countRequests(month);
        Navigator::instance().replace(Layar::OnlineClass);
        QTRY_COMPARE(view.currentName(), QStringLiteral("OnlineClass"));
        // Waiting until all is quiet gives a second, unwanted request time to show up in the
        // count.
        QVERIFY(waitSettled());
        QCOMPARE(m_server->countRequests(month), before + 1);
        QTRY_COMPARE(view.find("kelasList")->property("count").toInt(), 3);
    }

    void pagingMovesTheCalendarToo()
    {
        TestPlatform p;
        signIn();
        // Must follow signIn, which sets today's month and year.
        Link::instance().setBulan(12);
        Link::instance().setTahun(2026);
        OnlineClassState classes;
        classes._getJadwal();
        classes.gantipage(0); // December -> January
        // Checked before the load ends: the title follows the page turn at once, not the answer.
        QCOMPARE(classes.judul(), QStringLiteral("Live Class 2027"));
        QTRY_COMPARE(classes.loading(), false);
        // A fresh state that is never told a month, so 1 and 2027 can only come from the position
        // the class list moved.
        JadwalState calendar;
        calendar._getJadwal();
        QCOMPARE(calendar.bulan(), 1);
        QCOMPARE(calendar.tahun(), 2027);
    }

    void detail_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<bool>("teacherPhoto");
        QTest::newRow("several pictures") << "1" << 3 << true;
        QTest::newRow("one picture") << "2" << 1 << false;
        QTest::newRow("no picture") << "3" << 0 << false;
    }
    void detail()
    {
        QFETCH(QString, id);
        QFETCH(int, pictures);
        QFETCH(bool, teacherPhoto);
        TestPlatform p;
        signIn();
        OnlineClassDetailState state;
        state.setProperty("kelasId", id);
        state.hubungiAdmin(); // not loaded yet: nothing
        QVERIFY(p.urls.opened.isEmpty());
        state.getter();
        QTRY_VERIFY(state.loaded());
        QCOMPARE(state.gambar().size(), pictures);
        QCOMPARE(state.adaFoto(), teacherPhoto);
        // The address is expected in every row, also where adaFoto is false, so it alone does not
        // tell that a photo exists.
        QCOMPARE(state.fotoTentor(), m_server->baseUrl() + "/storage/onlineclassowner/" + id);
        QVERIFY(state.tanggal().startsWith(' '));
        state.hubungiAdmin();
        // Exactly one, which also shows that the call before loading was not kept and carried out
        // later.
        QCOMPARE(p.urls.opened.size(), 1);
        QCOMPARE(p.urls.opened.at(0).toString(), m_server->baseUrl() + "kontak");
    }

    // The pictures turn on endlessly: from the last, the next turn brings the
    // first in one step, with no other picture passing through the middle.
    void endlessPictures()
    {
        AppView view(m_server->baseUrl());
        signIn();
        QVERIFY(view.load());
        Navigator::instance().replace(Layar::OnlineClassDetail, {{"kelasId", "1"}, {"kembali", int(Layar::OnlineClass)}});
        QTRY_VERIFY(view.find("kelasKorsel"));
        QVERIFY(view.settle());
        QQuickItem *carousel = view.find("kelasKorsel");
        QTRY_COMPARE(carousel->property("count").toInt(), 3);
        QCOMPARE(carousel->property("currentIndex").toInt(), 0); // the first to start with
        QObject *turn = view.currentItem()->findChild<QObject *>("kelasPutar");
        QVERIFY(turn);
        // Tells whether picture i is on show: its centre must lie less than a quarter of the width
        // from the carousel's centre. At a width of 400 that is between 100 and 300. A picture
        // with no delegate, or a hidden one, counts as not there.
        const auto middle = [carousel](int i) {
            // Delegates hang in the visual tree (a list view's in its content item).
            QList<QQuickItem *> todo = carousel->childItems();
            const QQuickItem *item = nullptr;
            while (!todo.isEmpty() && !item) {
                QQuickItem *next = todo.takeFirst();
                if (next->objectName() == QStringLiteral("kelasFoto%1").arg(i))
                    item = next;
                todo << next->childItems();
            }
            if (!item || !item->isVisible())
                return false;
            // Mapped into the carousel's own coordinates, so the current scroll offset is
            // included.
            const QPointF centre = item->mapToItem(carousel, QPointF(item->width() / 2, item->height() / 2));
            return qAbs(centre.x() - carousel->width() / 2) < carousel->width() / 4;
        };
        for (int expected : {1, 2}) {
            // Emits the signal directly, so the test need not wait for the turn to come by itself.
            QMetaObject::invokeMethod(turn, "triggered");
            QTRY_VERIFY(middle(expected));
            QCOMPARE(carousel->property("currentIndex").toInt(), expected);
        }
        bool passed = false;
        QMetaObject::invokeMethod(turn, "triggered");
        // The condition is polled while the carousel moves, and passed remembers any poll that saw
        // picture 1. Rewinding from 2 to 0 would bring 1 through the middle; waiting for "moving"
        // to end covers the whole movement.
        QVERIFY(QTest::qWaitFor([&] {
            passed = passed || middle(1);
            return middle(0) && !carousel->property("moving").toBool();
        }, 3000));
        QCOMPARE(carousel->property("currentIndex").toInt(), 0);
        QVERIFY(!passed);
    }

    void detailRefusedOrUnreadable_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("dialog"); // "" : none
        QTest::newRow("error") << "99" << "" << "Kelas tidak ditemukan";
        QTest::newRow("other result") << "1" << R"({"result":"kosong"})" << "Gagal memuat data";
        QTest::newRow("not JSON") << "1" << "<html>" << "";
    }
    void detailRefusedOrUnreadable()
    {
        QFETCH(QString, id);
        QFETCH(QString, answer);
        QFETCH(QString, dialog);
        TestPlatform p;
        signIn();
        if (!answer.isEmpty())
            QVERIFY(m_server->setFault("api/onlineclass/detail/*", "body", {{"body", answer}}));
        OnlineClassDetailState state;
        state.setProperty("kelasId", id);
        state.getter();
        if (dialog.isEmpty()) {
            // Right after getter() no dialog could be open yet, so the check means something only
            // once the answer has been handled.
            QVERIFY(waitSettled());
            QVERIFY(Dialogs::instance().open().isEmpty());
        } else {
            QTRY_VERIFY(!Dialogs::instance().open().isEmpty());
            QCOMPARE(Dialogs::instance().open().constLast().toMap().value("content").toString(), dialog);
        }
        QVERIFY(!state.loaded());
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here too.
QTEST_MAIN(TestClasses)
#include "tst_classes.moc"
