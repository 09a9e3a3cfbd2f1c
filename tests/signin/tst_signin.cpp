// Login and registration against the stand-in back end.

#include "appview.h"
#include "demoserver.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "core/serverapi.h"
#include "signin/loginstate.h"
#include "signin/register.h"
#include "core/session.h"
#include "core/catatanjalan.h"

#include <QQuickItem>

#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {
// Reads the stored token afresh from the test's own documents folder. A file that cannot be opened
// gives "<missing>", which keeps it apart from a file that exists but is empty.
QByteArray tokenFile(const TestPlatform &p)
{
    QFile f(p.paths.documents.filePath("token.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The form field values the server saw in its last request.
QMap<QString, QString> lastForm(const DemoServer &server)
{
    // The server reports the form as an array of name and value pairs. The map sorts them by name
    // and keeps the last of any duplicates, so a test that cares about the sending order must read
    // the array itself. At least one request must have been made, as constLast() needs a non-empty
    // list.
    QMap<QString, QString> form;
    for (const QJsonValue &pair : server.requests().constLast().value("form").toArray())
        form.insert(pair[0].toString(), pair[1].toString());
    return form;
}
} // namespace

// Runs sign-in and registration against one server that lives for the whole class, so its request
// list grows from test to test and counts must be compared with an earlier reading. Tests without
// a screen create a TestPlatform, call prepare(), fill the form texts in Fungsi and start the
// request directly. Tests with a screen give the server's address to an AppView and type into the
// fields.
class TestSignin : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;

    // The sign-in screen, its fields filled by typing as the seeded candidate would.
    static void isiLogin(AppView &view)
    {
        // Needs a loaded view. A failed check returns only from this helper, not from the test
        // that called it, so callers must look at QTest::currentTestFailed() before going on. The
        // form is filled but not submitted.
        Navigator::instance().replace(Layar::Login);
        QTRY_COMPARE(view.currentName(), QStringLiteral("Login"));
        QQuickItem *email = view.find("email"), *password = view.find("password");
        QVERIFY(email && password);
        view.click(email);
        view.press(Qt::Key_A, Qt::ControlModifier); // the email of an earlier sign-in stays in the field
        view.type("budi.santoso@contoh.id");
        view.click(password);
        view.type("rahasia123");
    }

    // Call this after the TestPlatform has been made; the unused parameter makes that order hard
    // to forget. Clearing the faults keeps an answer set by one row from leaking into the next.
    void prepare(TestPlatform &)
    {
        m_server->connectApp();
        QVERIFY(m_server->clearFaults());
    }

private slots:
    void initTestCase()
    {
        m_server = new DemoServer;
        // A failure here makes Qt Test skip the test functions, so none of them runs without a
        // server.
        QVERIFY(m_server->isRunning());
    }
    void cleanupTestCase() { delete m_server; }

    void loginAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("title");   // of the dialog shown; "" for none
        QTest::addColumn<QString>("content");
        QTest::newRow("401 with title") << 401 << R"({"title":"Email atau password salah"})" << "Gagal Login"
                                        << "Email atau password salah";
        // Without a title from the server the dialog falls back to a fixed text.
        QTest::newRow("401 without title") << 401 << "{}" << "Gagal Login" << "Login bermasalah";
        QTest::newRow("500 with title") << 500 << R"({"title":"Server sibuk"})" << "Gagal Login" << "Server sibuk";
        // 400 counts as success, but carries no token: a failure.
        QTest::newRow("400 without token") << 400 << R"({"title":"x"})" << "Tidak ada koneksi"
                                           << "Periksa koneksi pada perangkat anda";
        // A success status is not enough either: without the expected content the answer is
        // treated like a lost connection.
        QTest::newRow("200 without meta") << 200 << R"({"result":"success"})" << "Tidak ada koneksi"
                                          << "Periksa koneksi pada perangkat anda";
    }
    void loginAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, title);
        QFETCH(QString, content);
        TestPlatform p;
        prepare(p);
        // Makes the server answer the login address with this row's status and body, whatever is
        // in the form.
        QVERIFY(m_server->setFault("api/auth/login", "status", {{"status", QString::number(status)}, {"body", body}}));
        Fungsi::instance().setControllerLoginEmail("budi.santoso@contoh.id");
        Fungsi::instance().setControllerLoginPassword("salah");
        // Puts the navigator on Login first, so the last check can tell that a failed sign-in
        // moved nowhere.
        Navigator::instance().replace(Layar::Login);
        LoginState login;
        login.createLoginPost();
        // The answer arrives while this waits, because the macro keeps the event loop running;
        // login is still in scope then.
        QTRY_COMPARE(Dialogs::instance().topTitle(), title);
        QCOMPARE(Dialogs::instance().topContent(), content);
        // The button differs by kind of failure: "Kembali" when the sign-in was refused, "Ya,
        // Paham" when the answer was unusable.
        QCOMPARE(Dialogs::instance().open().constLast().toMap().value("buttons").toStringList().first(),
                 title == u"Gagal Login" ? QStringLiteral("Kembali") : QStringLiteral("Ya, Paham"));
        QCOMPARE(Link::instance().isLogin(), false);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
    }

    void loginSucceeds()
    {
        TestPlatform p;
        prepare(p);
        Fungsi::instance().setControllerLoginEmail("siti.rahma@contoh.id");
        Fungsi::instance().setControllerLoginPassword("rahasia123");
        LoginState login;
        login.createLoginPost();
        // Reaching Home marks the end of the request; the token and its file are looked at only
        // after that.
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("Home"));
        QVERIFY(Link::instance().isLogin());
        QCOMPARE(tokenFile(p), Link::instance().token().toUtf8()); // exactly the token, kept for the next start
        QCOMPARE(tokenFile(p).size(), 40);
        const QJsonObject sent = m_server->requests().constLast();
        // Signing in must not send a token, since there is none yet or only an old one.
        QVERIFY(!sent.value("headers").toObject().contains("authorization"));
        // The keys come out of the map sorted, and the exact list also proves that no other field
        // was sent.
        QCOMPARE(lastForm(*m_server).keys(), (QStringList{"email", "password"}));
    }

    // The form texts outlive the form, but not the session: the next person
    // at the computer finds the email, never the password.
    void signOutClearsPasswords()
    {
        AppView view(m_server->baseUrl());
        QVERIFY(view.load());
        isiLogin(view);
        QVERIFY(!QTest::currentTestFailed());
        QQuickItem *password = nullptr;
        // Shows that typing reached the shared form texts; otherwise the empty field below would
        // prove nothing.
        QCOMPARE(Fungsi::instance().controllerLoginPassword(), QStringLiteral("rahasia123"));
        // The registration texts are set by hand, as this test never opens that form. The name is
        // there to show that only the passwords are cleared.
        Fungsi::instance().setCpassword("rahasia123");
        Fungsi::instance().setCconf("rahasia123");
        Fungsi::instance().setCname("Budi");

        Session::instance().noUser();
        QTRY_COMPARE(view.currentName(), QStringLiteral("Login"));
        // The lookup is inside the macro so that it is repeated until the field exists; a pointer
        // taken before the sign-out could belong to a screen that is gone.
        QTRY_VERIFY((password = view.find("password")));
        QCOMPARE(password->property("text").toString(), QString());
        QCOMPARE(view.find("email")->property("text").toString(), QStringLiteral("budi.santoso@contoh.id"));
        QCOMPARE(Fungsi::instance().cpassword(), QString());
        QCOMPARE(Fungsi::instance().cconf(), QString());
        QCOMPARE(Fungsi::instance().cname(), QStringLiteral("Budi"));
    }

    // A sign-in through the screen with every debug line switched on: the
    // run log has the step, and neither the password nor the token.
    void runLogKeepsNoSecret()
    {
        QTemporaryDir folder;
        QVERIFY(CatatanJalan::mulai(folder.path()));
        // Restores the log and the filter rules even when a check returns early. Both outlast this
        // test otherwise, and the rules apply to the whole process. On the full path selesai()
        // runs twice, here and before the log is read, so it has to accept a second call.
        auto selesai = qScopeGuard([] {
            CatatanJalan::selesai();
            QLoggingCategory::setFilterRules(QString());
        });
        QLoggingCategory::setFilterRules(QStringLiteral("zevanta.*.debug=true"));
        AppView view(m_server->baseUrl());
        QVERIFY(view.load());
        isiLogin(view);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(view.click("masuk"));
        QTRY_COMPARE(view.currentName(), QStringLiteral("Home"));
        QVERIFY(waitSettled());
        const QString token = Link::instance().token();
        // The search for the token below needs a real one: an empty text is contained in
        // everything, and a very short one could turn up by chance.
        QVERIFY(token.size() > 8);
        // The path is asked for while the log is still running, then the log is ended before its
        // file is read.
        const QString path = CatatanJalan::berkas();
        CatatanJalan::selesai();
        QFile log(path);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        // The first two checks prove that the log was written with debug lines on. Without them an
        // empty file would pass the checks for secrets.
        QVERIFY(text.contains("signed in"));
        QVERIFY(text.contains("zevanta.api")); // debug lines were on
        QVERIFY(!text.contains("rahasia123"));
        QVERIFY(!text.contains(token.toUtf8()));
    }

    void emptyFieldSendsNothing()
    {
        TestPlatform p;
        prepare(p);
        // The server keeps requests from earlier tests, so only the difference counts.
        const auto before = m_server->requests().size();
        Fungsi::instance().setControllerLoginEmail("budi.santoso@contoh.id");
        Fungsi::instance().setControllerLoginPassword("");
        // A temporary is enough here: the refusal happens during the call, and the dialog is
        // checked right after it without waiting.
        LoginState().createLoginPost();
        QCOMPARE(Dialogs::instance().topTitle(), QStringLiteral("Gagal Login"));
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Isi semua kolom dengan benar"));
        // Gives a request sent by mistake time to arrive before the count is compared.
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), before);
    }

    void registration_data()
    {
        QTest::addColumn<QString>("answer"); // "" : the stand-in's own answer
        // An empty text here means that the dialog is not checked, not that none may appear.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("tokenStored");
        // The screen is the one reached before any dialog button is pressed, which is why even a
        // success without a token still shows Register.
        QTest::newRow("only email wrong") << R"({"result":"salah","title":{"email":"Email sudah terdaftar"}})"
                                          << "Periksa kembali input yang kamu masukkan" << "Register" << false;
        QTest::newRow("success with token") << "" << "" << "Home" << true;
        QTest::newRow("success without token") << R"({"result":"success","title":"ok"})"
                                               << "pendaftaran telah berhasil, silahkan login" << "Register" << false;
        QTest::newRow("error") << R"({"result":"error","title":"Pendaftaran ditutup"})" << "Pendaftaran ditutup"
                               << "Register" << false;
        QTest::newRow("other") << R"({"result":"aneh"})" << "Tidak Terjadi apa apa" << "Register" << false;
    }
    void registration()
    {
        QFETCH(QString, answer);
        QFETCH(QString, dialog);
        QFETCH(QString, screen);
        QFETCH(bool, tokenStored);
        TestPlatform p;
        prepare(p);
        if (!answer.isEmpty())
            QVERIFY(m_server->setFault("api/auth/register", "body", {{"body", answer}}));
        Fungsi &f = Fungsi::instance();
        f.setCname("Dewi Lestari");
        f.setCemail(QStringLiteral("dewi.%1@contoh.id").arg(QTest::currentDataTag()).replace(' ', '-'));
        f.setChp("081298765432");
        f.setCpassword("rahasia123");
        f.setCconf("rahasia123");
        Navigator::instance().replace(Layar::Register);
        RegisterModule &reg = RegisterModule::instance();
        reg.registrasi();
        // Rows that stay on Register pass this at once, as that is already the current screen. For
        // them the wait for the dialog is what waits for the answer.
        QTRY_COMPARE(Navigator::instance().currentName(), screen);
        if (!dialog.isEmpty())
            QTRY_COMPARE(Dialogs::instance().topContent(), dialog);
        // A missing file and an empty one both count as no token stored.
        QCOMPARE(tokenFile(p).isEmpty() || tokenFile(p) == "<missing>", !tokenStored);
        if (tokenStored)
            QCOMPARE(tokenFile(p), Link::instance().token().toUtf8());

        // The tag is wrapped in a QByteArray so that the texts are compared; two plain char
        // pointers would compare addresses.
        if (QByteArray(QTest::currentDataTag()) == "only email wrong") {
            QCOMPARE(reg.erremail(), QStringLiteral("Email sudah terdaftar"));
            QCOMPARE(reg.errname(), QString()); // the name hint is gone too
            QCOMPARE(reg.errhp(), QString());
        }
        if (QByteArray(QTest::currentDataTag()) == "success without token") {
            // Only the dialog's first button leads on to the login screen.
            chooseOnTopDialog(0);
            QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Login"));
        }
    }

    void registrationFormAndMismatch()
    {
        TestPlatform p;
        prepare(p);
        RegisterModule &reg = RegisterModule::instance();
        // The module is one shared instance, and a registration row may have emptied this hint
        // earlier, so the check also expects a new test to start with it restored.
        QCOMPARE(reg.errname(), RegisterModule::kNameHint);
        Fungsi &f = Fungsi::instance();
        f.setCpassword("rahasia123");
        // One character short, so neither password is empty and only the comparison can refuse
        // them.
        f.setCconf("rahasia12");
        const auto before = m_server->requests().size();
        reg.registrasi();
        QCOMPARE(reg.errconf(), QStringLiteral("Kata sandi tidak cocok"));
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Periksa kembali input yang kamu masukkan"));
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), before); // nothing sent

        // Equal passwords: the message goes, the form goes out with jk "null".
        f.setCconf("rahasia123");
        reg.registrasi();
        QCOMPARE(reg.errconf(), QString());
        // Waits for exactly one more request than before, which also shows that the refused
        // attempt was not sent late.
        QTRY_COMPARE(m_server->requests().size(), before + 1);
        QMap<QString, QString> form = lastForm(*m_server);
        QCOMPARE(form.value("jk"), QStringLiteral("null"));
        // Reads the names from the raw array, because lastForm() would return them sorted and hide
        // the order.
        QStringList order;
        for (const QJsonValue &pair : m_server->requests().constLast().value("form").toArray())
            order << pair[0].toString();
        QCOMPARE(order, (QStringList{"name", "email", "password", "hp", "jk", "khusus", "provider", "providername",
                                     "image"}));
        reg.setJk(0);
        // Entry 4 is jk, the fifth name in the list above. Choosing 0 must give the text "0" and
        // not the "null" that stands for no choice.
        QCOMPARE(reg.toMap().at(4).second, QStringLiteral("0"));
    }
};

// Starts a full GUI application, which the tests with an AppView need for their windows.
QTEST_MAIN(TestSignin)
#include "tst_signin.moc"
