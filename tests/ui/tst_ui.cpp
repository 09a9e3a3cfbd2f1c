// The shell's machinery on screen: navigation, dialogs, the busy overlay,
// list models and how server text meets rich text.

#include "appview.h"
#include "demoserver.h"
#include "fakeservices.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "core/session.h"
#include "ui/bundledimages.h"
#include "ui/busyoverlay.h"
#include "ui/daftarmodel.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"
#include "ui/webpanel.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>


// Qt Test runs the private slots in the order they stand, and a slot with a `_data` twin once for
// each row of it. Dialogs, Navigator and BusyOverlay are reached through instance(), so tests act
// on the same objects the screens use.
class TestUi : public QObject {
    Q_OBJECT

private slots:
    // The bundled pictures at the size asked for, proportions kept, never
    // enlarged; the same when read ahead on a worker thread.
    void bundledImageSizes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        const QString logo = QStringLiteral("img/logot.png"); // 1024x512
        // Each case is entered twice. The prefix is more than a label: the test reads it back from
        // the row's tag to decide whether to prefetch.
        for (const char *how : {"", "read ahead, "}) {
            QTest::addRow("%swidth only", how) << logo << QSize(380, 0) << QSize(380, 190);
            // A zero side is left free and follows from the 2:1 proportions: 95 high gives 190
            // wide.
            QTest::addRow("%sheight only", how) << logo << QSize(0, 95) << QSize(190, 95);
            // A 100x100 box holds a 2:1 picture at 100x50, the width being the tighter limit.
            QTest::addRow("%sboth, fitted inside", how) << logo << QSize(100, 100) << QSize(100, 50);
            QTest::addRow("%snone", how) << logo << QSize() << QSize(1024, 512);
            QTest::addRow("%slarger than the file", how) << logo << QSize(4000, 0) << QSize(1024, 512);
            // A null QImage has size 0x0, which also counts as empty, so the test skips the pixel
            // checks for this row.
            QTest::addRow("%snot bundled", how) << QStringLiteral("img/tidakada.png") << QSize(380, 0) << QSize(0, 0);
        }
    }
    void bundledImageSizes()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        BundledImages images;
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("read ahead")))
            images.prefetch(id);
        QSize size;
        const QImage image = images.requestImage(id, &size, requested);
        QCOMPARE(image.size(), expected);
        if (!expected.isEmpty()) {
            // `size` reports the file's own size, not the scaled one, whatever was requested; QML
            // takes the picture's proportions from it.
            QCOMPARE(size, QSize(1024, 512));
            // The blue square on the left is drawn, the corner is transparent.
            QVERIFY(qAlpha(image.pixel(image.width() / 5, image.height() / 2)) > 0);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        }
        // A second request reads again: what was read ahead served one.
        QCOMPARE(images.requestImage(id, &size, requested).size(), expected);
    }

    // A rounded picture at a fractional size, as a scale of 1.5 gives: what
    // it shows of the picture stays inside the picture (a hair past its edge
    // and nothing is drawn), and the picture is on screen.
    void roundedPictureAtAFractionalSize()
    {
        QTemporaryDir dir;
        QImage red(1035, 360, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString file = dir.filePath(QStringLiteral("banner.png"));
        QVERIFY(red.save(file));
        // Set before anything is drawn: it catches only warnings that come later, and without it a
        // warning from the renderer would leave the test passing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("index size")));
        QQuickView view;
        view.resize(200, 100);
        QQmlComponent component(view.engine());
        // The height comes to 48600 / 1035, about 46.96, a fraction of a pixel short of 47, which
        // is the case wanted here.
        component.setData("import QtQuick\nimport App\nGambarBulat { width: 135; height: 135 * 360 / 1035; radius: 8 }",
                          QUrl());
        // Declared after the view, so it is destroyed before the view and its engine.
        // setParentItem() below gives it a place in the scene but no owner.
        std::unique_ptr<QQuickItem> picture(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(picture, qPrintable(component.errorString()));
        picture->setParentItem(view.contentItem());
        picture->setProperty("source", QUrl::fromLocalFile(file));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready
        // Pixel (67, 23) is about the middle of a 135 x 46.96 item, far from the rounded corners.
        // Each retry grabs the window anew, since Ready only means loaded, not yet drawn.
        QTRY_COMPARE(view.grabWindow().pixelColor(67, 23), QColor(Qt::red));
    }

    void busyOverlayRules()
    {
        AppView shell;
        QVERIFY(shell.load());
        BusyOverlay &overlay = BusyOverlay::instance();
        QQuickItem *layer = shell.find("busyOverlay");
        QVERIFY(layer);

        overlay.show();
        QCOMPARE(overlay.shown(), false); // takes effect on the next turn of the event loop
        QTRY_COMPARE(overlay.shown(), true);
        QTRY_COMPARE(layer->opacity(), 1.0);
        QCOMPARE(shell.find("busyText")->property("text").toString(), QStringLiteral("  Memuat"));

        overlay.show();
        overlay.show();
        // By now there were three show() calls, the one from the first round included, against
        // this single hide(): an overlay that counted them would stay open.
        overlay.hide(); // the first hide closes it, however often it was shown
        QTRY_COMPARE(overlay.shown(), false);
        // The flag and the item are waited for separately, because the layer may still be visible
        // for a while after shown() has turned false.
        QTRY_VERIFY(!layer->isVisible());

        overlay.show();
        QTRY_VERIFY(layer->isVisible());
        QTest::qWait(350);
        QTest::mouseClick(&shell.view, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30)); // a tap hides it
        QTRY_COMPARE(overlay.shown(), false);
        QVERIFY(shell.splash()); // the tap did not reach the splash below
    }

    // The `kembali` parameter given when a screen is opened names the screen the back action leads
    // to. Both ways of going back are tried, Escape and Alt+Left, each from a different screen.
    void backActionReachesKehome()
    {
        AppView shell;
        QVERIFY(shell.load());
        Navigator::instance().replace(Layar::EBookDetail, {{"bukuId", "3"}, {"kembali", int(Layar::Home)}});
        QTRY_COMPARE(shell.currentName(), QStringLiteral("EBookDetail"));
        QVERIFY(waitSettled()); // no server: the page's request fails quietly

        // With a dialog open, the back action closes the dialog first.
        Dialogs::instance().noResult("Informasi penting");
        shell.press(Qt::Key_Escape);
        QVERIFY(Dialogs::instance().open().isEmpty());
        // The first Escape was used up by the dialog, so the screen must be unchanged; the second
        // one below does the navigating.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("EBookDetail"));

        shell.press(Qt::Key_Escape);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Home"));

        Navigator::instance().replace(Layar::ZEVAPDFViewer, {{"kembali", int(Layar::Home)}});
        QTRY_COMPARE(shell.currentName(), QStringLiteral("ZEVAPDFViewer"));
        QTest::qWait(400);
        // A dialog left open would take the key press, as the first Escape showed, and the screen
        // would not change.
        Dialogs::instance().closeAll(); // the home screen's profile requests had no server
        shell.press(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Home"));
    }

    void dialogTexts()
    {
        TestPlatform platform;
        BusyOverlay::instance().show();
        QTRY_VERIFY(BusyOverlay::instance().shown());
        Dialogs::instance().noInternet(); // hides the overlay first
        QTRY_VERIFY(!BusyOverlay::instance().shown());
        // With no text given, the dialog falls back to the "tidak diketahui" checked below.
        Dialogs::instance().noResult(QString());
        const QVariantList open = Dialogs::instance().open();
        QCOMPARE(open.size(), 2);
        // open() lists the dialogs oldest first, so the connection dialog is at 0. The button
        // texts differ in one capital, "Paham" and "paham", and both are compared exactly.
        const QVariantMap connection = open.at(0).toMap(), info = open.at(1).toMap();
        QCOMPARE(connection.value("title").toString(), QStringLiteral("Tidak ada koneksi"));
        QCOMPARE(connection.value("content").toString(), QStringLiteral("Periksa koneksi pada perangkat anda"));
        QCOMPARE(connection.value("buttons").toStringList(), QStringList{"Ya, Paham"});
        QCOMPARE(info.value("title").toString(), QStringLiteral("Informasi"));
        QCOMPARE(info.value("content").toString(), QStringLiteral("tidak diketahui"));
        QCOMPARE(info.value("buttons").toStringList(), QStringList{"Ya, paham"});

        // A tap beside the dialog closes it like its button.
        int closedWith = -1;
        // -1 is no button's index, so ending at 0 proves both that the callback ran and that it
        // was told the first button. Two dialogs are open already, hence the new one is found with
        // constLast().
        Dialogs::instance().show({"info", "t", "c", {"A", "B"}, 0}, [&](int b) { closedWith = b; });
        Dialogs::instance().tapOutside(Dialogs::instance().open().constLast().toMap().value("id").toInt());
        QCOMPARE(closedWith, 0);
    }

    // One failed start reaches every loader of the home screen; the candidate
    // sees one connection dialog, not one per request.
    void sameDialogShownOnce()
    {
        AppView shell; // its server address answers nobody
        QVERIFY(shell.load());
        Link::instance().setToken("abc");
        Link::instance().setIsLogin(true);
        Navigator::instance().replace(Layar::Home);
        QTRY_COMPARE(shell.currentName(), QStringLiteral("Home"));
        QVERIFY(waitSettled());
        QTRY_COMPARE(Dialogs::instance().open().size(), 1);
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Tidak ada koneksi"));

        // Whoever asked for it hears of its closing; a different dialog still queues.
        Dialogs::instance().closeAll();
        int closed = 0;
        // Two equal requests with a callback each make one dialog, and the different one after
        // them makes the second: three calls, size 2. Choosing a button on the merged dialog must
        // run both callbacks, which brings `closed` to 2.
        Dialogs::instance().noInternet([&](int) { ++closed; });
        Dialogs::instance().noInternet([&](int) { ++closed; });
        Dialogs::instance().noResult(QStringLiteral("Kuota penuh"));
        QCOMPARE(Dialogs::instance().open().size(), 2);
        Dialogs::instance().choose(Dialogs::instance().open().constFirst().toMap().value("id").toInt(), 0);
        QCOMPARE(closed, 2);
    }

    // Server text shows exactly as written, markup characters included.
    void serverTextIsNotMarkup()
    {
        AppView shell;
        QVERIFY(shell.load());
        const QString message = QStringLiteral("<b>Kuota</b> & sisa < 5");
        Dialogs::instance().noResult(message);
        QQuickItem *content = nullptr;
        // The lookup is repeated inside the macro because the dialog's item appears only after the
        // event loop has run; the assignment keeps the pointer for the checks below.
        QTRY_VERIFY((content = shell.find("dialogContent")));
        QCOMPARE(content->property("text").toString(), message);
        QCOMPARE(content->property("textFormat").toInt(), 0); // Text.PlainText

        QQmlComponent component(shell.view.engine());
        component.setData("import App\nFormLabel { label: \"Email\"; error: \"a < b & <i>c</i>\" }", QUrl());
        std::unique_ptr<QObject> label(component.create());
        QVERIFY2(label, qPrintable(component.errorString()));
        const QString shown = label->property("text").toString();
        // Unlike the dialog, whose text property keeps the message unchanged, the label's text
        // property holds the escaped form: < becomes &lt; and & becomes &amp;. A raw <i> here
        // would be taken for markup.
        QVERIFY(shown.contains(QStringLiteral("*a &lt; b &amp; &lt;i&gt;c&lt;/i&gt;")));
        QVERIFY(!shown.contains(QStringLiteral("<i>")));
    }

    // Every screen has its file, and it loads.
    void everyScreenHasItsFile()
    {
        AppView shell;
        QVERIFY(shell.load());
        // The list comes from the enum's meta-object, so a newly added screen is covered without
        // touching this test; Tidak is the one value passed over.
        const QMetaEnum screens = QMetaEnum::fromType<Layar::Id>();
        for (int i = 0; i < screens.keyCount(); ++i) {
            const int screen = screens.value(i);
            if (screen == Layar::Tidak)
                continue;
            QVERIFY(Navigator::isScreen(screen));
            // The component is compiled but not created: a missing file, a syntax error or an
            // unknown type shows up here, while no screen code runs.
            QQmlComponent component(shell.view.engine(), Navigator::screenUrl(screen));
            QVERIFY2(component.isReady(), qPrintable(screens.key(i) + QStringLiteral(": ") + component.errorString()));
        }
    }

    void unknownScreenIsRefused()
    {
        AppView shell;
        QVERIFY(shell.load());
        Navigator::setStrict(false);
        Navigator::instance().replace(Layar::Login);
        // The spy starts after the move to Login, so its count covers only the refused number.
        QSignalSpy moves(&Navigator::instance(), &Navigator::replaceRequested);
        // This must come before the call. It also makes the message compulsory: Qt Test fails the
        // test if the expected text never arrives.
        QTest::ignoreMessage(QtCriticalMsg, "Navigator: no screen 999");
        Navigator::instance().replace(999);
        QCOMPARE(moves.count(), 0);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
        QCOMPARE(Navigator::name(999), QString());
    }

    // Work another feature owns is reached through navigation.
    void operationsAreRegisteredByTheirFeatures()
    {
        AppView shell;
        QVERIFY(shell.load());
        // The test itself calls nothing of the exam feature; the title on top shows that the
        // navigator found an operation for this id and ran it.
        Navigator::instance().jalankan(Operasi::BukaUjian, QStringLiteral("7"));
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Peraturan Ujian"));
    }

    // Server HTML through the cleaner: what Qt's rich text then asks to
    // load is HTTPS pictures and nothing else, whatever the markup tries.
    void webPanelFetchesOnlyHttpsPictures_data()
    {
        // `kept` lists pieces the cleaned HTML must contain, in exact case; `gone` lists pieces it
        // must not contain in any case. An empty list leaves that side unchecked.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // The one HTTPS picture is wrapped in a link of its own scheme, for taps. An unknown tag
        // turns into a div and keeps its content, whereas a script goes together with its content.
        // Within one style, color stays and the background goes.
        QTest::newRow("usual") << QString(
            "<p style=\"color:red; background:url(file:///etc/passwd)\">Teks</p>"
            "<img src=\"https://cdn.contoh.id/a.png\"><img src='file:///home/x.png'><img src=qrc:/App/x.png>"
            "<img src=\"http://contoh.id/b.png\"><script>alert(1)</script><link rel=stylesheet href=\"s.css\">"
            "<iframe src=\"https://contoh.id\"></iframe><table background=\"bg.png\"><tr><td>x</td></tr></table>"
            "<custom_tag><p>a</p><p>b</p></custom_tag>")
            << QStringList{"<a href=\"zeva-gambar:https://cdn.contoh.id/a.png\"><img src=\"https://cdn.contoh.id/a.png\"></a>",
                           "<div><p>a</p><p>b</p></div>", "color:red", "Teks", "<td>x</td>"}
            << QStringList{"file:", "qrc:", "http://", "script", "alert", "link", "s.css", "iframe", "bg.png",
                           "custom_tag", "passwd"};
        // A search for the first "src=" would find the harmless address inside alt and pass the
        // tag. The real src is plain HTTP, so the whole picture has to go.
        QTest::newRow("src hidden in another attribute")
            << "<img alt=\" src=https://cdn.contoh.id/a.png\" src=\"http://jahat.id/b.png\">"
            << QStringList{} << QStringList{"jahat", "<img"};
        // Cutting out the inner <link> once would join "<li" and "nk" into a new <link tag. The
        // next row does the same with script.
        QTest::newRow("tag rebuilt after a removal") << "<li<link>nk rel=stylesheet href=\"http://jahat.id/s.css\">"
                                                       << QStringList{} << QStringList{"<link", "href=\"http"};
        QTest::newRow("script rebuilt") << "<scr<script>x</script>ipt>alert(1)</script>" << QStringList{}
                                        << QStringList{"<script", "<scr"};
        QTest::newRow("event handler") << "<IMG SRC=\"https://cdn.contoh.id/a.png\" onerror=\"alert(1)\">"
                                       << QStringList{"src=\"https://cdn.contoh.id/a.png\""}
                                       << QStringList{"onerror", "alert"};
        QTest::newRow("svg image") << "<svg><image href=\"http://jahat.id/a.png\"/></svg>ok" << QStringList{"ok"}
                                   << QStringList{"jahat", "svg"};
        // In CSS \72 is an escaped letter r, so this reads as url(...) although the text "url(" is
        // nowhere in it.
        QTest::newRow("escaped css url") << "<p style=\"background-image:u\\72l(http://jahat.id/a.png)\">x</p>"
                                         << QStringList{"<p>x</p>"} << QStringList{"jahat"};
        QTest::newRow("srcset") << "<img src=\"https://cdn.contoh.id/a.png\" srcset=\"http://jahat.id/a.png 2x\">"
                                << QStringList{"https://cdn.contoh.id/a.png"} << QStringList{"jahat", "srcset"};
        QTest::newRow("unclosed tag at the end") << "Soal <img src=\"http://jahat.id/a.png\"" << QStringList{"Soal"}
                                                 << QStringList{"jahat"};
        // The entity &#104; is the letter h, so the scheme must be judged after decoding.
        QTest::newRow("entity in the scheme") << "<img src=\"&#104;ttp://jahat.id/a.png\">" << QStringList{}
                                              << QStringList{"jahat"};
        // The double quote is an ordinary character within the single-quoted value. Written out
        // again between double quotes without escaping, it would end the attribute and turn the
        // rest into a second picture.
        QTest::newRow("quote in the address")
            << "<img src='https://cdn.contoh.id/a.png\"><img src=http://jahat.id/b.png>'>" << QStringList{}
            << QStringList{"jahat.id/b.png\">", "<img src=http"};
        QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">x</a>" << QStringList{"<a>x</a>"}
                                     << QStringList{"javascript"};
        // Entities must come out as they went in: decoded, &lt; could open a tag, and escaped
        // twice it would show as &amp;lt; on screen.
        QTest::newRow("text stays text") << "1 &lt; 2 &amp; <b>3</b>" << QStringList{"1 &lt; 2 &amp; <b>3</b>"}
                                         << QStringList{};
        // A pass that recursed once per level would go 50000 calls deep here and could exhaust the
        // stack.
        QTest::newRow("deep nesting") << QString("<div>").repeated(50000) + "dalam" << QStringList{"dalam"}
                                      << QStringList{};
    }

    void webPanelFetchesOnlyHttpsPictures()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        const QString prepared = WebPanel::prepare(html);
        for (const QString &k : kept)
            QVERIFY2(prepared.contains(k), qPrintable(prepared.left(400)));
        for (const QString &g : gone)
            QVERIFY2(!prepared.contains(g, Qt::CaseInsensitive), qPrintable(g + " in " + prepared.left(400)));

        // What rich text itself asks for.
        class Recorder : public QTextDocument {
        public:
            QList<QUrl> asked;
        protected:
            QVariant loadResource(int type, const QUrl &name) override
            {
                asked << name;
                return QTextDocument::loadResource(type, name);
            }
        } document;
        document.setHtml(prepared);
        document.setTextWidth(400);
        // size() forces the layout, during which pictures are asked for; without it the list could
        // be read too early and the check pass on nothing.
        document.size();
        for (const QUrl &url : std::as_const(document.asked))
            QVERIFY2(url.scheme() == u"https", qPrintable(url.toString()));
    }

    // A table whose cells claim huge spans (300 rows of colspan 100000, 11 KB;
    // 34 s and 736 MB to lay out whole): spans are cut to 20, and it lays out.
    void hugeSpansAreCut()
    {
        // A cell that spans rows pushes the cells of later rows to its right, so uncut the table
        // could claim up to 300 x 100000 columns.
        const QString table = QStringLiteral("<table>")
            + QStringLiteral("<tr><td colspan=\"100000\" rowspan=\"99999\">x</td></tr>").repeated(300)
            + QStringLiteral("</table><p>akhir</p>");
        const QString prepared = WebPanel::prepare(table);
        QVERIFY(!prepared.contains("100000"));
        QVERIFY(!prepared.contains("99999"));
        QVERIFY(prepared.contains("colspan=\"20\""));
        QTextDocument document;
        document.setHtml(prepared);
        document.setTextWidth(900);
        // Any height above zero will do: what matters is that the layout finishes.
        QVERIFY(document.size().height() > 0);
    }

    void webPanelTapsAreOnlyLogged()
    {
        TestPlatform p;
        QCOMPARE(WebPanel::tapped("https://contoh.id/x"), QStringLiteral("Opening https://contoh.id/x..."));
        // The `zeva-gambar:` prefix is what prepare() puts in the links around pictures; a tap on
        // one gives back the bare address, other links a line of text.
        QCOMPARE(WebPanel::tapped("zeva-gambar:https://cdn.contoh.id/a.png"),
                 QStringLiteral("https://cdn.contoh.id/a.png"));
        QVERIFY(p.urls.opened.isEmpty());
    }

    void listModelRoles()
    {
        DaftarModel model({"nama", "isi"});
        QSignalSpy count(&model, &DaftarModel::countChanged);
        model.reset({{{"nama", "A"}, {"isi", 0.5}}, {{"nama", "B"}, {"isi", 1}}});
        QCOMPARE(model.count(), 2);
        // One signal for the whole reset, not one per row.
        QCOMPARE(count.count(), 1);
        const QHash<int, QByteArray> roles = model.roleNames();
        // Role numbers are the model's own choice, so the number is looked up by name.
        QCOMPARE(model.data(model.index(1), roles.key("nama")).toString(), QStringLiteral("B"));
        QCOMPARE(model.get(0).value("isi").toDouble(), 0.5);
        // Rows run from 0 to 1; an index just past the end gives an empty map.
        QVERIFY(model.get(2).isEmpty());

        // A misspelt field is reported when the list is filled.
        QTest::ignoreMessage(QtWarningMsg, "DaftarModel: row lacks role \"isi\"");
        // One misspelling gives two messages, one for the role left unfilled and one for the name
        // not known. Both are expected before reset(), which emits them.
        QTest::ignoreMessage(QtWarningMsg, "DaftarModel: unknown role \"iso\"");
        model.reset({{{"nama", "C"}, {"iso", 1}}});
        QCOMPARE(model.count(), 1);
        // The faulty row is still added, and its missing field reads as an invalid value.
        QVERIFY(!model.get(0).value("isi").isValid());
    }
};

// The Q_OBJECT class is declared in this source file, so moc's output has to be included here,
// after it.
QTEST_MAIN(TestUi)
#include "tst_ui.moc"
