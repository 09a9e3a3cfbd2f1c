// The pictures' network: what the engine's picture loader gets for each
// address, over the request layer.

#include "demoserver.h"
#include "core/imagenetwork.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

// Fault fields for the stand-in.
using Fields = QMap<QString, QString>;

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // The pictures' network layer asks nothing of a plain-HTTP server.
    void pictureNetworkRefusesPlainHttp()
    {
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        ImageNetwork factory({});
        std::unique_ptr<QNetworkAccessManager> network(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> reply(network->get(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/a.png").arg(plain.serverPort())))));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::ProtocolUnknownError);
        QVERIFY(!plain.waitForNewConnection(200));
    }

    // Pictures come over the request layer: what the engine's loader reads
    // of each answer (the picture, an error, a redirect for it to follow).
    void pictureNetworkAnswers_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("redirect");
        QTest::newRow("picture") << "" << Fields{} << int(QNetworkReply::NoError) << true << "";
        QTest::newRow("not found") << "status" << Fields{{"status", "404"}}
                                   << int(QNetworkReply::ContentNotFoundError) << false << "";
        QTest::newRow("server error") << "status" << Fields{{"status", "503"}}
                                      << int(QNetworkReply::UnknownServerError) << false << "";
        QTest::newRow("larger than a picture may be") << "big" << Fields{{"bytes", "9000000"}}
                                                      << int(QNetworkReply::UnknownContentError) << false << "";
        QTest::newRow("redirect") << "status" << Fields{{"status", "302"}, {"location", "/kelas/kelas-1.png"}}
                                  << int(QNetworkReply::NoError) << false << "/kelas/kelas-1.png";
    }

    void pictureNetworkAnswers()
    {
        QFETCH(QString, mode);
        QFETCH(Fields, fields);
        QFETCH(int, error);
        QFETCH(bool, picture);
        QFETCH(QString, redirect);
        DemoServer server;
        QVERIFY(server.isRunning());
        if (!mode.isEmpty())
            QVERIFY(server.setFault("storage/onlineclassowner/*", mode, fields));
        ImageNetwork factory(DemoServer::caPem());
        std::unique_ptr<QNetworkAccessManager> network(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> reply(
            network->get(QNetworkRequest(QUrl(server.baseUrl() + "storage/onlineclassowner/1"))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QVERIFY(reply->isFinished());
        QCOMPARE(int(reply->error()), error);
        QCOMPARE(!QImage::fromData(reply->readAll()).isNull(), picture);
        QCOMPARE(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString(), redirect);
    }

    // The engine's picture loader follows a redirect to another HTTPS
    // address and refuses one to plain HTTP.
    void pictureRedirectOnScreen_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("status");
        QTest::newRow("https") << "/kelas/kelas-1.png" << 1; // Image.Ready
        QTest::newRow("plain http") << "http://127.0.0.1:9/kelas-1.png" << 3; // Image.Error
    }

    void pictureRedirectOnScreen()
    {
        QFETCH(QString, location);
        QFETCH(int, status);
        DemoServer server;
        QVERIFY(server.isRunning());
        QVERIFY(server.setFault("storage/onlineclassowner/*", "status", {{"status", "302"}, {"location", location}}));
        ImageNetwork factory(DemoServer::caPem()); // outlives the engine, as the program's does
        QQmlEngine engine;
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nImage { source: \"%1storage/onlineclassowner/1\" }")
                              .arg(server.baseUrl())
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        const auto settled = [&] { return image->property("status").toInt() % 2 == 1; }; // Ready or Error
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QCOMPARE(image->property("status").toInt(), status);
    }

    // A picture given up while on its way (a screen left before it came):
    // the reply finishes at once, cancelled, and may go; its answer, coming
    // later, reaches nothing.
    void pictureGivenUpOnItsWay()
    {
        DemoServer server;
        QVERIFY(server.isRunning());
        QVERIFY(server.setFault("storage/onlineclassowner/*", "delay", {{"ms", "400"}, {"times", "2"}}));
        ImageNetwork factory(DemoServer::caPem());
        std::unique_ptr<QNetworkAccessManager> network(factory.create(nullptr));
        const QUrl address(server.baseUrl() + "storage/onlineclassowner/1");
        std::unique_ptr<QNetworkReply> aborted(network->get(QNetworkRequest(address)));
        QSignalSpy finished(aborted.get(), &QNetworkReply::finished);
        aborted->close(); // as the engine's loader gives a picture up
        QCOMPARE(finished.count(), 1);
        QCOMPARE(aborted->error(), QNetworkReply::OperationCanceledError);
        aborted->abort();
        QCOMPARE(finished.count(), 1);
        QNetworkReply *dropped = network->get(QNetworkRequest(address));
        delete dropped;
        aborted.reset();
        // A later picture still comes, once the first two were answered.
        std::unique_ptr<QNetworkReply> later(network->get(QNetworkRequest(address)));
        QTRY_VERIFY_WITH_TIMEOUT(later->isFinished(), 15000);
        QCOMPARE(later->error(), QNetworkReply::NoError);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
