// The profile editor, the settings screen and the password change, against
// the stand-in back end and through their screens.

#include "appview.h"
#include "desktopservices.h"
#include "demoserver.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "core/session.h"
#include "platform/platformservices.h"
#include "profile/akun.h"
#include "profile/settings.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QImage>
#include <QFileInfo>
#include <QTest>

namespace {
// A chooser that answers at once: done runs with the preset path before chooseImage returns, so
// there is no open state to wait for. The count of calls lets a test tell a click that opened the
// chooser from one that did not.
class FakeChooser : public FileChooser {
public:
    QString path;
    int asked = 0;
    void chooseImage(std::function<void(const QString &)> done) override
    {
        ++asked;
        done(path);
    }
};

// A chooser still open: the choice comes when the test says.
class OpenChooser : public FileChooser {
public:
    // Empty until chooseImage is called, so testing it tells whether the chooser was opened. The
    // test calls it to deliver the choice; a second chooseImage replaces it without ever calling
    // the first.
    std::function<void(const QString &)> pending;
    void chooseImage(std::function<void(const QString &)> done) override { pending = std::move(done); }
};

// Finds the newest request to the target by walking the server's log backwards. A list of pairs,
// not a map, keeps the order of the fields as sent and any repeated name. With no matching request
// the result is empty, and at() on it would be out of range.
QList<QPair<QString, QString>> lastForm(const DemoServer &server, const QString &target)
{
    // One named list gives both iterators; they must come from the same container for the loop to
    // end.
    const QList<QJsonObject> all = server.requests();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        // The whole target has to match, including the double slash the callers write in
        // "//api/...".
        if (it->value("target").toString() != target)
            continue;
        QList<QPair<QString, QString>> form;
        for (const QJsonValue &pair : it->value("form").toArray())
            form << qMakePair(pair[0].toString(), pair[1].toString());
        return form;
    }
    return {};
}

QStringList names(const QList<QPair<QString, QString>> &form)
{
    // Keeps the order of the form, so that comparing with a QStringList checks the order of the
    // fields and not just their presence.
    QStringList list;
    for (const auto &p : form)
        list << p.first;
    return list;
}
} // namespace

// One DemoServer serves the whole run, while each test opens a view of its own. What a test saves
// on the server stays there for the tests after it, and Qt Test runs them in the order they are
// declared; that is why the lasting password change stands at the end. Request counts are taken as
// differences from a number read within the same test.
class TestProfile : public QObject {
    Q_OBJECT
    DemoServer *m_server = nullptr;
    // Holds the photo files the tests write; it is deleted with its contents when the test object
    // goes.
    QTemporaryDir m_dir;

    // The caller owns the view and has to keep it for as long as the screen is used. Tests check
    // it for null first.
    std::unique_ptr<AppView> signedIn(Layar::Id screen) { return signedInOn(*m_server, screen); }

    // Each field is clicked to take the focus, then typed into. Nothing is cleared first, so text
    // joins what the field already holds: the 401 test types " Kidul" and looks for it at the end
    // of the value. A failed click returns from this helper only; the test is marked as failed,
    // but its caller runs on.
    void typeInto(AppView &view, const QList<QPair<const char *, QString>> &fields)
    {
        for (const auto &[name, text] : fields) {
            QVERIFY(view.click(name));
            view.type(text);
        }
    }

private slots:
    void initTestCase()
    {
        m_server = new DemoServer;
        // When initTestCase fails, Qt Test runs none of the tests, so they can all take a running
        // server for granted.
        QVERIFY(m_server->isRunning());
    }
    void cleanupTestCase() { delete m_server; }
    void init()
    {
        // Runs before every test and every data row. A test that fails halfway never reaches its
        // own clearFaults, and its fault would otherwise answer the next one. The profile is a
        // single shared object, so it too is emptied here, or the next test would start with it
        // loaded.
        QVERIFY(m_server->clearFaults());
        AkunProfil::instance().clear();
    }

    // The reply is matched letter for letter: "Laki-laki" gives 1, but "laki-laki" gives 2, the
    // same as an empty reply. Going from text to code and back is therefore not always a round
    // trip, since code 2 is shown as "Belum ditetapkan".
    void genderCodes_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("male") << "Laki-laki" << 1 << "Laki-laki";
        QTest::newRow("female") << "Perempuan" << 0 << "Perempuan";
        QTest::newRow("empty") << "" << 2 << "Belum ditetapkan";
        QTest::newRow("other spelling") << "laki-laki" << 2 << "Belum ditetapkan";
    }
    void genderCodes()
    {
        QFETCH(QString, reply);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QCOMPARE(AkunProfil::kodeJk(reply), code);
        QCOMPARE(AkunProfil::teksJk(code), shown);
    }

    // Before any load or choice the form still says what it sends.
    void formBeforeAnyLoad()
    {
        // init has just cleared the profile, so this is the form at its emptiest. All eight fields
        // are still there, from an empty "image" at the front to "jk" with the code for no choice
        // at the end. Other tests read fields by these positions.
        const FormFields form = AkunProfil::instance().formulir({});
        QCOMPARE(form.size(), 8);
        QCOMPARE(form.constLast(), qMakePair(QStringLiteral("jk"), QStringLiteral("2")));
        QCOMPARE(form.constFirst(), qMakePair(QStringLiteral("image"), QString()));
        QCOMPARE(AkunProfil::teksJk(AkunProfil::instance().jk()), QStringLiteral("Belum ditetapkan"));
    }

    void datePickerBounds()
    {
        // A fixed day keeps the expected bounds free of the clock. The range runs from 1 January a
        // hundred years back to 31 December of the current year: for 14 December 2026, from
        // 1926-01-01 to 2026-12-31.
        const QDate today(2026, 12, 14);
        QCOMPARE(AkunState::tanggalAwal(today), QDate(1926, 1, 1));
        QCOMPARE(AkunState::tanggalAkhir(today), QDate(2026, 12, 31));
        AkunState state;
        // The parts are stored as padded text, 2001, 3, 5 becoming "2001-03-05", and mulaiTahun
        // reads the year back from there.
        state.pilihTanggal(2001, 3, 5);
        QCOMPARE(AkunProfil::instance().property("ctanggall").toString(), QStringLiteral("2001-03-05"));
        QCOMPARE(state.mulaiTahun(), 2001);
        // The last day of the year before the range, so the nearest one that must be refused. With
        // 2026 as the current year it is 1925-12-31, and the stored text has to stay as it was.
        state.pilihTanggal(QDate::currentDate().year() - 101, 12, 31); // before the first year: ignored
        QCOMPARE(AkunProfil::instance().property("ctanggall").toString(), QStringLiteral("2001-03-05"));
        // Text that is not a date in the stored form must not break the picker: it then starts on
        // today.
        AkunProfil::instance().setProperty("ctanggall", "5 Maret");
        QCOMPARE(state.tanggalMulai(), QDate::currentDate());
    }

    // Settings -> "Akun Saya": loaded once per sign-in, edited, saved with a
    // photo of a usual size (tens of kilobytes); the photo comes back from
    // the server.
    void editorOnScreen()
    {
        const QString photoPath = m_dir.filePath("foto.jpg");
        // A restless pattern in place of a plain colour, because JPEG would shrink a flat picture
        // to very little. The size check after saving makes sure the photo really is larger than
        // 16 KiB.
        QImage picture(480, 480, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x ^ y) % 256, (x * y) % 256));
        QVERIFY(picture.save(photoPath, "JPG", 90));
        QVERIFY(QFileInfo(photoPath).size() > 16 * 1024);
        QFile photoFile(photoPath);
        QVERIFY(photoFile.open(QIODevice::ReadOnly));
        // The exact bytes of the file. They are compared twice below, with the base64 text in the
        // form and with what the server hands out afterwards, so any re-encoding on the way would
        // show.
        const QByteArray photo = photoFile.readAll();
        // Declared before the view and so destroyed after it: the screen cannot outlive the
        // chooser it calls.
        FakeChooser chooser;
        chooser.path = photoPath;

        auto view = signedIn(Layar::Settings);
        QVERIFY(view);
        PlatformServices::instance().add<FileChooser>(&chooser);
        // Earlier tests have used the same server, so the checks compare with this count and not
        // with zero.
        const int loads = m_server->countRequests("//api/user/profilefull");
        QTRY_VERIFY(view->find("tile-Akun Saya"));
        QVERIFY(view->click("tile-Akun Saya"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Akun"));
        // Settling before counting gives a surplus request the time to arrive and be counted.
        QVERIFY(waitSettled());
        QCOMPARE(m_server->countRequests("//api/user/profilefull"), loads + 1);
        QTRY_COMPARE(view->find("nilai-Nama Lengkap")->property("text").toString(), QStringLiteral("Budi Santoso"));
        QCOMPARE(view->find("nilai-Jenis Kelamin")->property("text").toString(), QStringLiteral("Laki-laki"));

        // Back returns to the settings; the second visit asks for nothing.
        view->press(Qt::Key_Escape);
        QTRY_COMPARE(view->currentName(), QStringLiteral("Settings"));
        QTRY_VERIFY(view->find("tile-Akun Saya"));
        QVERIFY(view->click("tile-Akun Saya"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Akun"));
        QVERIFY(waitSettled());
        QCOMPARE(m_server->countRequests("//api/user/profilefull"), loads + 1);

        // "Update Profil" only opens the form.
        const int saves = m_server->countRequests("//api/user/updateprofil");
        QQuickItem *button = nullptr;
        // The inner parentheses hold an assignment, retried until the button exists. The same
        // pointer then serves for both modes, since one button is "Update Profil" and "Simpan" in
        // turn.
        QTRY_VERIFY((button = view->find("tombolAkun")));
        const auto scrollTo = [&](qreal y) { view->find("akunScroller")->setProperty("contentY", y); };
        QQuickItem *scroller = view->find("akunScroller");
        // Content height less visible height is the furthest the page can scroll: 1200 of content
        // in a window of 500 gives 700.
        scrollTo(scroller->property("contentHeight").toReal() - scroller->height()); // the button is at the bottom
        QCOMPARE(button->property("text").toString(), QStringLiteral("Update Profil"));
        view->click(button);
        // The label is how the tests read the mode: "Simpan" means the form is open. Waiting for
        // it here keeps the later clicks from landing on a page that is not yet editable.
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Simpan"));
        QCOMPARE(m_server->countRequests("//api/user/updateprofil"), saves);

        scrollTo(0);
        QVERIFY(view->click("tombolKamera"));
        QCOMPARE(chooser.asked, 1);
        QTRY_VERIFY(view->find("fotoDipilih")->isVisible());
        QVERIFY(view->click("jk-Perempuan"));
        // 0 is the code for "Perempuan", as in genderCodes, and comes back as the text "0" in the
        // last field of the form.
        QTRY_COMPARE(AkunProfil::instance().jk(), 0);
        scrollTo(scroller->property("contentHeight").toReal() - scroller->height());
        view->click(button);
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Berhasil"));
        QCOMPARE(Dialogs::instance().topContent(), QStringLiteral("Profil berhasil diubah"));
        // A successful save also closes the form, so the button is back to its first label.
        QCOMPARE(button->property("text").toString(), QStringLiteral("Update Profil"));

        const auto form = lastForm(*m_server, "//api/user/updateprofil");
        // Checking names and order first makes the positions read below valid: 0 is the photo, 1
        // the name and 7 the gender.
        QCOMPARE(names(form), (QStringList{"image", "name", "hp", "hpo", "alamat", "tempatl", "tanggall", "jk"}));
        QCOMPARE(form.at(0).second, QString::fromLatin1(photo.toBase64()));
        QCOMPARE(form.at(1).second, QStringLiteral("Budi Santoso"));
        QCOMPARE(form.at(7).second, QStringLiteral("0"));
        QVERIFY(!Link::instance().initakunphoto()); // the headers fetch name and photo again
        const auto served = m_server->get("storage/profil/1/1", Link::instance().token());
        QVERIFY(served);
        QCOMPARE(*served, photo);
    }

    // The desktop's chooser over the profile screen (Qt Quick's own here, in
    // the window): Escape closes the chooser alone, the screen and its choice
    // stay; the camera button opens it again.
    void desktopChooserOnScreen()
    {
        auto view = signedIn(Layar::Akun);
        QVERIFY(view);
        QVERIFY(waitSettled());
        DesktopFileChooser chooser;
        PlatformServices::instance().add<FileChooser>(&chooser);
        QQuickItem *scroller = view->find("akunScroller");
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        QVERIFY(view->click("tombolAkun")); // edit mode
        QTRY_COMPARE(view->find("tombolAkun")->property("text").toString(), QStringLiteral("Simpan"));
        scroller->setProperty("contentY", 0);
        // Walks all items of the window breadth first, from its content item, because the dialog's
        // list is Qt Quick's own and stands outside the profile screen. isVisible is false when a
        // parent is hidden, so a closed dialog whose items still exist does not count as shown.
        const auto chooserShown = [&view] {
            QList<QQuickItem *> items{view->view.contentItem()};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeFirst();
                if (item->objectName() == u"fileDialogListView" && item->isVisible())
                    return true;
                items << item->childItems();
            }
            return false;
        };
        // The second round shows that cancelling leaves the camera button working and the chooser
        // able to open again.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(view->click("tombolKamera"));
            QTRY_VERIFY(chooserShown());
            view->press(Qt::Key_Escape);
            QTRY_VERIFY(!chooserShown());
            // An Escape that had also reached the screen would start leaving it; settling first
            // lets that show in the checks that follow.
            QVERIFY(view->settle());
            QCOMPARE(view->currentName(), QStringLiteral("Akun"));
            QCOMPARE(view->find("tombolAkun")->property("text").toString(), QStringLiteral("Simpan"));
            QVERIFY(!view->find("fotoDipilih")->isVisible());
        }
    }

    // The date button opens the picker on today (no date stored yet), with a
    // hundred years to choose from; "OK" stores the day shown.
    void datePickerOnScreen()
    {
        auto view = signedIn(Layar::Akun);
        QVERIFY(view);
        QVERIFY(waitSettled());
        QQuickItem *scroller = view->find("akunScroller");
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        QVERIFY(view->click("tombolAkun")); // edit mode
        // The && keeps isVisible from being called on a null item while the form is still opening.
        QTRY_VERIFY(view->find("tombolTanggal") && view->find("tombolTanggal")->isVisible());
        QCOMPARE(view->find("tombolTanggal")->property("text").toString(), QStringLiteral("Pilih"));
        QVERIFY(view->click("tombolTanggal"));
        QTRY_VERIFY(view->find("tanggalPicker")->isVisible());
        // Both end years count: 1926 to 2026 would be 101 entries, in line with the bounds in
        // datePickerBounds.
        QCOMPARE(view->find("tumblerTahun")->property("count").toInt(), 101);
        QCOMPARE(view->find("tumblerBulan")->property("count").toInt(), 12);
        // The keyboard is on the picker, and Escape closes the picker alone.
        QQuickItem *picker = view->find("tanggalPicker");
        // Escape goes to the item with the focus, so the test waits until that item lies inside
        // the picker. Pressed earlier, the key could reach the screen behind it. The focus item
        // may be null for a moment, hence the first half.
        QTRY_VERIFY(view->view.activeFocusItem() && picker->isAncestorOf(view->view.activeFocusItem()));
        view->press(Qt::Key_Escape);
        QTRY_VERIFY(!picker->isVisible());
        QVERIFY(view->settle());
        QCOMPARE(view->currentName(), QStringLiteral("Akun"));
        QCOMPARE(view->find("tombolAkun")->property("text").toString(), QStringLiteral("Simpan"));
        QVERIFY(view->click("tombolTanggal"));
        QTRY_VERIFY(picker->isVisible());
        // The positions measured next mean something only once the picker has been laid out and
        // drawn.
        QVERIFY(view->drawn());
        // Day, month and year stand on one line, the selection's.
        for (const char *name : {"tumblerHari", "tumblerBulan", "tumblerTahun"}) {
            QQuickItem *tumbler = view->find(name);
            auto *current = tumbler->property("currentItem").value<QQuickItem *>();
            QVERIFY2(current, name);
            // Tumbler and current item have different parents, so both middles are turned into
            // scene coordinates before comparing. Less than 2 pixels apart passes, which leaves
            // room for rounding.
            const qreal middle = tumbler->mapToScene(QPointF(0, tumbler->height() / 2)).y();
            const qreal at = current->mapToScene(QPointF(0, current->height() / 2)).y();
            QVERIFY2(qAbs(at - middle) < 2, qPrintable(QStringLiteral("%1: %2 against %3").arg(name).arg(at).arg(middle)));
        }
        // No tumbler was turned since the picker opened, so "OK" must store today, the day it
        // started on.
        QVERIFY(view->click("tanggalOk"));
        QTRY_COMPARE(AkunProfil::instance().property("ctanggall").toString(),
                     QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(!view->find("tanggalPicker")->isVisible());
    }

    // Opens the form of the profile editor and saves it, as a candidate does:
    // "Update Profil", then "Simpan" at the bottom of the page.
    void saveProfile(AppView &view, const QList<QPair<const char *, QString>> &typed = {},
                     const char *clickedInForm = nullptr)
    {
        // Qt Test runs only slots without parameters, so this one is a helper although it stands
        // among the tests. A failed check in it returns to the calling test, which carries on.
        QQuickItem *scroller = view.find("akunScroller");
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = view.find("tombolAkun")));
        // The height is read again at each call, because opening the form can change how tall the
        // page is.
        const auto toBottom = [&] {
            scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        };
        toBottom();
        view.click(button);
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Simpan"));
        typeInto(view, typed);
        if (clickedInForm) {
            // What is clicked in the form, such as the camera button, is at the top of the page,
            // while the save button is at the bottom. Hence the way up and down again.
            scroller->setProperty("contentY", 0);
            QVERIFY(view.click(clickedInForm));
        }
        toBottom();
        view.click(button);
        // Nothing is said here about the outcome: a refused save also ends this way, and each
        // caller checks the dialog it expects.
        QVERIFY(view.settle());
    }

    // A phone number the server sends as a number is shown, and sent back, as its text.
    void numbersKeepTheirText()
    {
        // The fault has to be in place before the screen opens, since that is when the profile is
        // loaded. The number 81234567890 does not fit in 32 bits, and a double written with the
        // usual six digits would read "8.12346e+10"; every digit has to survive. The null number
        // of the parent must be sent as empty text.
        QVERIFY(m_server->setFault("api/user/profilefull", "body",
                                   {{"body", R"({"result":"success","title":{"name":"Budi Santoso","email":"budi.santoso@contoh.id",)"
                                             R"("no_hp":81234567890,"no_hp_ortu":null,"tempat_lahir":"Bandung","tanggal_lahir":"2000-01-31",)"
                                             R"("alamat":"Jl. Merdeka","jenis_kelamin":"Laki-laki"}})"}}));
        auto view = signedIn(Layar::Akun);
        QVERIFY(view);
        QTRY_COMPARE(view->find("nilai-HP")->property("text").toString(), QStringLiteral("81234567890"));
        // From here on the server answers by itself again, so the save is a real one.
        QVERIFY(m_server->clearFaults());
        saveProfile(*view);
        QTRY_COMPARE(Dialogs::instance().topTitle(), QStringLiteral("Berhasil"));
        const auto form = lastForm(*m_server, "//api/user/updateprofil");
        QCOMPARE(form.at(2), qMakePair(QStringLiteral("hp"), QStringLiteral("81234567890")));
        QCOMPARE(form.at(3), qMakePair(QStringLiteral("hpo"), QString()));
    }

    // A 401 to the profile save or the password change is an answer like
    // any other: its body decides, nobody is signed out, the form keeps
    // what was typed.
    void answered401KeepsTheForm_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("dialog");
        // With a "title" in the body the dialog shows it; the next row has neither "result" nor
        // "title" and gets the general text.
        QTest::newRow("profile, a title") << true << R"({"result":"error","title":"Sesi tidak sah"})" << "Sesi tidak sah";
        QTest::newRow("profile, no result") << true << R"({"message":"Unauthenticated."})" << "Tidak Terjadi apa apa";
        QTest::newRow("password, a title") << false << R"({"result":"error","title":"Password lama salah"})" << "Password lama salah";
    }
    void answered401KeepsTheForm()
    {
        QFETCH(bool, profile);
        QFETCH(QString, body);
        QFETCH(QString, dialog);
        auto view = signedIn(profile ? Layar::Akun : Layar::Password);
        QVERIFY(view);
        // An unchanged token at the end is the proof that nobody was signed out. A 401 to another
        // request does sign out, as signedOutWhileChoosingAPhoto shows.
        const QString token = Link::instance().token();
        const QString route = profile ? "api/user/updateprofil" : "api/user/gantisandi";
        QVERIFY(m_server->setFault(route, "status", {{"status", "401"}, {"body", body}}));
        if (profile) {
            // Typing has to wait for the loaded profile, or its arrival could replace what was
            // typed.
            QTRY_VERIFY(AkunProfil::instance().initAkunState());
            saveProfile(*view, {{"isian-Tempat Lahir", " Kidul"}});
        } else {
            typeInto(*view, {{"password-lama", "salah999"}, {"password-baru", "baru12345"}, {"password-konfirmasi", "baru12345"}});
            QVERIFY(view->click("tombolGanti"));
        }
        QTRY_COMPARE(Dialogs::instance().topContent(), dialog);
        QCOMPARE(view->currentName(), profile ? QStringLiteral("Akun") : QStringLiteral("Password"));
        QCOMPARE(Link::instance().token(), token);
        if (profile)
            QVERIFY(AkunProfil::instance().property("ctempatl").toString().endsWith(" Kidul"));
        else
            QCOMPARE(view->find("password-lama")->property("text").toString(), QStringLiteral("salah999"));
    }

    // A photo too large to send says so, and nothing is sent.
    void photoTooLarge()
    {
        const QString path = m_dir.filePath("besar.jpg");
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused. The file holds no
        // picture at all, so the refusal can rest only on its size.
        QVERIFY(big.resize(AkunState::kFotoMaks + 1));
        big.close();
        FakeChooser chooser;
        chooser.path = path;
        auto view = signedIn(Layar::Akun);
        QVERIFY(view);
        PlatformServices::instance().add<FileChooser>(&chooser);
        const int saves = m_server->countRequests("//api/user/updateprofil");
        saveProfile(*view, {}, "tombolKamera");
        QCOMPARE(chooser.asked, 1);
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Foto terlalu besar"));
        QCOMPARE(m_server->countRequests("//api/user/updateprofil"), saves);
    }

    // An address of many lines scrolls inside its box and never reaches the
    // "Simpan" button below it.
    void longAddressStaysInItsBox()
    {
        auto view = signedIn(Layar::Akun);
        QVERIFY(view);
        // The address is set straight in the profile below, so the load has to be over, or it
        // could overwrite the twelve lines.
        QTRY_VERIFY(AkunProfil::instance().initAkunState());
        QStringList lines;
        for (int i = 1; i <= 12; ++i)
            lines << QStringLiteral("Baris alamat %1").arg(i);
        AkunProfil::instance().setProperty("calamat", lines.join('\n'));
        QQuickItem *button = view->find("tombolAkun");
        view->click(button);
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Simpan"));
        QQuickItem *box = view->find("gulir-Alamat");
        QQuickItem *area = view->find("isianPanjang-Alamat");
        QVERIFY(box && area && box->isVisible());
        QVERIFY(box->clip());
        // Without this check the test would prove nothing: a text that fits would never touch the
        // edge of the box.
        QVERIFY(area->implicitHeight() > box->height()); // there is more than the box shows
        // Bottom edge of the box against top edge of the button, both in scene coordinates since
        // the two items have different parents.
        const qreal boxBottom = box->mapToScene(QPointF(0, box->height())).y();
        QVERIFY2(boxBottom <= button->mapToScene(QPointF(0, 0)).y(), qPrintable(QString::number(boxBottom)));
        QCOMPARE(area->property("text").toString(), lines.join('\n'));
        // Tab leaves the address for the next field, and Shift+Tab comes
        // back to it; neither types a tab.
        for (int i = 0; i < 20 && !area->hasActiveFocus(); ++i)
            view->press(Qt::Key_Tab);
        // The loop before gives up after 20 tabs, so an address that cannot be reached by keyboard
        // fails here and does not hang the run.
        QVERIFY(area->hasActiveFocus());
        view->press(Qt::Key_Tab);
        QTRY_VERIFY(!area->hasActiveFocus());
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        view->press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(area->hasActiveFocus());
        QVERIFY(!area->property("text").toString().contains('\t'));
        // The stored value is checked as well as the shown text, because the stored one is what a
        // save would send.
        QVERIFY(!AkunProfil::instance().property("calamat").toString().contains('\t'));
    }

    // A 401 arrives while the photo chooser is open: the candidate is signed
    // out onto the sign-in screen, and the photo chosen afterwards changes
    // nothing and sends nothing.
    void signedOutWhileChoosingAPhoto()
    {
        OpenChooser chooser;
        auto view = signedIn(Layar::Akun);
        QVERIFY(view);
        PlatformServices::instance().add<FileChooser>(&chooser);
        QVERIFY(waitSettled());
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = view->find("tombolAkun")));
        QQuickItem *scroller = view->find("akunScroller");
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        view->click(button);
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Simpan"));
        scroller->setProperty("contentY", 0);
        QVERIFY(view->click("tombolKamera"));
        // Shows that the click reached the chooser, and that there is a callback to call later.
        QVERIFY(chooser.pending);

        QVERIFY(m_server->setFault("api/kontak", "status", {{"status", "401"}}));
        // The 401 comes from a request that has nothing to do with the profile screen, so it
        // arrives while the chooser is still waiting.
        ServerApi::instance().get(Link::instance().alamat("api/kontak"), nullptr, [](const ApiReply &) { return true; },
                                  ApiOptions::silent());
        QTRY_COMPARE(view->currentName(), QStringLiteral("Login"));
        QVERIFY(view->settle());
        const int saves = m_server->countRequests("//api/user/updateprofil");
        // The callback of the screen that has been left runs only now. Both the screen shown and
        // the count of saves, read after the sign-out, must stay the same.
        chooser.pending(m_dir.filePath("foto.png"));
        QVERIFY(waitSettled());
        QCOMPARE(view->currentName(), QStringLiteral("Login"));
        QCOMPARE(m_server->countRequests("//api/user/updateprofil"), saves);
        QVERIFY(m_server->clearFaults());
    }

    void signOutForgetsTheForm()
    {
        auto view = signedIn(Layar::Akun);
        QVERIFY(view);
        QTRY_VERIFY(AkunProfil::instance().initAkunState());
        // A name that is there first makes the empty one afterwards count as the work of the
        // sign-out.
        QVERIFY(!AkunProfil::instance().property("cname").toString().isEmpty());
        Session::instance().noUser();
        // Checked without waiting: the profile has to be empty by the time noUser returns.
        QVERIFY(!AkunProfil::instance().initAkunState());
        QCOMPARE(AkunProfil::instance().property("cname").toString(), QString());
        QCOMPARE(AkunProfil::instance().jk(), AkunProfil::kTanpaNilai);
    }

    void settingsTiles()
    {
        auto view = signedIn(Layar::Settings);
        QVERIFY(view);
        // The line break becomes a space, so the address fits the single line of the tile; an
        // empty address is shown as "-".
        Link::instance().setUserAlamat("Jl. Merdeka 1\nBandung");
        QTRY_COMPARE(view->find("settingsAlamat")->property("text").toString(), QStringLiteral("Jl. Merdeka 1 Bandung"));
        QCOMPARE(SettingsState::satuBaris(""), QStringLiteral("-"));

        // The animation switch flips the stored setting and back.
        QTRY_VERIFY(view->find("tile-Animasi Splash Screen"));
        // The setting is stored, so it is flipped twice and ends as it was found, whatever it was.
        const bool before = Fungsi::instance().aktifanimasisplash();
        QVERIFY(view->click("tile-Animasi Splash Screen"));
        QCOMPARE(Fungsi::instance().aktifanimasisplash(), !before);
        QCOMPARE(view->find("saklarAnimasi")->property("on").toBool(), !before);
        QVERIFY(view->click("tile-Animasi Splash Screen"));
        QCOMPARE(Fungsi::instance().aktifanimasisplash(), before);

        QVERIFY(view->click("tile-Call Center"));
        QTRY_COMPARE(view->platform.urls.opened.size(), 1);

        QVERIFY(view->click("tile-Ganti Password"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Password"));
        view->press(Qt::Key_Escape);
        QTRY_COMPARE(view->currentName(), QStringLiteral("Settings"));

        // "Log Out" asks nothing.
        QTRY_VERIFY(view->find("tile-Log Out"));
        // Signing out comes last in this test, because the tiles before it need a signed-in user.
        QVERIFY(view->click("tile-Log Out"));
        QTRY_COMPARE(view->currentName(), QStringLiteral("Login"));
        QVERIFY(Dialogs::instance().open().isEmpty());
        QCOMPARE(Link::instance().token(), QString());
    }

    void password_data()
    {
        QTest::addColumn<QString>("lama");
        QTest::addColumn<QString>("baru");
        QTest::addColumn<QString>("konfirmasi");
        QTest::addColumn<QString>("answer"); // "" : the stand-in's own
        QTest::addColumn<QString>("dialog");
        QTest::newRow("all empty") << "" << "" << "" << "" << "Password baru minimal 6 karakter";
        QTest::newRow("mismatch") << "rahasia123" << "baru12345" << "baru54321" << "" << "Konfirmasi password tidak sama";
        QTest::newRow("wrong old") << "salah999" << "baru12345" << "baru12345" << "" << "Password lama salah";
        // The stand-in still handles the request under this fault: a wrong old
        // password keeps the candidate's password as it is.
        QTest::newRow("other") << "salah999" << "baru12345" << "baru12345" << R"({"result":"x"})"
                               << "Tidak Terjadi apa apa";
    }
    void password()
    {
        QFETCH(QString, lama);
        QFETCH(QString, baru);
        QFETCH(QString, konfirmasi);
        QFETCH(QString, answer);
        QFETCH(QString, dialog);
        // The fault is set only for a row with an answer of its own; the others test what the
        // server says by itself.
        if (!answer.isEmpty())
            QVERIFY(m_server->setFault("/api/user/gantisandi", "body", {{"body", answer}}));
        auto view = signedIn(Layar::Password);
        QVERIFY(view);
        typeInto(*view, {{"password-lama", lama}, {"password-baru", baru}, {"password-konfirmasi", konfirmasi}});
        QVERIFY(view->click("tombolGanti"));
        QTRY_COMPARE(Dialogs::instance().topContent(), dialog);
        const auto form = lastForm(*m_server, "//api/user/gantisandi");
        QCOMPARE(names(form), (QStringList{"old_password", "password", "password_confirmation"}));
        // In the first row this proves that a request went out even with all fields empty: had the
        // screen held it back, the newest form would be missing or come from an earlier test, with
        // an old password filled in.
        QCOMPARE(form.at(0).second.isEmpty(), lama.isEmpty());
        QCOMPARE(view->currentName(), QStringLiteral("Password"));
    }

    // Keys pressed again while an answer is awaited reach nothing beneath the
    // busy overlay: one request per action, whichever key pressed it.
    void oneRequestPerKeyAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys"); // E: Enter, S: Space
        QTest::newRow("sign-in, Enter three times") << "sign-in" << "EEE";
        QTest::newRow("password change, Enter twice") << "password" << "EE";
        QTest::newRow("password change, Space then Enter") << "password" << "SE";
        QTest::newRow("purchase, Enter, Enter, Space") << "purchase" << "EES";
    }
    void oneRequestPerKeyAction()
    {
        QFETCH(QString, action);
        QFETCH(QString, keys);
        std::unique_ptr<AppView> view;
        const char *tombol = nullptr;
        QString route;
        if (action == u"sign-in") {
            view = signedIn(Layar::Home);
            QVERIFY(view);
            // The view starts signed in and is then signed out, which is what brings up the
            // sign-in screen.
            Session::instance().noUser();
            QTRY_COMPARE(view->currentName(), QStringLiteral("Login"));
            QVERIFY(view->settle());
            typeInto(*view, {{"email", "budi.santoso@contoh.id"}, {"password", "rahasia123"}});
            tombol = "masuk";
            route = "api/auth/login";
        } else if (action == u"password") {
            view = signedIn(Layar::Password);
            QVERIFY(view);
            // A wrong old password: the server keeps the candidate's own.
            typeInto(*view, {{"password-lama", "salah999"}, {"password-baru", "baru12345"}, {"password-konfirmasi", "baru12345"}});
            tombol = "tombolGanti";
            route = "api/user/gantisandi";
        } else {
            view = signedInOn(*m_server, Layar::EBookDetail, {{"bukuId", "5"}, {"kembali", QVariantMap()}});
            QVERIFY(view);
            QVERIFY(view->settle());
            // The keys below act on whatever this button offers, so the label is checked first to
            // be sure they buy.
            QCOMPARE(view->find("tombolUtama")->property("text").toString(), QStringLiteral("Beli Sekarang"));
            tombol = "tombolUtama";
            route = "api/page/ebook/show/5/bayar";
        }
        // Counts every target that contains the route, where lastForm wants the whole target; the
        // routes here are written without leading slashes.
        const auto sent = [this, &route] {
            int n = 0;
            for (const QJsonObject &r : m_server->requests())
                n += r.value("target").toString().contains(route) ? 1 : 0;
            return n;
        };
        // Read after the preparation, since signing in may itself have sent requests to the same
        // route.
        const int before = sent();
        // The delay keeps the first answer away for 800 ms, so that all the keys arrive while it
        // is awaited. It applies once: a second request would be answered normally and still be
        // counted. The purchase fault names the book with a wildcard, while the count uses the
        // real number.
        QVERIFY(m_server->setFault(action == u"purchase" ? QStringLiteral("api/page/ebook/show/*/bayar") : route, "delay",
                                   {{"ms", "800"}, {"times", "1"}}));
        // The keys act on the focused item, so the button gets the focus as if reached with Tab.
        view->find(tombol)->forceActiveFocus(Qt::TabFocusReason);
        // No waiting between the presses: "EES" is Return, Return, Space in one go.
        for (const QChar k : keys) // as fast as keys come
            view->press(k == u'E' ? Qt::Key_Return : Qt::Key_Space);
        QVERIFY(waitSettled());
        QCOMPARE(sent() - before, 1);
    }

    // An account change that succeeds after the candidate has left its screen
    // (Escape hides the overlay, Escape again leaves) still takes effect.
    void lateAccountChangeOutlivesItsScreen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("password") << "password";
        QTest::newRow("profile") << "profile";
    }
    void lateAccountChangeOutlivesItsScreen()
    {
        QFETCH(QString, change);
        const bool password = change == u"password";
        auto view = signedIn(password ? Layar::Password : Layar::Akun);
        QVERIFY(view);
        QVERIFY(view->settle());
        // Answered "success" late, without the stand-in changing anything.
        QVERIFY(m_server->setFault(password ? "/api/user/gantisandi" : "/api/user/updateprofil", "status",
                                   {{"status", "200"}, {"body", R"({"result":"success"})"}, {"ms", "1500"}, {"times", "1"}}));
        if (password) {
            typeInto(*view, {{"password-lama", "rahasia123"}, {"password-baru", "baru12345"}, {"password-konfirmasi", "baru12345"}});
            QVERIFY(view->click("tombolGanti"));
        } else {
            // Both marks are set first, so finding them cleared at the end can come only from the
            // late success.
            Link::instance().setInitakunprofil(true);
            Link::instance().setInitakunphoto(true);
            // The screen's state object is driven directly, which spares scrolling to the button.
            // The first call opens the form and the second one sends it.
            auto *akun = view->currentItem()->findChild<AkunState *>();
            QVERIFY(akun);
            akun->_upload(); // edit
            akun->_upload(); // save
        }
        // Escape must not be pressed before the overlay is up, or it would leave the screen at
        // once. The answer takes 1500 ms, time enough for both presses.
        QTRY_VERIFY(BusyOverlay::instance().shown());
        view->press(Qt::Key_Escape); // the overlay goes
        QVERIFY(!BusyOverlay::instance().shown());
        view->press(Qt::Key_Escape); // and so does the screen
        QTRY_VERIFY(view->currentName() != (password ? u"Password" : u"Akun"));
        QVERIFY(waitSettled());
        if (password) {
            // The screen is gone, yet the dialog still appears and its button still leads to the
            // sign-in screen.
            QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Kata sandi berhasil diubah, silahkan login kembali"));
            chooseOnTopDialog(0);
            QTRY_COMPARE(view->currentName(), QStringLiteral("Login"));
            QCOMPARE(Link::instance().token(), QString());
        } else {
            QVERIFY(!Link::instance().initakunprofil()); // the greeting loads the profile again
            QVERIFY(!Link::instance().initakunphoto());
        }
    }

    // Last: the candidate's password changes for good in this server.
    void passwordChangedSignsOut()
    {
        auto view = signedIn(Layar::Password);
        QVERIFY(view);
        typeInto(*view, {{"password-lama", "rahasia123"}, {"password-baru", "baru12345"}, {"password-konfirmasi", "baru12345"}});
        QVERIFY(view->click("tombolGanti"));
        QTRY_COMPARE(Dialogs::instance().topContent(), QStringLiteral("Kata sandi berhasil diubah, silahkan login kembali"));
        // The message alone signs nobody out: the screen stays until "OK" is chosen.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("Password"));
        chooseOnTopDialog(0); // "OK"
        QTRY_COMPARE(view->currentName(), QStringLiteral("Login"));
        QCOMPARE(Link::instance().token(), QString());
        // Asks the server itself: an empty result means the sign-in was refused. The old password
        // must fail and the new one work, which a faked "success" like the one in the test before
        // would not bring about.
        QVERIFY(m_server->login("budi.santoso@contoh.id", "rahasia123").isEmpty());
        QVERIFY(!m_server->login("budi.santoso@contoh.id", "baru12345").isEmpty());
    }
};

// Supplies main, which creates the application object and runs the private slots. The class with
// Q_OBJECT is declared in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
