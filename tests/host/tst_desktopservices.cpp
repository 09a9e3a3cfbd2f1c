// The desktop host's services: registration order and what this desktop lacks.

#include "desktopservices.h"
#include "mediaservices.h"
#include "pdfcontoh.h"
#include "platform/platformservices.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QDateTime>
#include <QFileInfo>
#include <QTest>
#include <QWindow>

constexpr QFileDevice::Permissions kOthers(0x0077); // group and others

class TestDesktopServices : public QObject {
    Q_OBJECT

private slots:
    void registeredInOrder()
    {
        QWindow window;
        DesktopServices desktop(&window);
        PlatformServices services;
        desktop.registerAll(services);
        QCOMPARE(services.registrationOrder(),
                 QStringList({"connectivity", "window-sizing", "file-chooser", "cloud-auth", "cloud-core", "local-notifications",
                              "pdf-renderer", "paths", "preferences", "url-launcher", "vibration", "audio-player", "camera"}));
        QVERIFY(services.get<UrlLauncher>());
    }

    // Without a session bus the notification service reports failure and shows nothing.
    void notificationsFailQuietlyWithoutABus()
    {
        const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        if (!saved.isEmpty())
            QSKIP("a session bus runs here");
        DesktopLocalNotifications notifications;
        QVERIFY(!notifications.initialize());
        QVERIFY(!notifications.show({1, "Judul", "Isi", "p-1", {}, {}, {}}));
    }

    // The listening audio plays through a null output on a machine without a sound card.
    // Every field of a push message is text in the service's markup.
    void notificationMarkupEscapesEveryField()
    {
        LocalNotification n{1, "Judul", "Isi <b>tebal</b>", "p-1", {}, {}, {}};
        n.imagePath = "/data/gambar.png";
        n.imageTitle = "<img src=\"http://jahat.id/a.png\">Nama";
        n.imageSummary = "A & B <a href=\"file:///etc/passwd\">x</a>";
        const QString body = DesktopLocalNotifications::markup(n);
        QCOMPARE(body, QStringLiteral("Isi &lt;b&gt;tebal&lt;/b&gt;<br><b>&lt;img src=&quot;http://jahat.id/a.png&quot;&gt;Nama</b>"
                                      "<br>A &amp; B &lt;a href=&quot;file:///etc/passwd&quot;&gt;x&lt;/a&gt;"));
        n.imagePath.clear(); // no picture: its texts are not shown
        QCOMPARE(DesktopLocalNotifications::markup(n), QStringLiteral("Isi &lt;b&gt;tebal&lt;/b&gt;"));
    }

    void audioPlayerPlaysWithoutASoundCard()
    {
        DesktopAudioPlayer player;
        QVERIFY(player.initialize());
        QVERIFY(player.load(QStringLiteral(DEMO_MEDIA_DIR "/101.mp3")));
        QVERIFY(player.play());
        QTest::qWait(300);
        QVERIFY(player.pause());
        QVERIFY(player.stop());
    }

    // Bytes that are not audio at all: play() may still report success, and
    // the failure then comes through the failed callback.
    void audioPlayerReportsAnUnplayableFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("suara_1.mp3");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        DesktopAudioPlayer player;
        QVERIFY(player.initialize());
        bool failed = false;
        player.setFailed([&failed] { failed = true; });
        const bool loaded = player.load(path);
        const bool played = loaded && player.play();
        if (played)
            QTRY_VERIFY(failed);
        player.stop();
    }

    // The photo chooser offers the picture files Qt reads, not every file.
    // One group, "images", of picture types only: no PDF although Qt reads
    // its pages as pictures.
    void imageChooserFilter()
    {
        const QString filter = DesktopFileChooser::imageFilter();
        QVERIFY2(filter.startsWith("images (") && filter.contains("*.png") && filter.contains("*.jpg")
                     && filter.contains("*.jpeg"),
                 qPrintable(filter));
        QVERIFY2(!filter.contains("*.pdf"), qPrintable(filter));
        QVERIFY(!filter.contains("(*)") && !filter.contains("* ") && !filter.contains("*)"));
    }

    // With no opener and no browser on the computer an address is refused
    // without being printed: the certificate's carries the sign-in token.
    void unopenedAddressNeverPrinted()
    {
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        qputenv("PATH", QFile::encodeName(empty.path()));
        qunsetenv("BROWSER");
        static QStringList log;
        log.clear();
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { log << m; });
        DesktopUrlLauncher launcher;
        const bool opened = launcher.openUrl(QUrl("https://ujian.example/api/ujian/sertifikat/21/tokenRahasia42/print"));
        qInstallMessageHandler(previous);
        qputenv("PATH", path);
        if (!browser.isNull())
            qputenv("BROWSER", browser);
        QVERIFY(!opened);
        QVERIFY2(!log.join('\n').contains("tokenRahasia42"), qPrintable(log.join('\n')));
    }

    // The browser is handed a page of this account's own, never the address
    // with the token: the opener's command line holds the page's path; the
    // page (owner-only, in the private runtime folder) sends the browser on
    // to the address, escaped; a page left from long ago goes at the next.
    void browserGetsNoTokenOnItsCommandLine()
    {
        QTemporaryDir bin, runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString record = bin.filePath("args");
        QFile opener(bin.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$*\" > '%1'\n").arg(record).toUtf8());
        opener.close();
        QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH"), runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
        });
        const QString folder = DesktopPaths().temporaryDirectory();
        QVERIFY(!folder.isEmpty());
        const QString old = folder + "/buka-lama.html";
        {
            QFile f(old);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.close();
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
        }

        const QUrl address("https://ujian.example/webapi/user/vantro/bayar/tokenRahasia42/buka/PAY-1?a=1&b='x'");
        QVERIFY(DesktopUrlLauncher().openUrl(address));
        QTRY_VERIFY(QFileInfo(record).size() > 0);
        QFile args(record);
        QVERIFY(args.open(QIODevice::ReadOnly));
        const QString argument = QString::fromUtf8(args.readAll());
        QVERIFY2(!argument.contains("tokenRahasia42"), qPrintable(argument));
        const QUrl page(argument);
        QVERIFY(page.isLocalFile());
        QCOMPARE(QFileInfo(page.toLocalFile()).absolutePath(), QFileInfo(folder).absoluteFilePath());
        QCOMPARE(QFileInfo(page.toLocalFile()).permissions() & kOthers, QFileDevice::Permissions());
        QFile f(page.toLocalFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray html = f.readAll();
        QVERIFY(html.contains("content=\"0;url=https://ujian.example/webapi/user/vantro/bayar/tokenRahasia42/buka/PAY-1?a=1&amp;b="));
        QVERIFY(html.contains("location.replace('https://ujian.example/webapi/user/vantro/bayar/tokenRahasia42/buka/PAY-1?a=1\\x26b=\\'x\\'')"));
        QVERIFY(!QFile::exists(old));
    }

    // The chooser opens over the application's window and returns at once
    // (no event loop of its own under the caller); a second request opens
    // no second chooser; Escape
    // closes it and reports nothing chosen, once.
    void imageChooserIsOpenedNotRun()
    {
        QQuickView window;
        window.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick%0AItem { width: 800; height: 600 }")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        DesktopFileChooser chooser;
        QStringList answers;
        chooser.chooseImage([&answers](const QString &path) { answers << path; });
        QVERIFY(answers.isEmpty());
        // Qt Quick's own dialog here (no desktop dialog under the test):
        // a popup in the window.
        const auto shown = [&window] {
            QList<QQuickItem *> items{window.contentItem()};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeFirst();
                if (item->objectName() == u"fileDialogListView" && item->isVisible())
                    return item;
                items << item->childItems();
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        QTRY_VERIFY(shown());
        chooser.chooseImage([&answers](const QString &path) { answers << "second:" + path; });
        QTest::qWait(100);
        QVERIFY(answers.isEmpty());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_COMPARE(answers, QStringList{QString()});
        QTRY_VERIFY(!shown());
        QTest::qWait(100);
        QCOMPARE(answers.size(), 1);
        // Closed, it opens again.
        chooser.chooseImage([&answers](const QString &path) { answers << path; });
        QTRY_VERIFY(shown());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_COMPARE(answers.size(), 2);
    }

    void documentsDirectoryIsPrivateToTheApplication()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        const QString dir = DesktopPaths().documentsDirectory();
        QVERIFY(dir.startsWith(home.path()));
        QVERIFY(QDir(dir).exists());
        QCOMPARE(QFile::permissions(dir) & kOthers, QFileDevice::Permissions());
    }

    // Exam audio, time files and book copies: a folder of this account's
    // own (0700), in the runtime folder or else the cache, never /tmp.
    void temporaryDirectoryIsPrivate()
    {
        QTemporaryDir runtime, cache;
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        QVERIFY(QDir().mkpath(runtime.filePath("zevanta")));
        QVERIFY(QFile::setPermissions(runtime.filePath("zevanta"), QFileDevice::Permissions(0x7777))); // made open before
        const QString inRuntime = DesktopPaths().temporaryDirectory();
        QCOMPARE(inRuntime, runtime.filePath("zevanta"));
        QCOMPARE(QFile::permissions(inRuntime) & kOthers, QFileDevice::Permissions());

        qunsetenv("XDG_RUNTIME_DIR");
        const QString inCache = DesktopPaths().temporaryDirectory();
        QCOMPARE(inCache, cache.filePath("zevanta/tmp"));
        QCOMPARE(QFile::permissions(inCache) & kOthers, QFileDevice::Permissions());

        // A link planted in place of the folder is not followed.
        QTemporaryDir elsewhere;
        QVERIFY(QDir(cache.path()).removeRecursively() && QDir().mkpath(cache.filePath("zevanta")));
        QVERIFY(QFile::link(elsewhere.path(), cache.filePath("zevanta/tmp")));
        QCOMPARE(DesktopPaths().temporaryDirectory(), QString());

        for (const auto &[name, value] : {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"XDG_CACHE_HOME", savedCache}})
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    }

    void pdfRendererOpensAndDrawsPages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("buku.pdf");
        QVERIFY(tulisPdf(path, 3, QSizeF(300, 400)));
        DesktopPdfRenderer pdf;
        const auto doc = pdf.open(path);
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 3);
        QCOMPARE(doc->pageSize(1).toSize(), QSize(300, 400));
        QVERIFY(doc->pageSize(4).isEmpty());
        const QImage image = doc->render(3, QSize(150, 200));
        QCOMPARE(image.size(), QSize(150, 200));
        QVERIFY(doc->render(0, QSize(150, 200)).isNull());
        QVERIFY(doc->render(4, QSize(150, 200)).isNull());
    }

    void pdfRendererRejectsWhatIsNotAPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("not.pdf");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("plain text");
        f.close();
        DesktopPdfRenderer pdf;
        QVERIFY(!pdf.open(path));
        QVERIFY(!pdf.open(dir.filePath("missing.pdf")));
    }
};

QTEST_MAIN(TestDesktopServices)
#include "tst_desktopservices.moc"
