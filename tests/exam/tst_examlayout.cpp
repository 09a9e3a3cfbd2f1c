// The exam screen on the candidates' own screens: what is in sight without
// scrolling at common laptop sizes and scale factors, where a long passage
// stands, and where the scroll bars and the camera preview go.

#include "appview.h"
#include "demoserver.h"
#include "core/fungsi.h"
#include "exam/ujianstate.h"
#include "ui/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A question of three lines with five options, as the stand-in's section
// `seksi` (0 Listening with audio, 1 Structure, 2 Reading) would send it.
void tigaBarisLimaPilihan(QJsonObject &doc)
{
    QJsonArray questions = doc["questions"].toArray();
    QJsonObject q = questions[0].toObject();
    q["question_name"] = QStringLiteral(
        "<p>Dengarkan percakapan berikut dengan saksama, lalu pilih jawaban yang paling tepat untuk pertanyaan "
        "di bawah ini. The speakers talk about the new timetable of the university library, which opens earlier "
        "during the examination weeks and closes later than usual on Fridays. <b>What does the man still need to "
        "do before the library closes?</b></p>");
    QJsonArray answers;
    const char *texts[] = {"Return the books he borrowed last month", "Ask the librarian about the new timetable",
                           "Pay the fine for a late return", "Reserve a room for the study group",
                           "Check the opening hours on the notice board"};
    for (int i = 0; i < 5; ++i)
        answers.append(QJsonObject{{"id", q["id"].toInteger() * 10 + i + 1}, {"answer_name", QString::fromLatin1(texts[i])}});
    q["answers"] = answers;
    questions[0] = q;
    doc["questions"] = questions;
}

// The same passage four times and six long options: every pane scrolls.
void panjangSekali(QJsonObject &doc)
{
    QJsonArray questions = doc["questions"].toArray();
    QJsonObject q = questions[0].toObject();
    const QString passage = q["question_name"].toString();
    q["question_name"] = passage + passage + passage + passage;
    QJsonArray answers;
    for (int i = 0; i < 6; ++i)
        answers.append(QJsonObject{{"id", q["id"].toInteger() * 10 + i + 1},
                                   {"answer_name", QStringLiteral("An option long enough to wrap onto a second line in a "
                                                                  "narrow window, number %1, with some more words")
                                                       .arg(i + 1)}});
    q["answers"] = answers;
    questions[0] = q;
    doc["questions"] = questions;
}

QRectF inScene(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Inside the window and inside every clipping item around it (a pane
// scrolled away hides it), with a size.
bool inSight(const QQuickItem *item, QSizeF window)
{
    if (!item || !item->isVisible() || item->height() <= 0)
        return false;
    const QRectF r = inScene(item);
    if (!QRectF(QPointF(0, 0), window).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
        return false;
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->clip() && !inScene(p).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            return false;
    return true;
}

template <typename F> void eachItem(QQuickItem *root, const F &f)
{
    f(root);
    for (QQuickItem *child : root->childItems())
        eachItem(child, f);
}

} // namespace

class TestExamLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoServer> m_server;

    // The exam screen of section `seksi`, with the camera preview, changed
    // by `ubah`, in a window of `size`; nullptr when it does not come up.
    std::unique_ptr<AppView> ujianDiLayar(int seksi, QSize size, const std::function<void(QJsonObject &)> &ubah = {})
    {
        // One stand-in for every case: nothing here is saved or finished.
        if (!m_server)
            m_server = std::make_unique<DemoServer>();
        if (!m_server->isRunning())
            return nullptr;
        auto view = std::make_unique<AppView>(m_server->baseUrl());
        m_server->signInApp();
        view->view.resize(size);
        Fungsi::instance().setQw(size.width());
        Fungsi::instance().setQh(size.height());
        if (!view->load())
            return nullptr;
        QJsonObject doc = QJsonDocument::fromJson(
                              m_server->get(QStringLiteral("__dokumen/%1?streaming=y").arg(seksi), {}).value_or(""))
                              .object();
        if (ubah)
            ubah(doc);
        Navigator::instance().replace(
            Layar::Ujian, {{"ujianId", "21"}, {"dokumen", QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact))}});
        if (!QTest::qWaitFor([&view] { return view->currentName() == u"Ujian"; }) || !view->settle() || !view->drawn())
            return nullptr;
        return view;
    }

private slots:
    // A three-line question with five options, a listening one with its
    // audio button too, is whole in the window with the camera preview
    // shown: nothing to scroll, the preview beside the card, never over it.
    // Scale factors are their logical window sizes.
    void wholeQuestionInSight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("seksi");
        const struct {
            int width, height;
            double scale;
        } screens[] = {{1024, 600, 1},   {1024, 640, 1},   {1280, 720, 1},    {1366, 768, 1},
                       {1920, 1080, 1},  {2560, 1440, 1},  {1366, 768, 1.25}, {1920, 1080, 1.25},
                       {1366, 768, 1.5}, {1920, 1080, 1.5}, {1920, 1080, 2},  {2560, 1440, 2}};
        for (const auto &screen : screens) {
            const QSize size(qRound(screen.width / screen.scale), qRound(screen.height / screen.scale));
            const QByteArray name = QByteArray::number(screen.width) + "x" + QByteArray::number(screen.height) + " @"
                + QByteArray::number(screen.scale);
            QTest::newRow(name + " listening") << size << 0;
            QTest::newRow(name + " structure") << size << 1;
        }
    }
    void wholeQuestionInSight()
    {
        QFETCH(QSize, size);
        QFETCH(int, seksi);
        auto screen = ujianDiLayar(seksi, size, tigaBarisLimaPilihan);
        QVERIFY(screen);
        AppView &view = *screen;
        auto *u = view.currentItem()->findChild<UjianState *>();
        QVERIFY(u);
        QCOMPARE(u->pilihan()->rowCount(), 5);

        QStringList names{"barProgres", "hitungan", "nomorSoal", "ujianw", "teksSoal", "tombolSimpan"};
        for (int i = 0; i < 5; ++i)
            names << QStringLiteral("pilihan%1").arg(i);
        if (seksi == 0)
            names << "tombolSuara";
        else
            names << "tombolLewati";
        for (const QString &name : names)
            QVERIFY2(inSight(view.find(name.toLatin1().constData()), size), qPrintable(name));
        for (const char *pane : {"halamanUjian", "gulirUjian", "gulirPilihan"}) {
            QQuickItem *flickable = view.find(pane);
            QVERIFY2(flickable->property("contentHeight").toReal() <= flickable->height() + 0.5, pane);
        }
        QQuickItem *preview = view.find("pratinjauKamera");
        QVERIFY(inSight(preview, size));
        QVERIFY(!inScene(preview).intersects(inScene(view.find("kartuSoal"))));
    }

    // Where the window is wider than 16:10 a reading passage stands beside
    // its options (both in sight, side by side); a 16:10 window keeps one
    // column, the passage above its options.
    void passageBesideItsOptions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        QTest::newRow("1366x768") << QSize(1366, 768) << true;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
        QTest::newRow("1024x640") << QSize(1024, 640) << false;
    }
    void passageBesideItsOptions()
    {
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        auto screen = ujianDiLayar(2, size);
        QVERIFY(screen);
        AppView &view = *screen;
        const QRectF passage = inScene(view.find("teksSoal"));
        QVERIFY(inSight(view.find("teksSoal"), size));
        for (const char *name : {"pilihan0", "pilihan3", "tombolSimpan"})
            QVERIFY2(inSight(view.find(name), size), name);
        const QRectF option = inScene(view.find("pilihan0"));
        if (beside) {
            QVERIFY(option.left() >= passage.right());
            QVERIFY(option.top() < passage.bottom());
        } else {
            QVERIFY(option.top() >= passage.bottom());
        }

        // The next question, a short one with audio, goes back to one column.
        auto *u = view.currentItem()->findChild<UjianState *>();
        u->_bukasoal(3);
        QVERIFY(view.drawn());
        QVERIFY(inScene(view.find("pilihan0")).top() >= inScene(view.find("teksSoal")).bottom());
    }

    // A passage and options too long for any pane: each pane scrolls, its
    // scroll bar in a gutter of its own, crossing no text.
    void scrollBarsCrossNoText_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x600") << QSize(1024, 600);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void scrollBarsCrossNoText()
    {
        QFETCH(QSize, size);
        auto screen = ujianDiLayar(2, size, panjangSekali);
        QVERIFY(screen);
        AppView &view = *screen;
        QList<QQuickItem *> bars, texts;
        eachItem(view.currentItem(), [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickScrollBar") && item->opacity() > 0)
                bars << item;
            else if (item->inherits("QQuickText"))
                texts << item;
        });
        QCOMPARE(bars.size(), 2);
        for (QQuickItem *bar : bars)
            for (QQuickItem *text : texts)
                QVERIFY2(!inScene(bar).intersects(inScene(text)),
                         qPrintable(QStringLiteral("%1 under a scroll bar").arg(text->property("text").toString().left(40))));
    }
};

QTEST_MAIN(TestExamLayout)
#include "tst_examlayout.moc"
