// Renders the application's screens and dialogs offscreen to PNG files.
//   screens OUTPUT_DIR [WIDTHxHEIGHT ...]

#include "demoserver.h"
#include "fakeservices.h"
#include "home/home.h"
#include "schedule/bukajadwal.h"
#include "schedule/jadwal2.h"
#include "profile/akun.h"
#include <QDate>
#include "core/serverapi.h"
#include "signin/register.h"
#include "shell/app.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "core/fungsi.h"
#include "core/link.h"
#include "ui/navigator.h"
#include "exam/bukaujian.h"
#include "gstcamera.h"
#include "platform/platformservices.h"
#include "exam/ujianstate.h"
#include "results/nilai.h"
#include "content/ebookdetail.h"
#include "core/localfiles.h"
#include "desktopservices.h"
#include "mediaservices.h"

#include <QWindow>

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QMetaEnum>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// One picture to take: which QML to load and what to do to it. The name becomes part of the PNG's
// file name and is what the SCREENS_ONLY prefix is matched against.
struct Scene {
    QString name;
    QUrl source;
    // Runs with the window already shown. It may wait inside itself to let a screen load between
    // steps, and it gets the view so that it can search the object tree under the root object.
    std::function<void(QQuickView &)> before; // after loading, before the picture
    // Milliseconds waited after `before` returns, in addition to waits inside it. The home-drawer
    // scene waits 2500 and leaves this at 900, so its picture comes about 3400 ms after the
    // callback starts.
    int settleMs = 900;
};

// Points at the DemoServer on main's stack and is null until main sets it. The helpers below
// dereference it unchecked, so they may run only from there on.
DemoServer *server = nullptr;

// Scenes call this before opening a screen that needs a user. Helpers that read the token from
// Link rely on it having run first.
void signIn()
{
    server->signInApp();
}

// The calendar on this month, or `ahead` months later.
void thisMonth(int ahead)
{
    // Month and year are both taken from the shifted date, so a step past December stays
    // consistent: November with ahead = 3 gives month 2 of the following year.
    const QDate month = QDate::currentDate().addMonths(ahead);
    Link::instance().setBulan(month.month());
    Link::instance().setTahun(month.year());
}

// Opens a screen by the text of its Layar::Id enumerator, which must match the enumerator's
// spelling exactly, with props as the screen's initial values.
void go(const char *screen, const QVariantMap &props = {})
{
    const int id = QMetaEnum::fromType<Layar::Id>().keyToValue(screen);
    // keyToValue returns -1 for an unknown key. qFatal then ends the whole run, so a mistyped name
    // can't yield a picture of some other screen.
    if (id < 0)
        qFatal("no screen %s", screen);
    Navigator::instance().replace(id, props);
}

void closeDialogs()
{
    // qWait keeps the event loop running, so a dialog raised by a late network reply has time to
    // open. Closing at once would miss it.
    QTest::qWait(1500);
    Dialogs::instance().closeAll();
}

const QUrl kMain(QStringLiteral("qrc:/App/shell/Main.qml"));

// The desktop's camera service with its synthetic camera (a moving test picture).
void kameraSintetis()
{
    // The registry is handed this object's address, so it is a function-local static: it stays
    // alive after the call and is reused by later scenes. Call this before opening the exam
    // screen, so that the service is registered by then.
    static GstCameraService service;
    service.setSynthetic(true);
    PlatformServices::instance().add<CameraService>(&service);
}

// Opens a section of the candidate's paid test 21 on the exam screen: `seksi`
// 0 Listening (method 1), 1 Structure and 2 Reading (method 0).
void bukaSeksi(int seksi, bool streaming = false)
{
    signIn();
    // For seksi 1 with streaming the path is __dokumen/1?streaming=y; without streaming the second
    // placeholder becomes empty. A failed request gives an empty document, and the exam screen is
    // still opened with it.
    const QByteArray doc =
        server->get(QStringLiteral("__dokumen/%1%2").arg(seksi).arg(streaming ? "?streaming=y" : ""), {}).value_or(QByteArray());
    go("Ujian", {{"ujianId", "21"}, {"dokumen", QString::fromUtf8(doc)}});
}

// The candidate answers a few questions of test 21 and finishes its three sections.
void selesaikanSemua()
{
    signIn();
    // Read only after signIn, because the requests below are made in the signed-in candidate's
    // name.
    const QString token = Link::instance().token();
    // Each entry is the tail of a request path, so the first one asks for
    // api/ujian/jawab/21/1/11/101/1012. The replies are ignored.
    for (const char *jawab : {"1/11/101/1012", "1/11/102/1021", "2/12/201/2012", "2/12/202/2022", "2/12/203/2031",
                              "3/13/301/3011", "3/13/302/3022", "3/13/304/3043"})
        server->get(QStringLiteral("api/ujian/jawab/21/") + jawab, token);
    // Sections are finished only after all answers are sent. The entry "1/4" fills two path
    // segments at once, giving api/ujian/simpan/21/1/4/20.
    for (const char *seksi : {"1/4", "2/7", "3/5"})
        server->get(QStringLiteral("api/ujian/simpan/21/%1/20").arg(seksi), token);
}

// A bought book's PDF from the stand-in, written where the detail page keeps it
// (documents) or where it reads it from (temporary); returns the path.
QString simpanBuku(const char *id, bool dokumen)
{
    // Static because PlatformServices receives its address and the renderer must outlive this
    // call, which returns before the book is displayed.
    static DesktopPdfRenderer renderer;
    PlatformServices::instance().add<PdfRenderer>(&renderer);
    const QString token = Link::instance().token();
    // The purchase is requested before the download, with the same token, so the caller must have
    // signed in already. Neither reply is checked: a failed download passes empty data on to the
    // write below.
    server->get(QStringLiteral("api/page/ebook/show/%1/bayar").arg(id), token);
    const QByteArray pdf = server->get(QStringLiteral("api/download/bank_soal/") + id, token).value_or(QByteArray());
    // True selects the documents location, used for the scene of an already downloaded book; false
    // selects the temporary one, which bukaViewer passes to the viewer.
    const QString path = dokumen ? EBookDetailState::berkasDokumen(id) : EBookDetailState::berkasSementara(id);
    LocalFiles::write(path, pdf);
    return path;
}

void bukaViewer(const char *id)
{
    signIn();
    const QString path = simpanBuku(id, false);
    // The viewer gets the file's path plus a nested map holding a screen id and that screen's
    // props, here the detail page of the same book. The enum is cast to int so that the map holds
    // a plain number.
    go("ZEVAPDFViewer", {{"berkas", path},
                         {"kembali", QVariantMap{{"layar", int(Layar::EBookDetail)}, {"props", QVariantMap{{"bukuId", id}}}}}});
}

// Waits for the exam screen to load, then searches the whole object tree for its state. The result
// is null if none exists yet, so callers that use it test it first.
UjianState *ujian(QQuickView &view)
{
    QTest::qWait(600);
    return view.rootObject()->findChild<UjianState *>();
}

// Builds the table afresh for each window size. Nothing is opened here: the lambdas run later, one
// per view, from main's loop. Entries without a fourth value use the default settle time.
QList<Scene> scenes()
{
    // Read from the source directory on disk through a compile-time path, unlike kMain, which is
    // embedded in the program's resources.
    const QUrl gallery = QUrl::fromLocalFile(QStringLiteral(SCREENS_DIR "/HelperGallery.qml"));
    return {
        {"splash", kMain, [](QQuickView &) {}, 3000},
        {"splash-no-animation", kMain, [](QQuickView &) { Fungsi::instance().setAktifanimasisplash(false); }},
        {"busy-overlay", kMain, [](QQuickView &) { BusyOverlay::instance().show(); }},
        {"dialog-noInternet", kMain, [](QQuickView &) { Dialogs::instance().noInternet(); }},
        {"dialog-noResult", kMain, [](QQuickView &) { Dialogs::instance().noResult(QStringLiteral("Jadwal sudah penuh")); }},
        {"dialog-noResult-missing", kMain, [](QQuickView &) { Dialogs::instance().noResult(QString()); }},
        {"dialog-notiflogout", kMain, [](QQuickView &) { Dialogs::instance().notiflogout(); }},
        {"helpers", gallery, [](QQuickView &) {}},
        {"login", kMain, [](QQuickView &) { go("Login"); }},
        {"login-filled", kMain, [](QQuickView &) {
             Fungsi::instance().setControllerLoginEmail("budi.santoso@contoh.id");
             Fungsi::instance().setControllerLoginPassword("rahasia123");
             go("Login");
         }},
        {"login-empty-field", kMain, [](QQuickView &) {
             Fungsi::instance().setControllerLoginEmail("budi.santoso@contoh.id");
             go("Login");
             QTest::qWait(500);
             // The message is shown directly, without submitting the form, so this picture doesn't
             // depend on the login check.
             Dialogs::instance().show({"alert", "Gagal Login", "Isi semua kolom dengan benar", {"Kembali"}});
         }},
        {"lupa", kMain, [](QQuickView &) { go("Lupa"); }},
        {"register", kMain, [](QQuickView &) { go("Register"); }},
        {"register-messages", kMain, [](QQuickView &) {
             Fungsi &f = Fungsi::instance();
             f.setCemail("budi.santoso@contoh.id");
             f.setChp("12");
             f.setCpassword("abc");
             f.setCconf("abc");
             go("Register");
             QTest::qWait(400);
             RegisterModule::instance().registrasi();
             // Registration is attempted with deliberately short values, then any dialog it raised
             // is closed so that it doesn't cover the form in the picture.
             closeDialogs();
         }},
        {"register-mismatch", kMain, [](QQuickView &) {
             // The two passwords differ only by the final 3. Unlike the previous scene, nothing
             // closes dialogs afterwards, so one raised by registrasi stays in the picture.
             Fungsi::instance().setCpassword("rahasia123");
             Fungsi::instance().setCconf("rahasia12");
             RegisterModule::instance().setJk(0);
             go("Register");
             QTest::qWait(400);
             RegisterModule::instance().registrasi();
         }},
        {"home", kMain, [](QQuickView &) { signIn(); go("Home"); }, 3000},
        {"home-drawer", kMain, [](QQuickView &view) {
             signIn();
             go("Home");
             // The home screen needs time to load before its state can be found. If it still isn't
             // there, the drawer stays closed and the plain home screen is pictured.
             QTest::qWait(2500);
             if (auto *home = view.rootObject()->findChild<HomeState *>())
                 home->setDrawerOpen(true);
         }},
        {"home-exit", kMain, [](QQuickView &) {
             signIn();
             go("Home");
             QTest::qWait(2500);
             Navigator::instance().back();
         }},
        {"jadwal", kMain, [](QQuickView &) { signIn(); thisMonth(0); go("Jadwal"); }, 1500},
        {"jadwal-empty", kMain, [](QQuickView &) { signIn(); thisMonth(3); go("Jadwal"); }, 1500},
        {"jadwal2-paid", kMain, [](QQuickView &) { signIn(); bukajadwal("14"); }, 1500},
        {"jadwal2-free", kMain, [](QQuickView &) { signIn(); bukajadwal("11"); }, 1500},
        {"jadwal2-camera-sheet", kMain, [](QQuickView &view) {
             signIn();
             bukajadwal("12");
             // The schedule's state is looked up only after this wait. The jadwal2-confirm scene
             // takes the same steps and differs only in the schedule id, 14 instead of 12.
             QTest::qWait(1200);
             if (auto *state = view.rootObject()->findChild<Jadwal2State *>())
                 state->tekan();
         }},
        {"jadwal2-confirm", kMain, [](QQuickView &view) {
             signIn();
             bukajadwal("14");
             QTest::qWait(1200);
             if (auto *state = view.rootObject()->findChild<Jadwal2State *>())
                 state->tekan();
         }},
        {"jadwal-terbayar", kMain, [](QQuickView &) { signIn(); go("JadwalTerbayar", {{"ujianId", 11}}); }},
        {"pembayaran", kMain, [](QQuickView &) { signIn(); go("Notifikasi2", {{"pembayaranId", "PAY-1022"}}); }},
        {"promo", kMain, [](QQuickView &) { signIn(); go("Promo"); }, 1500},
        {"online-class", kMain, [](QQuickView &) { signIn(); thisMonth(0); go("OnlineClass"); }, 2000},
        {"online-class-detail", kMain, [](QQuickView &) { signIn(); go("OnlineClassDetail", {{"kelasId", "1"}, {"kembali", int(Layar::OnlineClass)}}); }, 2500},
        {"online-class-detail-single", kMain, [](QQuickView &) { signIn(); go("OnlineClassDetail", {{"kelasId", "2"}, {"kembali", int(Layar::Home)}}); }, 2500},
        {"banner-page", kMain, [](QQuickView &) { go("BannerWebView", {{"urlLink", server->baseUrl() + "info"}}); }},
        {"akun", kMain, [](QQuickView &) { signIn(); AkunProfil::instance().clear(); go("Akun", {{"dariSettings", true}}); }, 1500},
        {"akun-edit", kMain,
         [](QQuickView &view) {
             signIn();
             // AkunProfil is a single shared instance, so it is cleared before the screen opens;
             // otherwise a profile held from earlier could appear in place of a fresh load.
             AkunProfil::instance().clear();
             go("Akun", {{"dariSettings", true}});
             QTest::qWait(1200);
             if (auto *state = view.rootObject()->findChild<AkunState *>()) {
                 state->_upload(); // "Update Profil" opens the form
                 // Sets the photo path straight to a demo image, after the form is open and
                 // without going through a file chooser.
                 state->setFotoPath(QStringLiteral(DEMO_PUBLIC_DIR "/storage/tentor.png"));
             }
         }, 800},
        {"akun-pilih-foto", kMain,
         [](QQuickView &view) {
             static DesktopFileChooser chooser;
             // Must be registered before _choose runs below, and is static because only its
             // address is handed over.
             PlatformServices::instance().add<FileChooser>(&chooser);
             signIn();
             AkunProfil::instance().clear();
             go("Akun", {{"dariSettings", true}});
             QTest::qWait(1200);
             if (auto *state = view.rootObject()->findChild<AkunState *>()) {
                 state->_upload();
                 state->_choose();
             }
         }, 1200},
        {"akun-tanggal", kMain,
         [](QQuickView &view) {
             signIn();
             go("Akun", {{"dariSettings", true}});
             QTest::qWait(1200);
             if (auto *state = view.rootObject()->findChild<AkunState *>())
                 state->_upload();
             // The picker is found by its objectName and opened by calling its QML function by
             // name. Untyped QML parameters are matched as QVariant, so each number has to be
             // wrapped in one.
             if (auto *picker = view.rootObject()->findChild<QQuickItem *>("tanggalPicker"))
                 QMetaObject::invokeMethod(picker, "buka", Q_ARG(QVariant, 2001), Q_ARG(QVariant, 3), Q_ARG(QVariant, 5));
         }, 800},
        {"settings", kMain,
         [](QQuickView &) {
             signIn();
             Link::instance().setUserNama("Budi Santoso"); // as the home screen's header left them
             Link::instance().setUserAlamat("Jl. Merdeka No. 17\nBandung");
             go("Settings");
         }, 1500},
        {"password", kMain, [](QQuickView &) { signIn(); go("Password"); }},
        {"riwayat-pembayaran", kMain, [](QQuickView &) { signIn(); go("RiwayatPembayaran"); }, 1500},
        {"riwayat-kosong", kMain, [](QQuickView &) { signIn(); go("Riwayat"); }, 1500},
        {"riwayat", kMain, [](QQuickView &) { selesaikanSemua(); go("Riwayat"); }, 1500},
        {"nilai-menunggu", kMain, [](QQuickView &) {
             selesaikanSemua();
             // Set after the answers are sent and before the screen opens, so it hits the screen's
             // own request. The 3000 ms delay outlasts the 800 ms settle time, so the picture
             // shows the waiting state.
             server->setFault("api/ujian/nilai/*", "delay", {{"ms", "3000"}, {"times", "1"}});
             go("Nilai", {{"ujianId", "21"}});
         }, 800},
        {"nilai", kMain, [](QQuickView &) { selesaikanSemua(); go("Nilai", {{"ujianId", "21"}}); }, 1500},
        {"nilai-detail", kMain, [](QQuickView &view) {
             selesaikanSemua();
             go("Nilai", {{"ujianId", "21"}});
             QTest::qWait(1200);
             QMetaObject::invokeMethod(view.rootObject()->findChild<QObject *>("Nilai")->findChild<NilaiState *>(), "lihatDetail");
         }, 1000},
        {"nilai-detail-akhir", kMain, [](QQuickView &view) {
             selesaikanSemua();
             go("Nilai", {{"ujianId", "21"}});
             QTest::qWait(1200);
             auto *state = view.rootObject()->findChild<QObject *>("Nilai")->findChild<NilaiState *>();
             state->lihatDetail();
             // The detail view has to be opened first; the selection is then made within it.
             state->pilih(2);
         }, 1000},
        {"ebook", kMain, [](QQuickView &) { signIn(); go("EBook"); }, 2500},
        {"ebook-kategori", kMain, [](QQuickView &) {
             signIn();
             go("EBookKategori", {{"kategoriId", "1"}, {"judul", "TOEFL"}, {"kembali", QVariantMap{{"layar", int(Layar::EBook)}}}});
         }, 2500},
        {"ebook-biasa", kMain, [](QQuickView &) { signIn(); go("EBookBiasa"); }, 2500},
        {"ebook-populer", kMain, [](QQuickView &) { signIn(); go("EBookPopuler"); }, 2500},
        {"ebook-detail-diunduh", kMain, [](QQuickView &) {
             signIn();
             // Writing the PDF to the documents location before opening the page is what separates
             // this scene from ebook-detail-dibeli, which opens the same book 3 without it.
             simpanBuku("3", true);
             go("EBookDetail", {{"bukuId", "3"}});
         }, 2500},
        {"ebook-detail-dibeli", kMain, [](QQuickView &) { signIn(); go("EBookDetail", {{"bukuId", "3"}}); }, 2500},
        {"ebook-detail-belum", kMain, [](QQuickView &) { signIn(); go("EBookDetail", {{"bukuId", "7"}}); }, 2500},
        {"ebook-detail-unduh", kMain, [](QQuickView &) {
             signIn();
             go("EBookDetail", {{"bukuId", "2"}});
             QTest::qWait(1500);
             BusyOverlay::instance().show();
             QTest::qWait(50);
             // Progress is set by hand, with no download running: 1300000 of 3600000 is about 36
             // percent. The short wait before it lets the overlay process being shown first.
             BusyOverlay::instance().setKemajuan(1300000, 3600000);
         }, 800},
        {"ebook-viewer", kMain, [](QQuickView &) { bukaViewer("3"); }, 1500},
        {"ebook-viewer-kecil", kMain, [](QQuickView &) { bukaViewer("4"); }, 1500},
        {"ebook-viewer-rusak", kMain, [](QQuickView &) { bukaViewer("8"); }, 2000},
        {"galeri", kMain, [](QQuickView &) { signIn(); go("Galeri"); }, 2000},
        {"galeri2", kMain, [](QQuickView &) { signIn(); go("Galeri2", {{"galeriId", "1"}}); }, 2000},
        {"notifikasi-kosong", kMain, [](QQuickView &) { signIn(); go("Notifikasi"); }},
        {"notifikasi", kMain, [](QQuickView &) {
             signIn();
             QVariantList store;
             const auto add = [&store](const char *id, const char *tgl, const char *text, const char *status) {
                 store << QVariantMap{{"id", id}, {"tgl", tgl}, {"keterangan", text}, {"status", status}};
             };
             add("PAY-1021", "10 Desember 2026", "Pembayaran Tes Bahasa Inggris Reguler telah diterima", "success");
             add("PAY-1022", "10 Desember 2026", "Segera selesaikan pembayaran Tes Bahasa Inggris Akademik", "pending");
             add("PAY-1011", "12 Desember 2026", "Pendaftaran Simulasi Tes Bahasa Inggris berhasil", "success");
             add("PAY-1014", "14 Desember 2026", "Batas pembayaran Tes Bahasa Inggris Intensif besok pukul 12.00", "pending");
             // The list is stored before the screen opens, so the entries are in place when it
             // loads.
             Link::instance().setNotifikasi(store);
             go("Notifikasi");
         }},
        {"ujian-peraturan", kMain, [](QQuickView &) { signIn(); go("Home"); bukaujian("21"); }, 1500},
        {"ujian-struktur", kMain, [](QQuickView &) { bukaSeksi(1); }, 1500},
        {"ujian-struktur-kamera", kMain, [](QQuickView &) { kameraSintetis(); bukaSeksi(1, true); }, 2500},
        {"ujian-struktur-kamera-kecil", kMain, [](QQuickView &view) {
             kameraSintetis();
             bukaSeksi(1, true);
             if (auto *u = ujian(view))
                 u->togglePreview();
         }, 2500},
        {"ujian-struktur-enam-pilihan", kMain, [](QQuickView &view) {
             bukaSeksi(1);
             if (auto *u = ujian(view)) {
                 u->_bukasoal(5);
                 u->pilih(5);
             }
         }, 1500},
        {"ujian-panel", kMain, [](QQuickView &view) {
             bukaSeksi(1);
             if (auto *u = ujian(view))
                 u->_bukasoal(3);
             // The panel flag is a property of the screen's QML item, not of UjianState, so it is
             // set by name on the item itself.
             view.rootObject()->findChild<QQuickItem *>("Ujian")->setProperty("panelTerbuka", true);
         }, 1500},
        {"ujian-bacaan-konfirmasi", kMain, [](QQuickView &view) {
             bukaSeksi(2);
             if (auto *u = ujian(view))
                 u->siap();
         }, 1500},
        {"ujian-keluar", kMain, [](QQuickView &view) {
             bukaSeksi(1);
             // Called only for its 600 ms wait, so that the exam is loaded when the back action
             // arrives; the returned state isn't used.
             ujian(view);
             Navigator::instance().back();
         }, 1200},
        {"ujian-belum-tersimpan", kMain, [](QQuickView &view) {
             bukaSeksi(1);
             if (auto *u = ujian(view)) {
                 // Faults are added once the section is loaded, so loading isn't disturbed. The
                 // first closes a single answer request; the contact check has no such count.
                 server->setFault("api/ujian/jawab/*", "close", {{"times", "1"}});
                 server->setFault("api/kontak", "close", {});
                 u->pilih(1);
                 // The timer below fires during main's 1800 ms settle wait, which keeps events
                 // running. That leaves about 800 ms between closing the dialog and taking the
                 // picture.
                 u->simpanTombol();
                 // The candidate has read "Tidak ada koneksi" and closed it.
                 QTimer::singleShot(1000, [] { Dialogs::instance().closeAll(); });
             }
         }, 1800},
        {"ujian-lanjutkan", kMain, [](QQuickView &view) {
             bukaSeksi(1);
             if (auto *u = ujian(view)) {
                 // Window states are passed straight to the exam's state; the real window isn't
                 // minimised. It leaves and returns once, has its dialogs closed, then leaves
                 // again, and the picture is taken without a second return.
                 u->jendela(QWindow::Minimized);
                 u->jendela(QWindow::Windowed);
                 Dialogs::instance().closeAll();
                 u->jendela(QWindow::Minimized);
             }
         }, 1200},
        {"ujian-listening-putar", kMain, [](QQuickView &) { bukaSeksi(0); }, 2500},
        {"ujian-listening-memuat", kMain, [](QQuickView &) {
             // The media reply hangs for 4000 ms, longer than bukaSeksi plus the 1500 ms settle
             // time, so the picture catches the audio still loading.
             server->setFault("api/ujian/media/*", "hang", {{"ms", "4000"}, {"times", "1"}});
             bukaSeksi(0);
         }, 1500},
        {"ujian-listening-unduh", kMain, [](QQuickView &) {
             // Only the first media request is cut off. closeDialogs then waits for the resulting
             // message and removes it, leaving the screen beneath it visible.
             server->setFault("api/ujian/media/*", "close", {{"times", "1"}});
             bukaSeksi(0);
             closeDialogs();
         }, 300},
        {"ujian-listening-jeda", kMain, [](QQuickView &view) {
             bukaSeksi(0);
             // Together with the 600 ms inside ujian, this gives the audio about 2.1 seconds to
             // load and start before the sound button is used.
             QTest::qWait(1500);
             if (auto *u = ujian(view))
                 u->tombolSuara();
         }, 800},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    DesktopServices::prepareEnvironment();
    // Must be set before QGuiApplication is constructed, because the constructor picks the
    // platform plugin. With offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        qCritical("usage: screens OUTPUT_DIR [WIDTHxHEIGHT ...]");
        return 2;
    }
    const QString out = args.at(1);
    QDir().mkpath(out);
    QStringList sizes = args.mid(2);
    if (sizes.isEmpty())
        sizes = {"1024x640", "1366x768", "1280x720", "1920x1080"};

    // Lives until main returns, so the global pointer set below stays valid for every scene.
    DemoServer demo;
    if (!demo.isRunning()) {
        qCritical("the stand-in back end did not start");
        return 1;
    }
    server = &demo;

    // Counts scenes that failed to load or to save. The run carries on after a failure, and the
    // exit code is 1 if there was at least one.
    int failures = 0;
    for (const QString &size : sizes) {
        const QStringList wh = size.split('x');
        // "1024x640" becomes 1024 by 640. A missing or non-numeric part becomes 0, because value
        // returns an empty string past the end and toInt returns 0 on failure.
        const QSize windowSize(wh.value(0).toInt(), wh.value(1).toInt());
        // When unset it is empty, and every name starts with an empty string, so all scenes run.
        // The prefix "ebook-detail" selects four.
        const QString only = qEnvironmentVariable("SCREENS_ONLY"); // a name prefix, to render a few
        for (const Scene &scene : scenes()) {
            if (!scene.name.startsWith(only))
                continue;
            // Each scene gets its own platform, settings and view. The platform is declared first
            // and so destroyed last, after the view and its QML objects are gone.
            TestPlatform platform;
            AppSettings settings;
            settings.serverBaseUrl = demo.baseUrl();
            settings.caFile = DemoServer::caFile();
            QQuickView view;
            // Has to come before setSource, since the engine must be set up when the QML is
            // loaded.
            App::prepareEngine(*view.engine(), settings);
            view.setResizeMode(QQuickView::SizeRootObjectToView);
            view.resize(windowSize);
            // The window size is also given to Fungsi, before loading, so that QML reading it sees
            // the right size from the start.
            Fungsi::instance().setQw(windowSize.width());
            Fungsi::instance().setQh(windowSize.height());
            view.setSource(scene.source);
            // Both sources are local, so loading has finished here and the status is final. A
            // scene with QML errors is reported and skipped, and the next one still runs.
            if (view.status() != QQuickView::Ready) {
                qCritical() << scene.name << view.errors();
                ++failures;
                continue;
            }
            view.show();
            QTest::qWait(100);
            scene.before(view);
            QTest::qWait(scene.settleMs);
            // For example OUTPUT_DIR/home-1024x640.png. Passing all three strings to one arg call
            // replaces them in a single pass, so a percent sign in the directory name isn't taken
            // for a placeholder.
            const QString file = QStringLiteral("%1/%2-%3.png").arg(out, scene.name, size);
            if (!view.grabWindow().save(file)) {
                qCritical() << "could not write" << file;
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
