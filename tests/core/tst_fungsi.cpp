// The display helpers every screen shares: prices, times of day, month
// names, stars and HTML to text.

#include "core/fungsi.h"
#include "core/jsonteks.h"
#include "fakeservices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QFile>
#include <QUrl>
#include <sys/stat.h>
#include <QTest>
#include <cmath>
#include <limits>

// Each slot with a matching _data slot runs once per row of that table, and the row's name is what
// a failure prints. The table slots only fill columns; the slot of the same name fetches them by
// column name, so a renamed column must change in both places.
class TestFungsi : public QObject {
    Q_OBJECT

private slots:
    // The number column is a QVariant so that one table can hand the helper an int, a double and a
    // qint64.
    void fharga_data()
    {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << QVariant(0) << "0";
        QTest::newRow("950") << QVariant(950) << "950";
        QTest::newRow("150000") << QVariant(150000) << "150.000";
        QTest::newRow("1234567") << QVariant(1234567) << "1.234.567";
        QTest::newRow("1000000") << QVariant(1000000) << "1.000.000";
        QTest::newRow("-5000") << QVariant(-5000) << "-5.000";
        // Only the whole part is grouped in threes; the fraction follows after a dot of its own,
        // so 2500.5 becomes "2.500" and then ".5".
        QTest::newRow("2500.5") << QVariant(2500.5) << "2.500.5";
        QTest::newRow("1234.5") << QVariant(1234.5) << "1.234.5";
        // At most three decimals are shown: 0.12345 is cut to 0.123.
        QTest::newRow("0.12345") << QVariant(0.12345) << "0.123";
        QTest::newRow("whole real") << QVariant(150000.0) << "150.000";
        // This is 2^53 + 1, which a double cannot hold. Sent through a double it would come out
        // ending in 992, so whole numbers must stay integers all the way.
        QTest::newRow("large integer") << QVariant(qint64(9007199254740993)) << "9.007.199.254.740.993";
        // At three decimals this rounds to zero, and the minus sign must go with it: "0", not
        // "-0".
        QTest::newRow("-0.0001") << QVariant(-0.0001) << "0";
        QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << "NaN";
    }

    void fharga()
    {
        QFETCH(QVariant, number);
        QFETCH(QString, text);
        QCOMPARE(Fungsi::fharga(number), text);
    }

    // The table holds the first and last hour of each span: night until 4, morning 5 to 11, day 12
    // to 15, afternoon 16 to 19, night again from 20. A boundary moved by one hour fails a row.
    void saatsekarang_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("word");
        const QList<QPair<int, const char *>> table{{0, "night"},      {4, "night"},      {5, "morning"},
                                                    {11, "morning"},   {12, "day"},       {15, "day"},
                                                    {16, "afternoon"}, {19, "afternoon"}, {20, "night"},
                                                    {23, "night"}};
        for (const auto &[hour, word] : table)
            QTest::addRow("%d", hour) << hour << QString::fromLatin1(word);
    }

    // The hour is passed in rather than read from the clock, so the result does not depend on when
    // the test runs.
    void saatsekarang()
    {
        QFETCH(int, hour);
        QFETCH(QString, word);
        QCOMPARE(Fungsi::saatUntukJam(hour), word);
    }

    // Months count from 1. Anything outside 1 to 12, or text that is no number, falls back to the
    // first month, while number text such as "8" is accepted like the number itself.
    void namaBulan_data()
    {
        QTest::addColumn<QVariant>("month");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << QVariant(1) << "Januari";
        QTest::newRow("2") << QVariant(2) << "Februari";
        QTest::newRow("5") << QVariant(5) << "Mei";
        QTest::newRow("12") << QVariant(12) << "Desember";
        QTest::newRow("0") << QVariant(0) << "Januari";
        QTest::newRow("13") << QVariant(13) << "Januari";
        QTest::newRow("-3") << QVariant(-3) << "Januari";
        QTest::newRow("text 8") << QVariant("8") << "Agustus";
        QTest::newRow("text not a number") << QVariant("Mei") << "Januari";
    }

    void namaBulan()
    {
        QFETCH(QVariant, month);
        QFETCH(QString, name);
        QCOMPARE(Fungsi::namaBulan(month), name);
    }

    // A rating is cut down, not rounded, to whole stars: 3.99 still gives 3. Ratings above five
    // fill just the five stars there are, and NaN fills none.
    void perbintangan_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<int>("gold");
        QTest::newRow("0") << 0.0 << 0;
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
        // count is both the total and the index the next gold star must have. For 3.5, stars 0, 1
        // and 2 are gold and match counts 0, 1 and 2; a gap, such as star 0 plain and star 1 gold,
        // would compare 1 with 0 and fail.
        int count = 0;
        for (int i = 0; i < 5; ++i) {
            if (Fungsi::bintangEmas(rating, i)) {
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
        // Entities are decoded before the tags are removed: "&lt;p&gt;" first turns into a tag and
        // then disappears like one written directly.
        QTest::newRow("escaped markup") << "&lt;p&gt;Soal &lt;b&gt;nomor&lt;/b&gt; satu&lt;/p&gt;" << "Soal nomor satu";
        // Doubly escaped text is decoded twice: "&amp;eacute;" becomes "&eacute;" and then the
        // accented letter.
        QTest::newRow("entity") << "Caf&amp;eacute;" << QStringLiteral("Caf\u00e9");
        QTest::newRow("plain") << "tanpa markup" << "tanpa markup";
        // A picture must not leave a placeholder character in the text; the blank before the tag
        // is the only thing between the two words.
        QTest::newRow("picture leaves nothing") << "Jawab <img src=\"data:,\">ini" << "Jawab ini";
    }

    void parseHtmlString()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(Fungsi::parseHtmlString(html), text);
    }

    // An answer option that names local files loads none of them: a style
    // sheet at /dev/zero ended the client, one at a named pipe waited for
    // ever, a picture read any file.
    void parseHtmlStringLoadsNothing()
    {
        QTemporaryDir dir;
        const QByteArray pipe = QFile::encodeName(dir.filePath("pipa"));
        // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does
        // here, so a helper that tried to load it would hang at this source.
        QVERIFY(mkfifo(pipe.constData(), 0600) == 0);
        for (const QString &source : {QStringLiteral("file:///dev/zero"), QUrl::fromLocalFile(QString::fromLocal8Bit(pipe)).toString()}) {
            // Every %1 is replaced by the same source, so one call tries a linked style sheet, a
            // picture and a style import together.
            const QString text = Fungsi::parseHtmlString(
                QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"><p>Pilihan <b>A</b><img src=\"%1\"></p>"
                               "<style>@import url(%1);</style>").arg(source));
            QCOMPARE(text, QStringLiteral("Pilihan A"));
        }
    }

    // Numbers from the server as counts and texts: values beyond what a
    // count can be read as missing, never converted out of range.
    void numbersFromTheServer_data()
    {
        // One JSON value is read in three ways: angka as a count with 0 for missing, teks as text,
        // and bulat as an optional that is set only for a usable whole number.
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("angka");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<bool>("bulat");
        QTest::newRow("whole") << "42" << qint64(42) << "42" << true;
        QTest::newRow("negative") << "-7" << qint64(-7) << "-7" << true;
        // The fraction is dropped for the count, giving 7, but bulat refuses the value instead of
        // cutting it.
        QTest::newRow("fraction") << "7.5" << qint64(7) << "7.5" << false;
        QTest::newRow("text") << "\"12\"" << qint64(12) << "12" << true;
        QTest::newRow("huge") << "1e300" << qint64(0) << "1e+300" << false;
        QTest::newRow("huge negative") << "-1e300" << qint64(0) << "-1e+300" << false;
        // The largest qint64 is about 9.22e18, so 9.3e18 is already outside.
        QTest::newRow("just past the range") << "9.3e18" << qint64(0) << "9.3e+18" << false;
        // This text is exactly the largest qint64, yet it counts as missing: the accepted range
        // ends before the type's own limit. The text itself is still returned unchanged.
        QTest::newRow("huge text") << "\"9223372036854775807\"" << qint64(0) << "9223372036854775807" << false;
        QTest::newRow("text past qint64") << "\"99999999999999999999\"" << qint64(0) << "99999999999999999999"
                                          << false;
        QTest::newRow("null") << "null" << qint64(0) << "" << false;
    }

    void numbersFromTheServer()
    {
        QFETCH(QString, json);
        // The value is wrapped in an array because a QJsonDocument holds an array or an object,
        // not a bare number or null.
        const QJsonValue v = QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array().at(0);
        QTEST(JsonTeks::angka(v), "angka");
        QTEST(JsonTeks::teks(v), "teks");
        QTEST(JsonTeks::bulat(v).has_value(), "bulat");
    }

    // Addresses from the server (contact, banners, classes) reach the
    // desktop's handler only with a web, mail, phone or chat scheme.
    void addressesOpenOnlyWithSafeSchemes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://wa.me/6281234" << true;
        QTest::newRow("http") << "http://contoh.id/kontak" << true;
        // Schemes are compared without regard to case.
        QTest::newRow("upper case") << "HTTPS://contoh.id" << true;
        QTest::newRow("mailto") << "mailto:cs@contoh.id" << true;
        QTest::newRow("tel") << "tel:+62211234" << true;
        QTest::newRow("sms") << "sms:+62211234" << true;
        QTest::newRow("whatsapp") << "whatsapp://send?phone=6281234" << true;
        QTest::newRow("telegram") << "tg://resolve?domain=zeva" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // Leading blanks must not hide the scheme from the check.
        QTest::newRow("file, spaced") << "  file:///etc/passwd" << false;
        QTest::newRow("smb") << "smb://server/share" << false;
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("unknown handler") << "steam://run/1" << false;
        QTest::newRow("no scheme") << "/etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
    }

    void addressesOpenOnlyWithSafeSchemes()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // The fake platform has to exist before the call: it collects the opened addresses in
        // urls.opened, where they can be counted.
        TestPlatform platform;
        QCOMPARE(Fungsi::bukaAlamat(address), opened);
        // The return value alone would not show that a refused address stayed unopened, so the
        // recorded calls are counted too.
        QCOMPARE(platform.urls.opened.size(), opened ? 1 : 0);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc include after it
// is required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestFungsi)
#include "tst_fungsi.moc"
