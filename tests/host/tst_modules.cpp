// The program starts without libcurl, Qt Multimedia and GStreamer: the HTTPS
// engine and the media services load from their own libraries when first
// used, through the same services the application calls.

#include "core/httpstransport.h"
#include "desktopservices.h"
#include "pdfcontoh.h"
#include "platform/platformservices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {
bool loaded(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}
} // namespace

class TestModules : public QObject {
    Q_OBJECT

private slots:
    void nothingHeavyAtStart()
    {
        for (const char *library : {"libcurl", "libQt6Multimedia", "libgstreamer", "libzevanta-https", "libzevanta-media"})
            QVERIFY2(!loaded(library), library);
    }

    void mediaServicesLoadAtFirstUse()
    {
        QWindow window;
        DesktopServices desktop(&window);
        desktop.media().setSyntheticCamera(true);
        PlatformServices services;
        desktop.registerAll(services);
        QVERIFY(!loaded("libzevanta-media"));

        QTemporaryDir dir;
        const QString path = dir.filePath("buku.pdf");
        QVERIFY(tulisPdf(path, 2, QSizeF(300, 400)));
        const auto doc = services.get<PdfRenderer>()->open(path);
        QVERIFY(loaded("libzevanta-media"));
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 2);
        QVERIFY(!services.get<PdfRenderer>()->open(dir.filePath("missing.pdf")));

        AudioPlayer *audio = services.get<AudioPlayer>();
        QVERIFY(audio->initialize());
        QVERIFY(audio->load(QStringLiteral(DEMO_MEDIA_DIR "/101.mp3")));
        QVERIFY(audio->play());
        QVERIFY(audio->stop());

        // The setting made before the library loaded reached it.
        const QList<CameraInfo> cameras = services.get<CameraService>()->cameras();
        QVERIFY(std::any_of(cameras.begin(), cameras.end(), [](const CameraInfo &c) { return c.id == "synthetic"; }));
    }

    // Nothing listens on port 9: the answer is curl's own refusal, so the
    // engine loaded; requests sent before it was there were all answered.
    void httpsEngineLoadsAtFirstRequest()
    {
        HttpsTransport transport;
        QVERIFY(!loaded("libcurl"));
        QObject context;
        QList<HttpResult> results;
        for (int i = 0; i < 3; ++i)
            transport.send({"https://127.0.0.1:9/api/x", {}, {}, {}, {}, {}}, &context,
                           [&results](const HttpResult &r) { results << r; });
        QTRY_COMPARE(results.size(), 3);
        QVERIFY(loaded("libcurl"));
        for (const HttpResult &r : results) {
            QVERIFY(!r.error.isEmpty());
            QVERIFY(r.error != QStringLiteral("no HTTP client"));
        }
        QCOMPARE(transport.pending(), 0);
    }
};

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
