// Shared by the exam tests: the stand-in's section documents, what the
// server saw, and a fresh stand-in with the exam screen on it.
#pragma once

#include "appview.h"
#include "demoserver.h"
#include "core/catatanjalan.h"
#include "core/localfiles.h"
#include "core/link.h"
#include "core/httpstransport.h"
#include "core/serverapi.h"
#include "exam/berkasujian.h"
#include "exam/bukaujian.h"
#include "exam/dokumenujian.h"
#include "exam/jendela.h"
#include "exam/modulujian.h"
#include "exam/ujianstate.h"
#include "exam/ujianw.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QTest>
#include <QWindow>
#include <cctype>
#include <map>
#include <memory>

namespace examtest {

inline const QString kMacet = QStringLiteral("Suara gagal didownload, silahkan cek koneksi internet anda dan tekan tombol "
                                      "'Download Ulang', pastikan anda tidak keluar dari aplikasi");

// The stand-in's section documents: 0 Listening (method 1, every question
// with audio), 1 Structure (method 0, seven questions), 2 Reading (method 0,
// question 3 with audio).
inline QJsonObject dokumen(DemoServer &server, int seksi)
{
    return QJsonDocument::fromJson(server.get(QStringLiteral("__dokumen/%1").arg(seksi), {}).value_or("")).object();
}

inline QString teks(const QJsonObject &doc)
{
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact));
}

// `doc` with its method and the questions' media changed.
inline QJsonObject diubah(QJsonObject doc, int method, const QMap<int, QString> &media = {})
{
    QJsonObject cat = doc["categories"].toObject();
    if (method < 0)
        cat.remove("method"); // a document that names no method
    else
        cat["method"] = method;
    doc["categories"] = cat;
    QJsonArray qs = doc["questions"].toArray();
    for (auto it = media.begin(); it != media.end(); ++it) {
        QJsonObject q = qs[it.key() - 1].toObject();
        q["media"] = it.value();
        qs[it.key() - 1] = q;
    }
    doc["questions"] = qs;
    return doc;
}

inline QJsonObject tanpaSuara(const QJsonObject &doc, int method)
{
    QMap<int, QString> media;
    for (int n = 1; n <= doc["questions"].toArray().size(); ++n)
        media[n] = "0";
    return diubah(doc, method, media);
}

// Targets the server saw, in order, that start with `prefix`.
inline QStringList targets(const DemoServer &server, const QString &prefix)
{
    QStringList list;
    for (const QJsonObject &r : server.requests()) {
        const QString t = r.value("target").toString();
        if (t.startsWith(prefix))
            list << t;
    }
    return list;
}

// The last answer per question of test 21 in the server's ledger.
inline std::map<qint64, qint64> ledger(DemoServer &server)
{
    std::map<qint64, qint64> last;
    const QJsonArray rows = QJsonDocument::fromJson(server.get("__ledger", {}).value_or("")).array();
    for (const QJsonValue &r : rows)
        if (r["ujian"].toInteger() == 21)
            last[r["soal"].toInteger()] = r["jawaban"].toInteger();
    return last;
}

inline std::map<qint64, qint64> tersimpan(const UjianState &u)
{
    std::map<qint64, qint64> saved;
    for (const Soal &s : u.dokumen().questions)
        if (s.dijawab)
            saved[s.id] = *s.dijawab;
    return saved;
}

// Chooses answer i of the current question and saves it; waits for the answer.
inline void jawab(UjianState &u, int i)
{
    u.pilih(i);
    u.simpanTombol();
    QVERIFY(waitSettled());
}

// The exam state of the screen shown, once the screen has settled; nullptr
// when it does not settle or shows no exam.
inline UjianState *examOf(AppView &view)
{
    return view.settle() ? view.currentItem()->findChild<UjianState *>() : nullptr;
}

// The object name of what has the keyboard focus; empty for nothing.
inline QString focusName(const AppView &view)
{
    const QQuickItem *f = view.view.activeFocusItem();
    return f ? f->objectName() : QString();
}

} // namespace examtest
using namespace examtest;

class ExamTest : public QObject {
protected:
    std::unique_ptr<DemoServer> m_server;

    // Test 21 is paid for by the seeded candidate; a fresh server per test
    // where a section gets finished.
    void fresh()
    {
        m_server = std::make_unique<DemoServer>();
        QVERIFY(m_server->isRunning());
        m_server->signInApp();
    }

    // A fresh stand-in and the exam screen of section `seksi` on it, as
    // entering it leaves it; nullptr when it does not come up.
    std::unique_ptr<AppView> ujianDiLayar(int seksi)
    {
        m_server = std::make_unique<DemoServer>();
        if (!m_server->isRunning())
            return nullptr;
        auto view = std::make_unique<AppView>(m_server->baseUrl());
        m_server->signInApp();
        if (!view->load())
            return nullptr;
        Navigator::instance().replace(Layar::Ujian, {{"ujianId", "21"}, {"dokumen", teks(dokumen(*m_server, seksi))}});
        if (!QTest::qWaitFor([&view] { return view->currentName() == u"Ujian"; }))
            return nullptr;
        return view;
    }


    // Every test starts with the default time limit.
    void resetTimeLimit() { ServerApi::instance().setTimeLimit(ServerApi::kDefaultTimeLimitMs); }
};
