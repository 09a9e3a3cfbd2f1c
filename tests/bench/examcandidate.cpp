// A scripted candidate in a process of its own, for the run in which the
// client is killed (bench/chaos --kill): a SIGKILL may come at any moment.
//   examcandidate BASE_URL SEED
// It keeps the real per-user files (XDG_DATA_HOME, XDG_RUNTIME_DIR): signs in
// through the login screen unless a token is stored, enters the open section
// of test 21 and answers it through the screen. Prints, each line at once:
//   signed-in                    through the login screen
//   entered section=C countdown=T questions=Q,.. shown=Q:A,..
//                                the section opened; what it shows as saved
//   saved Q:A                    the screen shows this answer as saved
//   done                         every section is done

#include "appview.h"
#include "desktopservices.h"
#include "core/link.h"
#include "platform/platformservices.h"
#include "core/sharedfiles.h"
#include "exam/bukaujian.h"
#include "exam/ujianstate.h"
#include "exam/ujianw.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <cstdio>

namespace {
void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool signIn(AppView &view)
{
    Navigator::instance().replace(Layar::Login);
    if (!QTest::qWaitFor([&view] { return view.currentName() == u"Login"; }) || !view.settle())
        return false;
    if (!view.click("email"))
        return false;
    view.type(QStringLiteral("budi.santoso@contoh.id"));
    if (!view.click("password"))
        return false;
    view.type(QStringLiteral("rahasia123"));
    if (!view.click("masuk"))
        return false;
    return QTest::qWaitFor([&view] { return view.currentName() == u"Home"; }, 15000);
}
} // namespace

int main(int argc, char *argv[])
{
    DesktopServices::prepareEnvironment();
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: examcandidate BASE_URL SEED\n");
        return 2;
    }
    QRandomGenerator rng(quint32(QString::fromLatin1(argv[2]).toUInt()));
    AppView view(QString::fromLatin1(argv[1]));
    DesktopPaths paths; // the files outlive the process, as the client's do
    PlatformServices::instance().add<PathService>(&paths);
    if (!view.load())
        return 1;
    if (const auto token = SharedFiles().readToken(); token && !token->isEmpty()) {
        Link::instance().setToken(*token);
        Link::instance().setIsLogin(true);
        Navigator::instance().replace(Layar::Home);
    } else if (signIn(view)) {
        say(QStringLiteral("signed-in"));
    } else {
        return 1;
    }

    const UjianState *entered = nullptr;
    for (int step = 0; step < 1000; ++step) {
        if (!waitSettled() || !view.settle())
            return 1;
        const QString layar = view.currentName();
        auto *u = layar == u"Ujian" ? view.currentItem()->findChild<UjianState *>() : nullptr;
        const QString top = Dialogs::instance().open().isEmpty() ? QString() : Dialogs::instance().topContent();
        if (u && (top.startsWith(QStringLiteral("Kamu baru selesai")) || top.startsWith(QStringLiteral("Selesai Ujian")))) {
            chooseOnTopDialog(1); // finish the section
            continue;
        }
        if (top == u"Kamu telah mengerjakan Section ini") {
            say(QStringLiteral("done"));
            return 0;
        }
        Dialogs::instance().closeAll();
        if (layar == u"Login") {
            if (!signIn(view))
                return 1;
            say(QStringLiteral("signed-in"));
            continue;
        }
        if (!u) {
            masukujian(QStringLiteral("21"));
            continue;
        }
        const QList<Soal> &soal = u->dokumen().questions;
        if (u != entered) {
            entered = u;
            QStringList ids, shown;
            for (const Soal &s : soal) {
                ids << QString::number(s.id);
                if (s.dijawab)
                    shown << QStringLiteral("%1:%2").arg(s.id).arg(*s.dijawab);
            }
            say(QStringLiteral("entered section=%1 countdown=%2 questions=%3 shown=%4")
                    .arg(u->dokumen().categoryId)
                    .arg(u->countdown()->teks().remove(QLatin1Char(' ')), ids.join(u','), shown.join(u',')));
        }
        int unsaved = 0;
        while (unsaved < soal.size() && soal.at(unsaved).dijawab)
            ++unsaved;
        if (unsaved == soal.size()) {
            u->siap();
            continue;
        }
        if (u->currentNo() != unsaved + 1)
            u->_bukasoal(unsaved + 1);
        const int pilihan = int(rng.bounded(qsizetype(soal.at(unsaved).answers.size())));
        if (!view.click(QByteArray("pilihan" + QByteArray::number(pilihan)).constData()) || !view.click("tombolSimpan"))
            return 1;
        if (!QTest::qWaitFor([u] { return !u->saving(); }, 15000))
            return 1;
        const Soal &s = u->dokumen().soal(unsaved + 1);
        if (s.dijawab)
            say(QStringLiteral("saved %1:%2").arg(s.id).arg(*s.dijawab));
    }
    return 1;
}
