// The request conventions, checked against the stand-in back end over HTTPS.

#include "demoserver.h"
#include "fakeservices.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/httpstransport.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"
#include "core/session.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

namespace {
// Compared with Dialogs::topTitle() wherever a failure should be shown, so it has to match the
// dialog's wording to the letter.
const QString kNoConnection = QStringLiteral("Tidak ada koneksi");

// What one request did, as seen by its caller.
struct Outcome {
    // A count, not a flag, so a second delivery of the same answer shows up. With several requests
    // on one Outcome it is the sum over all of them.
    int handled = 0;
    ApiReply reply;
    int failures = 0; // onFailure calls

    // The lambda captures this, so the Outcome has to stay where it is until its request can no
    // longer call back. The value of usable is what the handler returns: false tells the client
    // that the answer was of no use, which failures() expects to be reported as a failure on top
    // of the handled call.
    ServerApi::Handler handler(bool usable = true)
    {
        return [this, usable](const ApiReply &r) {
            ++handled;
            reply = r;
            return usable;
        };
    }
    // The silent flag changes just the options started from; failures are counted either way. This
    // lambda captures this too, so the same lifetime rule holds.
    ApiOptions options(bool silent = false)
    {
        ApiOptions o = silent ? ApiOptions::silent() : ApiOptions();
        o.onFailure = [this] { ++failures; };
        return o;
    }
    // True from the first callback on, which does not mean the request is over: one that timed out
    // counts as finished while its answer may still arrive. A 401 that signs out calls neither
    // callback, so tests of that wait on the navigator, the token or waitSettled() instead.
    bool finished() const { return handled > 0 || failures > 0; }
};

// Gives the entry logged last, so a test has to wait for its own answer before asking.
QJsonObject lastRequest(const DemoServer &server)
{
    const QList<QJsonObject> all = server.requests();
    // constLast() may not be called on an empty list. The empty object makes the comparisons that
    // follow fail with a readable message instead.
    return all.isEmpty() ? QJsonObject() : all.constLast();
}
} // namespace

// The tests share one pattern: set a fault on the demo server, send through ServerApi with an
// Outcome as the caller, wait, then compare what the caller, the overlay, the dialogs and the
// navigator saw with what the server logged. The server is shared by the whole run, and ServerApi,
// Link, Navigator, Dialogs and BusyOverlay are reached as singletons. A test therefore sets the
// token, login flag and screen it depends on before it sends.
class TestServerApi : public QObject {
    Q_OBJECT

    DemoServer *m_server = nullptr;
    // Refers to the singleton, so a time limit or authority set through it stays in force for
    // later tests until it is set again.
    ServerApi &api = ServerApi::instance();

    // Plain concatenation. The base URL ends in a slash, so paths are given without a leading one,
    // except where a doubled slash is what the test is about.
    QString url(const QString &path) const { return m_server->baseUrl() + path; }

private slots:
    void initTestCase()
    {
        m_server = new DemoServer;
        QVERIFY(m_server->isRunning());
        // Has to come before the first request: the demo server's certificate is vouched for by
        // its own authority, and without it requests would end the way untrustedCertificateFails()
        // expects.
        api.setExtraAuthorities(DemoServer::caPem());
    }
    void cleanupTestCase() { delete m_server; }
    void init()
    {
        // Runs before each test and each data row. A fault set without "times" could otherwise
        // still answer a later test on the same path, and the short limits some tests set (150 to
        // 500 ms) would make others time out.
        QVERIFY(m_server->clearFaults());
        api.setTimeLimit(ServerApi::kDefaultTimeLimitMs);
    }

    void addressAndHeadersOnTheWire()
    {
        TestPlatform p;
        Link::instance().setToken(m_server->login());
        // Checked here so that a failed login is reported as such, not as a puzzling status
        // further down.
        QVERIFY(!Link::instance().token().isEmpty());

        Outcome o;
        // The leading slash is intended: joined to the base URL it gives the doubled slash looked
        // for in the server's log.
        api.get(url("/api/user/profile"), nullptr, o.handler(), o.options());
        QTRY_VERIFY(o.finished());
        QCOMPARE(o.handled, 1);
        QCOMPARE(o.reply.status, 200);
        QCOMPARE(o.reply.object()["data"].toObject()["nama"].toString(), QStringLiteral("Budi Santoso"));

        const QJsonObject seen = lastRequest(*m_server);
        // The doubled slash after the host reaches the server unchanged.
        QCOMPARE(seen["target"].toString(), QStringLiteral("//api/user/profile"));
        const QJsonObject headers = seen["headers"].toObject();
        QCOMPARE(headers["accept"].toString(), QStringLiteral("application/json"));
        // The server's log shows a placeholder for the token, so this proves that a Bearer header
        // arrived, not which token it carried.
        QCOMPARE(headers["authorization"].toString(), QStringLiteral("Bearer [token]"));
        QCOMPARE(headers["connection"].toString(), QStringLiteral("close"));
        QVERIFY(Dialogs::instance().open().isEmpty());
    }

    void formBodyOnTheWire()
    {
        TestPlatform p;
        // The values hold the characters that break a form body when left unescaped. The & in the
        // name would start a new field, and the + in the e-mail address would come back as a
        // space. The non-ASCII address tests the UTF-8 encoding, and the empty last value has to
        // arrive as a field of its own.
        const FormFields fields{{"name", "Dewi Lestari & Putri"},
                                {"email", "dewi+1@contoh.id"},
                                {"password", "p@ss w0rd=1"},
                                {"hp", "0812 3456"},
                                {"alamat", QStringLiteral("Jl. Kenari 5, Yogyakarta \u00e9\u20ac")},
                                {"khusus", ""}};
        Outcome o;
        ApiOptions options = o.options();
        // With this off no authorization header may be sent, whatever token Link holds; the check
        // on the headers below relies on it.
        options.authorized = false;
        api.post(url("api/auth/register"), fields, nullptr, o.handler(), options);
        QTRY_VERIFY(o.finished());
        QCOMPARE(o.handled, 1);

        const QJsonObject seen = lastRequest(*m_server);
        QCOMPARE(seen["method"].toString(), QStringLiteral("POST"));
        const QJsonObject headers = seen["headers"].toObject();
        QCOMPARE(headers["content-type"].toString(),
                 QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        QVERIFY(!headers.contains("authorization"));
        const QJsonArray form = seen["form"].toArray();
        // Compared before the loop, which indexes both lists with the same i. It also makes order
        // and number part of the contract: six fields in, the same six out.
        QCOMPARE(form.size(), fields.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QCOMPARE(form.at(i)[0].toString(), fields.at(i).first);
            if (fields.at(i).first != u"password") // the stand-in masks passwords in its log
                QCOMPARE(form.at(i)[1].toString(), fields.at(i).second);
        }
    }

    void emptyTokenIsSentAndItsRefusalSignsOut()
    {
        TestPlatform p;
        Link::instance().setToken("");
        Link::instance().setIsLogin(true);
        // contains() compares whole list elements, so the header must be exactly this, trailing
        // space included: an empty token still yields a header.
        QVERIFY(ServerApi::commonHeaders(true, false).contains(QByteArray("authorization: Bearer ")));

        // Starting from Home makes the later change to Login a real one, not a screen left over
        // from before.
        Navigator::instance().replace(Layar::Home);
        // Created before the request, because the overlay may change as soon as get() is called
        // and a later spy would miss the first signal.
        QSignalSpy overlay(&BusyOverlay::instance(), &BusyOverlay::shownChanged);
        Outcome o;
        api.get(url("api/user/profile"), nullptr, o.handler(), o.options());
        // Neither callback runs on this path, so finished() would stay false; the change of screen
        // is the event to wait for.
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
        QCOMPARE(Link::instance().isLogin(), false);
        // Waited for before the signals are counted, since the overlay may be hidden a moment
        // after the screen changes.
        QTRY_COMPARE(BusyOverlay::instance().shown(), false);
        QCOMPARE(overlay.count(), 2); // shown, then hidden
        QCOMPARE(o.handled, 0);       // the session ended; the answer is not read
        QCOMPARE(o.failures, 0);
        QVERIFY(Dialogs::instance().open().isEmpty());
        // HTTP parsers drop the trailing space of a header value.
        QCOMPARE(lastRequest(*m_server)["headers"].toObject()["authorization"].toString(), QStringLiteral("Bearer"));
    }

    // A token that would break the header block is never put in a header;
    // the server, seeing none, refuses the request and the session ends.
    void tokenWithControlCharactersIsNotSent_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("line feed alone") << "\n";
        // Written out raw, the part after the line break would reach the server as a header of its
        // own.
        QTest::newRow("header added") << "abc\r\nx-injected: 1";
        QTest::newRow("bare line feed") << "abc\nx-injected: 1";
        QTest::newRow("tab") << "abc\tdef";
        // Joined from pieces because a C string literal converted to QString would end at the NUL,
        // leaving a harmless "abc".
        QTest::newRow("nul") << QString("abc") + QChar(0) + "def";
        QTest::newRow("delete") << "abc\x7f";
    }

    void tokenWithControlCharactersIsNotSent()
    {
        QFETCH(QString, token);
        TestPlatform p;
        Link::instance().setToken(token);
        Link::instance().setIsLogin(true);
        Navigator::instance().replace(Layar::Home);
        // The rule is checked twice: here on the list as built, and below on what the server
        // received, so a change to either the building or the sending is noticed.
        const QList<QByteArray> headers = ServerApi::commonHeaders(true, true);
        for (const QByteArray &h : headers) {
            QVERIFY2(!h.startsWith("authorization"), h.constData());
            // The cast matters where char is signed: a byte such as 0xe9 would be negative there
            // and wrongly fail the comparison with 0x20.
            for (const char c : h)
                QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, h.constData());
        }

        Outcome o;
        api.get(url("api/user/profile"), nullptr, o.handler(), o.options());
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
        const QJsonObject seen = lastRequest(*m_server)["headers"].toObject();
        QVERIFY(!seen.contains("authorization"));
        QVERIFY(!seen.contains("x-injected"));
        // Shows that leaving out the bad header did not cost the rest of the block.
        QCOMPARE(seen["accept"].toString(), QStringLiteral("application/json"));
    }

    void unauthorisedAnswerSignsOut()
    {
        TestPlatform p;
        Link::instance().setToken(m_server->login());
        Link::instance().setIsLogin(true);
        // The token is a fresh one from login(), so the refusal comes from the fault alone: the
        // status is what ends the session, not anything known about the token.
        QVERIFY(m_server->setFault("api/kontak", "status", {{"status", "401"}}));
        Outcome o;
        api.get(url("api/kontak"), nullptr, o.handler(), o.options());
        QTRY_COMPARE(Link::instance().token(), QString());
        // Compared without a wait, so signing out has to clear the token and change the screen in
        // the same turn of the event loop.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
        QCOMPARE(o.handled, 0);
    }

    // A 401 ends the session its request was sent in, once: the answers of a
    // session already ended sign nobody out again (and build no second
    // sign-in screen); where a screen asks for it, a 401 while nobody is
    // signed in changes nothing.
    void unauthorisedEndsItsOwnSession_data()
    {
        QTest::addColumn<int>("requests");       // sent together
        QTest::addColumn<bool>("signedIn");      // when they are sent
        QTest::addColumn<bool>("signInBetween"); // a new sign-in before the answers come
        QTest::addColumn<bool>("whenSignedOut"); // ApiOptions::signOutWhenSignedOut
        QTest::addColumn<int>("signOuts");
        QTest::newRow("one") << 1 << true << false << true << 1;
        QTest::newRow("eight together") << 8 << true << false << true << 1;
        // Both requests carry the old token, while the new one is set before their 401s arrive.
        // Those answers belong to a session that is gone, so the new one has to survive: no
        // sign-out and no change of screen.
        QTest::newRow("a new session since") << 2 << true << true << true << 0;
        QTest::newRow("signed out, an old screen asks") << 1 << false << false << true << 1;
        // Differs from the row above in the option alone, which turns the one sign-out into none.
        // The last row shows that the option has no effect while somebody is signed in.
        QTest::newRow("signed out, the screen asks nothing then") << 1 << false << false << false << 0;
        QTest::newRow("signed in, the screen asks nothing then") << 2 << true << false << false << 1;
    }
    void unauthorisedEndsItsOwnSession()
    {
        QFETCH(int, requests);
        QFETCH(bool, signedIn);
        QFETCH(bool, signInBetween);
        QFETCH(bool, whenSignedOut);
        QFETCH(int, signOuts);
        TestPlatform p;
        Link::instance().setToken(signedIn ? m_server->login() : QString());
        Link::instance().setIsLogin(signedIn);
        Navigator::instance().replace(Layar::Home);
        // Holding the answers for 300 ms leaves time to send all the requests and to put the new
        // sign-in in place before the first 401.
        QVERIFY(m_server->setFault("api/kontak", "status", {{"ms", "300"}, {"status", "401"}}));
        // The two spies catch different slips: the first a session ended twice, the second a
        // sign-in screen built twice. For eight 401s together each must read 1.
        QSignalSpy ended(&Session::instance(), &Session::signedOut);
        QSignalSpy screens(&Navigator::instance(), &Navigator::replaceRequested);
        Outcome o;
        for (int i = 0; i < requests; ++i) {
            ApiOptions options = o.options(true);
            options.signOutWhenSignedOut = whenSignedOut;
            api.get(url("api/kontak"), nullptr, o.handler(), std::move(options));
        }
        // The requests carry the token they were sent with (their headers
        // are made at once); a new sign-in before any answer comes.
        if (signInBetween) {
            Link::instance().setToken(QStringLiteral("sesi-baru"));
            Link::instance().setIsLogin(true);
        }
        // An expected count of zero proves nothing until the last answer has come, so the counts
        // are read after everything has settled.
        QVERIFY(waitSettled());
        QCOMPARE(ended.count(), signOuts);
        QCOMPARE(screens.count(), signOuts);
        // A 401 is not reported as a failure, whether it signs out or is ignored.
        QCOMPARE(o.failures, 0);
        if (signInBetween)
            QCOMPARE(Link::instance().token(), QStringLiteral("sesi-baru"));
        QCOMPARE(Navigator::instance().currentName(), signOuts ? QStringLiteral("Login") : QStringLiteral("Home"));
    }

    void otherStatusesAreReadAsAnswers()
    {
        TestPlatform p;
        // A JSON body under status 500 is still an answer: it is decoded and given to the handler
        // together with the status, and what to make of the status is left to the caller. No
        // failure dialog opens.
        QVERIFY(m_server->setFault("api/kontak", "status",
                                   {{"status", "500"}, {"body", R"({"result":"error","title":"Server sibuk"})"}}));
        Outcome o;
        api.get(url("api/kontak"), nullptr, o.handler(), o.options());
        QTRY_VERIFY(o.finished());
        QCOMPARE(o.handled, 1);
        QCOMPARE(o.reply.status, 500);
        QCOMPARE(o.reply.object()["title"].toString(), QStringLiteral("Server sibuk"));
        QVERIFY(Dialogs::instance().open().isEmpty());
    }

    void charset_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("title"); // null: the request fails
        const QString body = QStringLiteral("Caf\u00e9");
        QTest::newRow("utf-8 named") << "body" << "application/json; charset=utf-8" << body;
        QTest::newRow("quoted upper-case name") << "body" << "application/json; charset=\"UTF-8\"" << body;
        // The é goes out as the two UTF-8 bytes C3 A9. With no charset named, each byte is read as
        // one Latin-1 character, giving "CafÃ©". An unknown charset falls back in the same way.
        QTest::newRow("no charset") << "body" << "application/json" << QStringLiteral("Caf\u00c3\u00a9");
        QTest::newRow("unknown charset") << "body" << "application/json; charset=x-klingon"
                                         << QStringLiteral("Caf\u00c3\u00a9");
        // Null, not merely empty: charset() picks its failure branch with isNull(), so an empty
        // string here would be compared as a title.
        QTest::newRow("invalid utf-8") << "badcharset" << "" << QString();
    }

    void charset()
    {
        QFETCH(QString, mode);
        QFETCH(QString, contentType);
        QFETCH(QString, title);
        TestPlatform p;
        QVERIFY(m_server->setFault("api/kontak", mode,
                                   {{"body", QStringLiteral("{\"result\":\"success\",\"title\":\"Caf\u00e9\"}")},
                                    {"content_type", contentType}}));
        Outcome o;
        api.get(url("api/kontak"), nullptr, o.handler(), o.options());
        QTRY_VERIFY(o.finished());
        if (title.isNull()) {
            QCOMPARE(o.handled, 0);
            // Undecodable bytes count as no answer at all: the handler is not called and the user
            // sees the same dialog as for a lost connection.
            QTRY_COMPARE(Dialogs::instance().topTitle(), kNoConnection);
        } else {
            QCOMPARE(o.reply.object()["title"].toString(), title);
        }
    }

    void decodeBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("text");
        QTest::newRow("latin-1 named") << QByteArray("Caf\xe9") << QByteArray("text/plain; charset=iso-8859-1")
                                       << QStringLiteral("Caf\u00e9");
        QTest::newRow("no content type") << QByteArray("\xc3\xa9") << QByteArray() << QStringLiteral("\u00c3\u00a9");
        // The charset is found behind another parameter and under a differently cased name, so the
        // bytes C3 A9 become one é and not two characters.
        QTest::newRow("charset among others") << QByteArray("\xc3\xa9")
                                              << QByteArray("application/json; q=1; Charset=UTF-8")
                                              << QStringLiteral("\u00e9");
        // The lead byte C3 lacks its continuation byte. The whole body is refused; the readable
        // "ok" before it is not passed on.
        QTest::newRow("truncated utf-8") << QByteArray("ok\xc3") << QByteArray("application/json; charset=utf-8")
                                         << QString();
    }

    void decodeBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, text);
        // Needs no server: the function takes bytes and a content type. A null expected text
        // stands for an empty optional, and the value is compared just when there is one.
        const auto decoded = ServerApi::decodeBody(body, contentType);
        QCOMPARE(decoded.has_value(), !text.isNull());
        if (decoded)
            QCOMPARE(*decoded, text);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("handlerAccepts");
        QTest::newRow("malformed JSON") << "malformed" << "" << true;
        QTest::newRow("HTML instead of JSON") << "body" << "<html>Bad gateway</html>" << true;
        QTest::newRow("stalls mid-body") << "stall" << "" << true;
        QTest::newRow("connection closed") << "close" << "" << true;
        // No fault in the answer itself: the failure arises from the handler returning false.
        QTest::newRow("handler cannot use it") << "none" << "" << false;
    }

    void failures()
    {
        QFETCH(QString, mode);
        QFETCH(QString, body);
        QFETCH(bool, handlerAccepts);
        TestPlatform p;
        QVERIFY(m_server->setFault("api/kontak", mode, {{"body", body}, {"ms", "300"}}));
        Outcome o;
        api.get(url("api/kontak"), nullptr, o.handler(handlerAccepts), o.options());
        QTRY_COMPARE(o.failures, 1);
        // In the first four rows the request fails before the handler is reached, so it is called
        // 0 times. In the last it runs once, refuses, and that refusal gives the one failure.
        QCOMPARE(o.handled, handlerAccepts ? 0 : 1);
        QCOMPARE(Dialogs::instance().topTitle(), kNoConnection);
        QTRY_COMPARE(BusyOverlay::instance().shown(), false);
    }

    void untrustedCertificateFails()
    {
        TestPlatform p;
        // Runs with a different identity, one that the authorities installed in initTestCase() do
        // not vouch for, so the TLS handshake has to fail.
        DemoServer impostor(QStringLiteral("other"));
        QVERIFY(impostor.isRunning());
        Outcome o;
        api.get(impostor.baseUrl() + "api/kontak", nullptr, o.handler(), o.options());
        QTRY_COMPARE(o.failures, 1);
        QCOMPARE(o.handled, 0);
        QCOMPARE(Dialogs::instance().topTitle(), kNoConnection);
        // The certificate is checked before any HTTP is written, so neither the path nor the
        // authorization header reaches the wrong server.
        QVERIFY(impostor.requests().isEmpty()); // nothing was sent to it
    }

    void lateAnswerIsStillHandled()
    {
        TestPlatform p;
        api.setTimeLimit(500);
        // With a limit of 500 ms and an answer after 2500 ms, the failure is reported at about 0.5
        // s and the handler runs at about 2.5 s. Running out of time ends the wait, not the
        // request.
        QVERIFY(m_server->setFault("api/kontak", "delay", {{"ms", "2500"}}));
        Outcome o;
        api.get(url("api/kontak"), nullptr, o.handler(), o.options());

        QTRY_COMPARE(o.failures, 1);
        QCOMPARE(o.handled, 0);
        QCOMPARE(Dialogs::instance().topTitle(), kNoConnection);
        QTRY_COMPARE(BusyOverlay::instance().shown(), false);

        // Longer than the usual five seconds of QTRY_COMPARE, to leave room for the delay on a
        // slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(o.handled, 1, 8000);
        QCOMPARE(o.reply.object()["result"].toString(), QStringLiteral("success"));
        QCOMPARE(o.failures, 1);
        // Still the one dialog from the time-out: the late answer neither adds a failure nor opens
        // another.
        QCOMPARE(Dialogs::instance().open().size(), 1);
    }

    // The time limit frees the screen the moment the failure is reported,
    // long before the server answers; the late, unusable answer is no second
    // failure.
    void timeOutFreesTheScreenAtOnce()
    {
        TestPlatform p;
        api.setTimeLimit(300);
        // Status 200 with a body that is not JSON, sent after 2500 ms against a limit of 300 ms.
        // Once it arrives it would be a failure in its own right, which is what must not be
        // counted again.
        QVERIFY(m_server->setFault("api/kontak", "status", {{"status", "200"}, {"body", "<html>sibuk</html>"}, {"ms", "2500"}}));
        Outcome o;
        ApiOptions options = o.options();
        options.failureDialog = false; // nothing else hides the overlay
        api.get(url("api/kontak"), nullptr, o.handler(), options);
        QTRY_VERIFY(BusyOverlay::instance().shown());
        // The wait gives up at 2000 ms, before the answer is due at 2500 ms, so passing shows that
        // the limit raised the failure and not the answer.
        QTRY_COMPARE_WITH_TIMEOUT(o.failures, 1, 2000); // well before the answer
        // Read without a wait: the overlay has to be hidden by the time the failure is seen. A
        // retrying check here would hide a delay.
        QCOMPARE(BusyOverlay::instance().shown(), false);
        // Lets the late HTML arrive before the counts are read a second time; without this the
        // check for a second failure would pass too early.
        QVERIFY(waitSettled());
        QCOMPARE(o.failures, 1);
        QCOMPARE(o.handled, 0);
        QVERIFY(Dialogs::instance().open().isEmpty());
    }

    // A transfer given up on (an oversize picture, a timed-out book, audio
    // fetched again) ends its connection, not only its caller's interest.
    void abandonedTransferStops()
    {
        TestPlatform p;
        Link::instance().setToken(m_server->login());
        // About 340 KB at 4 KiB every 200 ms: some 17 seconds in all.
        QVERIFY(m_server->setFault("api/download/bank_soal/*", "slow", {{"ms", "200"}}));
        // A transport of its own, so that pending() counts this request alone. It does not share
        // the authorities given to ServerApi and has to be told of them again.
        HttpsTransport transport;
        transport.setExtraAuthorities(DemoServer::caPem());
        HttpRequest request;
        request.url = url("api/download/bank_soal/3").toUtf8();
        request.headers = ServerApi::commonHeaders(true, false, "application/pdf");
        // Shared through a pointer, so a store made here can be seen by a transfer already under
        // way. It is atomic because the reader may be on another thread.
        request.cancelled = std::make_shared<std::atomic<bool>>(false);
        qint64 received = 0;
        // Assigned, not added: the number is taken as the running total of the body so far.
        request.received = [&received](qint64 bytes) { received = bytes; };
        QObject context;
        std::optional<HttpResult> result;
        transport.send(request, &context, [&result](const HttpResult &r) { result = r; });
        // Cancelling before the first bytes would test a request not yet begun, not one broken off
        // halfway.
        QTRY_VERIFY(received > 0); // the body is coming
        QElapsedTimer clock;
        clock.start();
        request.cancelled->store(true);
        QTRY_COMPARE_WITH_TIMEOUT(transport.pending(), 0, 3000);
        QVERIFY(clock.elapsed() < 3000);
        QTRY_VERIFY(result.has_value());
        QVERIFY(!result->error.isEmpty()); // ended, not completed
        // At 4 KiB every 200 ms, three seconds bring some 15 pieces, about 60 KiB. A total below
        // 200 KiB therefore leaves ample room and still rules out that the whole 340 KB came
        // through.
        QVERIFY(received < 200 * 1024);
    }

    // No answer fills memory: each kind has its cap, declared or not; a file
    // that stops coming (cap or time limit) says so apart from other failures.
    void answerLimits_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("file");
        // Zero in this column and in the next means that the caller sets no limit of its own.
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("timeLimitMs");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<bool>("cutOff");
        // A document past its cap is an ordinary failure, with no cut-off reported; for files the
        // cut-off is reported as well.
        QTest::newRow("document over its cap") << "api/gallery" << "" << false << qint64(64) << 0 << false << false;
        QTest::newRow("document within its cap") << "api/gallery" << "" << false << qint64(0) << 0 << true << false;
        // No cap set by the caller: 8 MiB.
        QTest::newRow("9 MB document, no cap set") << "api/gallery" << "big:9000000" << false << qint64(0) << 0 << false
                                                  << false;
        // 8 MiB is 8,388,608 bytes: 9,000,000 lies above it and fails, 7,000,000 lies below and is
        // handled.
        QTest::newRow("7 MB document, no cap set") << "api/gallery" << "big:7000000" << false << qint64(0) << 0 << true
                                                  << false;
        QTest::newRow("undeclared document over its cap") << "api/gallery" << "nolength" << false << qint64(64) << 0
                                                          << false << false;
        // The book is about 340 KB, so a cap of 100,000 bytes is passed whether the length is
        // declared or has to be counted as the body comes in.
        QTest::newRow("book declared over its cap") << "api/download/bank_soal/3" << "" << true << qint64(100000) << 0
                                                    << false << true;
        QTest::newRow("undeclared book over its cap") << "api/download/bank_soal/3" << "nolength" << true
                                                      << qint64(100000) << 0 << false << true;
        // At 100 ms for each 4 KiB the book would need over eight seconds, so the 800 ms limit
        // falls in the middle of the body: that counts as a cut-off.
        QTest::newRow("book too slow for its time") << "api/download/bank_soal/3" << "slow" << true << qint64(0) << 800
                                                    << false << true;
        // Nothing has arrived when the 400 ms are over, as the server waits 1500 ms. This is a
        // plain failure: a cut-off needs a file that had begun to come.
        QTest::newRow("book not begun in its time") << "api/download/bank_soal/3" << "delay" << true << qint64(0)
                                                    << 400 << false << false;
        QTest::newRow("book within its cap") << "api/download/bank_soal/3" << "" << true << qint64(0) << 0 << true
                                             << false;
    }

    void answerLimits()
    {
        QFETCH(QString, route);
        QFETCH(QString, fault);
        QFETCH(bool, file);
        QFETCH(qint64, maxBytes);
        QFETCH(int, timeLimitMs);
        QFETCH(bool, handled);
        QFETCH(bool, cutOff);
        TestPlatform p;
        Link::instance().setToken(m_server->login());
        // "big:9000000" splits into the mode "big" and the size "9000000". For a fault without a
        // colon, value(1) gives an empty string where at(1) would be out of range.
        const QStringList kind = fault.split(u':'); // "big:BYTES"
        if (!fault.isEmpty())
            QVERIFY(m_server->setFault(route.endsWith("/3") ? "api/download/bank_soal/*" : route, kind.first(),
                                       {{"ms", fault == "delay" ? "1500" : "100"}, {"times", "1"}, {"bytes", kind.value(1)}}));
        Outcome o;
        ApiOptions options = o.options(true);
        // Setting the media type is what makes this a file request, with the limits and the
        // cut-off report that belong to files.
        if (file)
            options.berkas = "application/pdf";
        options.maxBytes = maxBytes;
        options.timeLimitMs = timeLimitMs;
        int cuts = 0;
        options.onCutOff = [&cuts] { ++cuts; };
        api.get(url(route), nullptr, o.handler(), options);
        QTRY_VERIFY(o.finished());
        QCOMPARE(o.handled, handled ? 1 : 0);
        // One or the other, once: an answer is either handled or reported as a failure, and the
        // cut-off callback comes in addition to the failure, not in its place.
        QCOMPARE(o.failures, handled ? 0 : 1);
        QCOMPARE(cuts, cutOff ? 1 : 0);
        // The callbacks refer to o and cuts on this stack frame, so the test may not return while
        // an answer is still outstanding, as after the 400 ms row.
        QVERIFY(waitSettled());
    }

    // A server that trickles is cut at the request's own limit.
    void requestEndsAtItsLimit()
    {
        TestPlatform p;
        // One pause of the slow answer lasts 4 s, longer than the whole second allowed to the
        // request.
        QVERIFY(m_server->setFault("api/kontak", "slow", {{"ms", "4000"}, {"times", "1"}}));
        HttpsTransport transport;
        transport.setExtraAuthorities(DemoServer::caPem());
        HttpRequest request;
        request.url = url("api/kontak").toUtf8();
        request.headers = ServerApi::commonHeaders(false, false);
        // In seconds, unlike ApiOptions::timeLimitMs.
        request.maxTimeS = 1;
        QObject context;
        std::optional<HttpResult> result;
        QElapsedTimer clock;
        clock.start();
        transport.send(request, &context, [&result](const HttpResult &r) { result = r; });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 6000);
        // Less than the 4 s pause, so the end must come from the limit and not from the next piece
        // of the body. The longer wait above lets a late end be reported here with its cause.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(!result->error.isEmpty());
    }

    // A file request: its own media type on the wire, the body handed over
    // undecoded with its progress, and a wait that, once over, is over.
    void fileRequests()
    {
        TestPlatform p;
        Link::instance().setToken(m_server->login());
        const QString address = url("api/download/bank_soal/3");
        QList<QPair<qint64, qint64>> progress;
        Outcome o;
        ApiOptions options = o.options(true);
        options.berkas = "application/pdf";
        // Called with the bytes so far and the full length. The last call must have both equal to
        // the size of the body, so a progress bar reaches its end.
        options.kemajuan = [&progress](qint64 bytes, qint64 length) { progress << qMakePair(bytes, length); };
        api.get(address, nullptr, o.handler(), options);
        QTRY_VERIFY(o.finished());
        QCOMPARE(o.handled, 1);
        QCOMPARE(o.reply.status, 200);
        QVERIFY(o.reply.body.startsWith("%PDF-"));
        // A file is not decoded: text and json stay empty and the bytes are found in body alone.
        // Handlers for files must not read the other two.
        QVERIFY(o.reply.text.isEmpty() && o.reply.json.isNull());
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), qMakePair(qint64(o.reply.body.size()), qint64(o.reply.body.size())));
        const QJsonObject headers = lastRequest(*m_server)["headers"].toObject();
        QCOMPARE(headers["accept"].toString(), QStringLiteral("application/pdf"));
        QCOMPARE(headers["content-type"].toString(), QStringLiteral("application/pdf"));

        // Past its own limit the file never arrives, though a plain request's answer would.
        QVERIFY(m_server->setFault("api/download/bank_soal/*", "delay", {{"ms", "1500"}, {"times", "1"}}));
        // An Outcome of its own, so the counts of the first download do not mix with those of the
        // second.
        Outcome late;
        ApiOptions limited = late.options(true);
        limited.berkas = "application/pdf";
        limited.timeLimitMs = 400;
        api.get(address, nullptr, late.handler(), limited);
        QTRY_COMPARE(late.failures, 1);
        QVERIFY(waitSettled());
        // The limit ends the wait at 400 ms and the server would answer at 1500 ms. Waiting this
        // much longer gives a stray late call the time to show itself, in contrast to
        // lateAnswerIsStillHandled(), where that call is expected.
        QTest::qWait(1500);
        QCOMPARE(late.handled, 0);
    }

    // With every debug line on, no line carries the token: not the header of
    // a request, not a download whose path holds it, not a failure or a 401.
    void tokenNeverLogged()
    {
        TestPlatform p;
        QLoggingCategory::setFilterRules(QStringLiteral("zevanta.*.debug=true"));
        // Static because the message handler has to be a plain function pointer: a lambda converts
        // to one only if it captures nothing, so it could not reach a local list.
        static QStringList lines;
        lines.clear();
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            lines << m;
        });
        const QString token = m_server->login();
        Link::instance().setToken(token);
        Outcome ok, audio, failed, refused;
        api.get(url("api/user/profile"), nullptr, ok.handler(), ok.options(true));
        bool done = false;
        // Here the token is part of the path, so a log line with the address would give it away.
        // It is passed once more as the last argument. Either of the two closing callbacks sets
        // done, as the outcome of the download does not matter.
        api.unduh(url("api/ujian/media/") + token + "/999", nullptr,
                  {{}, {}, [&done](const QByteArray &) { done = true; }, [&done](bool, const QString &) { done = true; }}, 5000,
                  token);
        QVERIFY(m_server->setFault("api/kontak", "close", {{"times", "1"}}));
        api.get(url("api/kontak"), nullptr, failed.handler(), failed.options(true));
        QVERIFY(m_server->setFault("api/kontak", "status", {{"status", "401"}, {"times", "1"}}));
        api.get(url("api/kontak"), nullptr, refused.handler(), refused.options(true));
        QVERIFY(waitSettled());
        QVERIFY(done);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Guards against an empty pass: if the debug lines were off, the loop below would find no
        // token because it had nothing to look at.
        QVERIFY(lines.size() >= 4);
        for (const QString &line : std::as_const(lines))
            QVERIFY2(!line.contains(token), qPrintable(line));
    }

    void silentLoadsShowNothing()
    {
        TestPlatform p;
        QVERIFY(m_server->setFault("api/kontak", "malformed"));
        QSignalSpy overlay(&BusyOverlay::instance(), &BusyOverlay::shownChanged);
        Outcome o;
        api.get(url("api/kontak"), nullptr, o.handler(), o.options(true));
        // Silent concerns the screen; the caller still hears of the failure.
        QTRY_COMPARE(o.failures, 1);
        // A short extra run of the event loop, so that an overlay or dialog raised just after the
        // failure is still caught.
        QTest::qWait(20);
        QCOMPARE(overlay.count(), 0);
        QVERIFY(Dialogs::instance().open().isEmpty());
    }

    void kontakOpensTheCallCentre()
    {
        TestPlatform p;
        // kontak() takes no address; it works from the base URL held by Link, which therefore has
        // to point to the demo server.
        Link::instance().setBaseUrl(m_server->baseUrl());
        Fungsi::instance().kontak();
        QTRY_COMPARE(p.urls.opened.size(), 1);
        QCOMPARE(p.urls.opened.at(0).toString(), m_server->baseUrl() + "kontak");
        QTRY_COMPARE(BusyOverlay::instance().shown(), false);

        // A refusal or a broken answer shows nothing and opens nothing.
        for (const QString &mode : {QStringLiteral("malformed"), QStringLiteral("status")}) {
            QVERIFY(m_server->setFault("api/kontak", mode, {{"status", "200"}}));
            // A new spy for each mode, so the count starts from zero. There is no Outcome to wait
            // on here; the overlay's second change, shown and then hidden, marks the end of the
            // call.
            QSignalSpy overlay(&BusyOverlay::instance(), &BusyOverlay::shownChanged);
            Fungsi::instance().kontak();
            QTRY_COMPARE(overlay.count(), 2);
            // Still the one address opened by the good answer above.
            QCOMPARE(p.urls.opened.size(), 1);
            QVERIFY(Dialogs::instance().open().isEmpty());
        }
    }

    // Every request record ends with its answer, whether it came in time,
    // late, or as a failure: none may stay behind.
    void callsDoNotOutliveTheirAnswers()
    {
        TestPlatform p;
        // The counter covers the whole program, so a request left over from an earlier test would
        // show up here and not be blamed on this one.
        QCOMPARE(ServerApi::liveCalls(), 0);
        Link::instance().setToken(m_server->login());
        api.setTimeLimit(150);
        // 400 ms against a limit of 150 ms: each of these 20 requests fails first and is handled
        // later, so its record has to last beyond the failure and go with the answer.
        QVERIFY(m_server->setFault("api/kontak", "delay", {{"ms", "400"}}));
        QSignalSpy settled(&api, &ServerApi::settled);
        Outcome quick, late;
        const int quickCount = 240, lateCount = 20;
        // Sent with bare silent options, so their failures are not counted. With this many at once
        // some may pass 150 ms, but they are still handled in the end, and that is what is
        // compared.
        for (int i = 0; i < quickCount; ++i)
            api.get(url("api/user/profile"), nullptr, quick.handler(), ApiOptions::silent());
        for (int i = 0; i < lateCount; ++i)
            api.get(url("api/kontak"), nullptr, late.handler(), late.options(true));
        // Read before the event loop runs again, so all 260 requests have to be counted as soon as
        // they are sent.
        QCOMPARE(api.inFlight(), quickCount + lateCount);
        QVERIFY(waitSettled(60000));
        QCOMPARE(quick.handled, quickCount);
        QCOMPARE(late.failures, lateCount); // the wait ended...
        QCOMPARE(late.handled, lateCount);  // ...and the answers were still handled
        QCOMPARE(ServerApi::liveCalls(), 0);
        QVERIFY(settled.count() >= 1);
    }

    void receiverGone_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("answer") << "delay" << false;
        QTest::newRow("401") << "status" << true;
    }
    // A screen that has closed never hears its answer; what the conventions
    // demand still happens.
    void receiverGone()
    {
        QFETCH(QString, mode);
        QFETCH(bool, signsOut);
        TestPlatform p;
        Link::instance().setToken("abc");
        Link::instance().setIsLogin(true);
        Navigator::instance().replace(Layar::Home);
        // The 300 ms leave time to see the overlay and close the screen before the answer arrives.
        QVERIFY(m_server->setFault("api/kontak", mode, {{"ms", "300"}, {"status", "401"}}));
        auto *screen = new QObject;
        Outcome o;
        // The screen is passed as the receiver: once it is deleted, neither the handler nor
        // onFailure may run.
        api.get(url("api/kontak"), screen, o.handler(), o.options());
        QTRY_COMPARE(BusyOverlay::instance().shown(), true);
        delete screen;
        QVERIFY(waitSettled());
        QCOMPARE(o.handled, 0);
        QCOMPARE(o.failures, 0);
        // The overlay has to go although no callback ran, so hiding it cannot depend on the
        // receiver; nor can the sign-out after a 401, checked next.
        QTRY_COMPARE(BusyOverlay::instance().shown(), false);
        QCOMPARE(Link::instance().isLogin(), !signsOut);
        QCOMPARE(Navigator::instance().currentName(), signsOut ? QStringLiteral("Login") : QStringLiteral("Home"));
    }

    // Quitting with requests on the wire ends them at once and leaves
    // nothing behind; the next request starts the network again.
    void stopWithRequestsInFlight()
    {
        TestPlatform p;
        // Stalled for 30 s, so the requests cannot end by themselves while the test runs.
        QVERIFY(m_server->setFault("api/kontak", "stall", {{"ms", "30000"}}));
        Outcome o;
        for (int i = 0; i < 3; ++i)
            api.get(url("api/kontak"), nullptr, o.handler(), o.options(true));
        QTRY_VERIFY(!m_server->requests().isEmpty());
        QSignalSpy settled(&api, &ServerApi::settled);
        api.stop();
        // Read straight after stop() with no wait, so all its work has to be done when it returns,
        // the signal included. Three requests end in one settled signal, not three.
        QCOMPARE(settled.count(), 1);
        QCOMPARE(api.inFlight(), 0);
        QCOMPARE(ServerApi::liveCalls(), 0);
        // Stopping is not a failure: neither callback runs, so no screen reacts while the program
        // is closing.
        QCOMPARE(o.handled + o.failures, 0);

        // The stall was set without "times" and would hold up the next request as well.
        QVERIFY(m_server->clearFaults());
        Outcome again;
        api.get(url("api/kontak"), nullptr, again.handler(), again.options(true));
        QTRY_COMPARE(again.handled, 1);
    }

    void unreachableServerFails()
    {
        TestPlatform p;
        Outcome o;
        // Port 1 of the local machine, where no server is expected to listen, so connecting fails
        // without any outside network.
        api.get(QStringLiteral("https://127.0.0.1:1/api/kontak"), nullptr, o.handler(), o.options());
        QTRY_COMPARE(o.failures, 1);
        QCOMPARE(Dialogs::instance().topTitle(), kNoConnection);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include that follows brings
// in the moc output, required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestServerApi)
#include "tst_serverapi.moc"
