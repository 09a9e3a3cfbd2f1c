// Shared helpers and the particle motion rules.

#include "fakeservices.h"
#include "core/fungsi.h"
#include "shell/particles.h"
#include "ui/webpanel.h"

#include <QTest>
#include <cmath>
#include <limits>

// Checks helper functions against tables of expected answers and then drives the particle model
// through a run with chosen times. Each table slot ending in _data fills typed columns, and Qt
// Test calls the slot of the same base name once per row, which fetches the values by column name.
// The particle tests need no clock or screen: they pass the time in as a number and draw from
// generators with fixed seeds, so a failure repeats on the next run. No test keeps state in the
// class, so each can run alone.
class TestHelpers : public QObject {
    Q_OBJECT

private slots:
    void fharga_data()
    {
        // The column is a QVariant so that integers, 64-bit integers and reals can share one
        // table. Each row must wrap its number in QVariant, since Qt Test checks the column type
        // at run time.
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << QVariant(0) << "0";
        QTest::newRow("950") << QVariant(950) << "950";
        QTest::newRow("150000") << QVariant(150000) << "150.000";
        QTest::newRow("1234567") << QVariant(1234567) << "1.234.567";
        QTest::newRow("1000000") << QVariant(1000000) << "1.000.000";
        QTest::newRow("-5000") << QVariant(-5000) << "-5.000";
        // The dot stands both between thousands and before the fraction: 2500.5 is grouped to
        // 2.500 and then gets .5, giving 2.500.5.
        QTest::newRow("2500.5") << QVariant(2500.5) << "2.500.5";
        QTest::newRow("1234.5") << QVariant(1234.5) << "1.234.5";
        // A fraction keeps at most three places, so 0.12345 ends as 0.123.
        QTest::newRow("0.12345") << QVariant(0.12345) << "0.123";
        QTest::newRow("whole real") << QVariant(150000.0) << "150.000";
        // This is 2^53 + 1, the first whole number a double cannot hold. A formatter that went
        // through double would end in 992 instead of 993.
        QTest::newRow("large integer") << QVariant(qint64(9007199254740993)) << "9.007.199.254.740.993";
        // At three places this is zero, and the minus sign must go with the digits: "0", not "-0".
        QTest::newRow("-0.0001") << QVariant(-0.0001) << "0";
        QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << "NaN";
    }
    void fharga()
    {
        QFETCH(QVariant, number);
        QFETCH(QString, text);
        QCOMPARE(Fungsi::fharga(number), text);
    }

    void saatsekarang_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("word");
        // Both edges of each range are listed, so a limit that moves by one hour fails: 4 is still
        // night and 5 is morning, 19 is afternoon and 20 is night again.
        const QList<QPair<int, const char *>> table{{0, "night"},      {4, "night"},      {5, "morning"},
                                                    {11, "morning"},   {12, "day"},       {15, "day"},
                                                    {16, "afternoon"}, {19, "afternoon"}, {20, "night"},
                                                    {23, "night"}};
        for (const auto &[hour, word] : table)
            QTest::addRow("%d", hour) << hour << QString::fromLatin1(word);
    }
    void saatsekarang()
    {
        QFETCH(int, hour);
        QFETCH(QString, word);
        QCOMPARE(Fungsi::saatUntukJam(hour), word);
    }

    void namaBulan_data()
    {
        QTest::addColumn<QVariant>("month");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << QVariant(1) << "Januari";
        QTest::newRow("2") << QVariant(2) << "Februari";
        QTest::newRow("5") << QVariant(5) << "Mei";
        QTest::newRow("12") << QVariant(12) << "Desember";
        // Numbers outside 1 to 12 fall back to the first month instead of giving an empty name; 0,
        // 13 and -3 cover both sides.
        QTest::newRow("0") << QVariant(0) << "Januari";
        QTest::newRow("13") << QVariant(13) << "Januari";
        QTest::newRow("-3") << QVariant(-3) << "Januari";
        // Text is converted to a number first, so "8" works, while text that is no number ends at
        // the same fallback.
        QTest::newRow("text 8") << QVariant("8") << "Agustus";
        QTest::newRow("text not a number") << QVariant("Mei") << "Januari";
    }
    void namaBulan()
    {
        QFETCH(QVariant, month);
        QFETCH(QString, name);
        QCOMPARE(Fungsi::namaBulan(month), name);
    }

    void perbintangan_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<int>("gold");
        QTest::newRow("0") << 0.0 << 0;
        // Only whole stars count and nothing is rounded up: even 3.99 gives three. Ratings above
        // the scale stop at five.
        QTest::newRow("3.5") << 3.5 << 3;
        QTest::newRow("3.99") << 3.99 << 3;
        QTest::newRow("4.0") << 4.0 << 4;
        QTest::newRow("5") << 5.0 << 5;
        QTest::newRow("7") << 7.0 << 5;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void perbintangan()
    {
        QFETCH(double, rating);
        QFETCH(int, gold);
        // Asks about all five places in turn. For 3.5 the places 0, 1 and 2 are gold, so count
        // goes from 0 to 3 and stays there.
        int count = 0;
        for (int i = 0; i < 5; ++i) {
            if (Fungsi::bintangEmas(rating, i)) {
                // While gold stars are unbroken, the place equals the number already counted.
                // After a gap, i would be ahead of count and this fails.
                QCOMPARE(i, count); // gold stars come first
                ++count;
            }
        }
        QCOMPARE(count, gold);
    }

    void parseHtmlString_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << "<p>Halo <b>dunia</b></p>" << "Halo dunia";
        // The markup itself is escaped here, so entities must be decoded before tags are removed;
        // the other order would leave visible tags in the text.
        QTest::newRow("escaped markup") << "&lt;p&gt;Soal &lt;b&gt;nomor&lt;/b&gt; satu&lt;/p&gt;" << "Soal nomor satu";
        // Escaped twice: the first decoding gives &eacute; and the second gives the letter.
        QTest::newRow("entity") << "Caf&amp;eacute;" << QStringLiteral("Caf\u00e9");
        QTest::newRow("plain") << "tanpa markup" << "tanpa markup";
    }
    void parseHtmlString()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(Fungsi::parseHtmlString(html), text);
    }

    void webPanelFetchesOnlyHttpsPictures()
    {
        const QString prepared = WebPanel::prepare(
            "<p style=\"color:red; background:url(file:///etc/passwd)\">Teks</p>"
            "<img src=\"https://cdn.contoh.id/a.png\"><img src='file:///home/x.png'><img src=qrc:/App/x.png>"
            "<img src=\"http://contoh.id/b.png\"><script>alert(1)</script><link rel=stylesheet href=\"s.css\">"
            "<iframe src=\"https://contoh.id\"></iframe><table background=\"bg.png\"><tr><td>x</td></tr></table>"
            "<custom_tag><p>a</p><p>b</p></custom_tag>");
        // The accepted picture is wrapped in a link whose address is the picture's own, behind the
        // zeva-gambar: prefix that tapped() recognises.
        QVERIFY(prepared.contains("<a href=\"zeva-gambar:https://cdn.contoh.id/a.png\"><img src=\"https://cdn.contoh.id/a.png\"></a>"));
        for (const char *gone : {"file:", "qrc:", "http://", "script", "alert", "link", "s.css", "iframe", "bg.png",
                                 "custom_tag"})
            QVERIFY2(!prepared.contains(QLatin1String(gone), Qt::CaseInsensitive), gone);
        // The unknown element becomes a div, so its two paragraphs keep a parent and their order.
        QVERIFY(prepared.contains("<div><p>a</p><p>b</p></div>"));
        // Only the url part of the style is dropped; the harmless colour beside it survives.
        QVERIFY(prepared.contains("color:red"));
    }

    void webPanelTapsAreOnlyLogged()
    {
        // The fake platform records each address opened through it, which lets the last check show
        // that tapping opened nothing.
        TestPlatform p;
        QCOMPARE(WebPanel::tapped("https://contoh.id/x"), QStringLiteral("Opening https://contoh.id/x..."));
        QCOMPARE(WebPanel::tapped("zeva-gambar:https://cdn.contoh.id/a.png"),
                 QStringLiteral("https://cdn.contoh.id/a.png"));
        QVERIFY(p.urls.opened.isEmpty());
    }

    void particleRestartDraws()
    {
        QRandomGenerator random(42);
        for (int i = 0; i < 2000; ++i) {
            ParticleModel m;
            m.restart(random, 250);
            // Positions may lie up to 0.2 outside the unit range on either side. The upper limit
            // is excluded here and for the size, but included for the duration.
            QVERIFY(m.startX() >= -0.2 && m.startX() < 1.2);
            QVERIFY(m.endX() >= -0.2 && m.endX() < 1.2);
            QVERIFY(m.duration() >= 1500 && m.duration() <= 4497);
            QVERIFY(m.size() >= 0.2 && m.size() < 0.6);
            QCOMPARE(m.startTime(), 250.0);
        }
    }

    void particleTrackAndRestart()
    {
        QRandomGenerator random(7);
        ParticleModel m;
        m.restart(random, 0);
        // The duration is drawn at random, so the times below are built from it instead of being
        // fixed numbers.
        const double d = m.duration();

        // Progress is clamped and the tracks run from their start to their end.
        QCOMPARE(m.progress(-100), 0.0);
        QCOMPARE(m.progress(d * 2), 1.0);
        QCOMPARE(m.position(0), QPointF(m.startX(), 1.2));
        QCOMPARE(m.position(1).x(), m.endX());
        // The end height is calculated and may miss -0.2 by a rounding error, hence the tolerance;
        // the start is compared directly.
        QVERIFY(std::abs(m.position(1).y() - -0.2) < 1e-9);
        QVERIFY(std::abs(m.position(0.5).x() - (m.startX() + m.endX()) / 2) < 1e-9); // sine in-out is symmetric
        // Even motion from 1.2 to -0.2 would be at 0.5 halfway, so a larger y means the particle
        // is still behind that.
        QVERIFY(m.position(0.5).y() > 0.5); // ease-in: slow start, still in the lower half

        // Not yet at the end: nothing changes.
        m.maintainRestart(random, d - 1);
        QCOMPARE(m.duration(), d);
        QCOMPARE(m.startTime(), 0.0);
        // At the end: a new path that starts now, drawn at its bottom start.
        const double t = d + 40;
        // The new start is the time of the call, 40 past the end, and not the moment the old path
        // ran out. Progress therefore begins at exactly 0.
        m.maintainRestart(random, t);
        QCOMPARE(m.startTime(), t);
        QCOMPARE(m.progress(t), 0.0);
        QCOMPARE(m.position(m.progress(t)).y(), 1.2);
    }

    void particleLayerFollowsItsModels()
    {
        Particles layer;
        layer.seed(3);
        // Seeding alone creates no items; the first frame does.
        QVERIFY(layer.particles().isEmpty());
        layer.frame(0);
        QCOMPARE(layer.particles().size(), 5);
        // The longest duration is 4497, so 10000 is past the end of any path started at 0.
        layer.frame(10000); // every particle has finished by now and restarts
        for (qsizetype i = 0; i < 5; ++i) {
            QCOMPARE(layer.models().at(i).startTime(), 10000.0);
            // Item i must show model i: a restarted model puts its item back at the bottom within
            // the same frame.
            QCOMPARE(layer.particles().at(i)->property("y").toDouble(), 1.2);
        }
    }
};

// Runs with a core application only, so tests added here cannot open windows.
QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
