// The desktop host's services: registration order and what this desktop lacks.

#include "desktopservices.h"
#include "platform/platformservices.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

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
                 QStringList({"connectivity", "window-sizing", "file-chooser", "cloud-auth", "cloud-core",
                              "pdf-renderer", "paths", "preferences", "url-launcher", "vibration", "audio-player"}));
        QVERIFY(services.get<UrlLauncher>());
    }

    void documentsDirectoryIsPrivateToTheApplication()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        const QString dir = DesktopPaths().documentsDirectory();
        QVERIFY(dir.startsWith(home.path()));
        QVERIFY(QDir(dir).exists());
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
        QCOMPARE(pdf.pageCount(path), -1);
        QVERIFY(pdf.renderPage(path, 0, QSize(100, 100)).isNull());
        QCOMPARE(pdf.pageCount(dir.filePath("missing.pdf")), -1);
    }
};

QTEST_MAIN(TestDesktopServices)
#include "tst_desktopservices.moc"
