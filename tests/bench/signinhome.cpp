// Sign-in to a usable home screen, against curl making the same requests:
//   signinhome [RUNS]
// The client, on its login screen, signs in; the clock runs until the home
// screen is shown with every request answered and a frame drawn after that.
// The requests the stand-in saw in that time are then made again with curl,
// one after another, each on a fresh connection. Two network floors: all of
// them one after another, and the critical path the client can reach at
// best (the sign-in, then the longest of the rest, which it sends together).
// Prints medians and the client's ratio to each.

#include "appview.h"
#include "demoserver.h"
#include "fakeservices.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "shell/app.h"
#include "signin/loginstate.h"
#include "ui/navigator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QProcess>
#include <QQuickView>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2;
}

// The same requests with curl, each on a fresh connection; the time each
// took on the network (curl's time_total, without starting curl), in ms.
QList<double> curlReplay(const DemoServer &server, const QList<QJsonObject> &requests, const QString &token)
{
    QList<double> times;
    for (const QJsonObject &r : requests) {
        QStringList args{"-s", "-o", "/dev/null", "-w", "%{time_total}", "--cacert", DemoServer::caFile(),
                         "-H", "accept: application/json"};
        const QString target = r.value("target").toString();
        if (target != u"/api/auth/login")
            args << "-H" << "authorization: Bearer " + token;
        const QJsonArray form = r.value("form").toArray();
        if (r.value("method").toString() == u"POST") {
            QStringList fields;
            for (const QJsonValue &f : form) {
                const QString value = f[0].toString() == u"password" ? QStringLiteral("rahasia123") : f[1].toString();
                fields << f[0].toString() + "=" + QString::fromLatin1(QUrl::toPercentEncoding(value));
            }
            args << "--data" << fields.join('&');
        }
        args << server.baseUrl() + target.mid(target.startsWith("//") ? 2 : 1);
        QProcess curl;
        curl.start(QStringLiteral("curl"), args);
        curl.waitForFinished();
        times << curl.readAllStandardOutput().toDouble() * 1000;
    }
    return times;
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int runs = app.arguments().value(1, QStringLiteral("5")).toInt();
    DemoServer server;
    if (!server.isRunning())
        return 1;
    QList<double> client, sequential, critical;
    for (int run = 0; run < runs; ++run) {
        TestPlatform platform;
        QQuickView view;
        AppSettings settings;
        settings.serverBaseUrl = server.baseUrl();
        settings.caFile = DemoServer::caFile();
        bukaAplikasi(view, settings);
        Navigator::instance().replace(Layar::Login);
        if (!QTest::qWaitFor([] { return Navigator::instance().current() == Layar::Login; }, 15000) || !waitSettled())
            return 2;
        QTest::qWait(500);
        const qsizetype before = server.requests().size();

        Fungsi::instance().setControllerLoginEmail(QStringLiteral("budi.santoso@contoh.id"));
        Fungsi::instance().setControllerLoginPassword(QStringLiteral("rahasia123"));
        LoginState login;
        bool drawn = false;
        QElapsedTimer clock;
        double ms = -1;
        const auto frames = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
            if (ms < 0 && drawn)
                ms = clock.nsecsElapsed() / 1e6;
        });
        clock.start();
        login.createLoginPost();
        // Home, with nothing in flight: the next frame shows it whole.
        if (!QTest::qWaitFor(
                [] { return Navigator::instance().current() == Layar::Home && ServerApi::instance().inFlight() == 0; }, 15000))
            return 3;
        drawn = true;
        view.update();
        const bool shown = QTest::qWaitFor([&] { return ms >= 0; }, 5000);
        QObject::disconnect(frames);
        if (!shown)
            return 4;
        const QList<QJsonObject> all = server.requests();
        const QList<QJsonObject> made = all.mid(before);
        client << ms;
        const QList<double> times = curlReplay(server, made, Link::instance().token());
        double sum = 0, longest = 0;
        for (qsizetype i = 0; i < times.size(); ++i) {
            sum += times.at(i);
            if (i > 0)
                longest = std::max(longest, times.at(i));
        }
        sequential << sum;
        critical << (times.isEmpty() ? 0 : times.first()) + longest;
        if (run == 0) {
            for (const QJsonObject &r : made)
                std::printf("request: %s %s\n", qPrintable(r.value("method").toString()), qPrintable(r.value("target").toString()));
        }
    }
    const double a = median(client), b = median(sequential), c = median(critical);
    std::printf("client-ms=%.1f\ncurl-one-after-another-ms=%.1f\ncurl-critical-path-ms=%.1f\n", a, b, c);
    std::printf("ratio-to-one-after-another=%.2f\nratio-to-critical-path=%.2f\n", b > 0 ? a / b : 0, c > 0 ? a / c : 0);
    return 0;
}
