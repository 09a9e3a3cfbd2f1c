#include "exam/answersaver.h"

#include "core/hasil.h"
#include "core/link.h"
#include "core/log.h"
#include "core/serverapi.h"
#include "ui/dialogs.h"

namespace {
const QString kTidakTerjadi = QStringLiteral("Tidak terjadi apa apa");
} // namespace

AnswerSaver::AnswerSaver(QObject *parent)
    : QObject(parent)
{
    m_probe.setSingleShot(true);
    connect(&m_probe, &QTimer::timeout, this, &AnswerSaver::lookForTheServer);
}

int AnswerSaver::probeDelayMs(int step)
{
    return step < 3 ? 1000 << step : 5000;
}

QString AnswerSaver::address(const Answer &a) const
{
    return Link::instance().alamat(QStringLiteral("api/ujian/jawab/%1/%2/%3/%4/%5")
                                       .arg(m_ujianId)
                                       .arg(a.categoryId)
                                       .arg(a.questcollId)
                                       .arg(a.soalId)
                                       .arg(a.jawaban));
}

bool AnswerSaver::save(const Answer &a)
{
    if (m_saving)
        return false;
    m_saving = true;
    const quint64 seq = ++m_seq;

    ApiOptions options;
    options.urgent = true;
    options.failureDialog = false; // shown here, once until a save succeeds
    options.readAfter401 = true;
    options.onFailure = [this, seq, a] { failed(seq, a); };
    ServerApi::instance().get(
        address(a), this,
        [this, seq, a](const ApiReply &reply) {
            const bool awaited = m_saving && seq == m_seq;
            if (reply.status == 401) { // the sign-in has ended; the client signs out
                if (awaited)
                    finish(a, false);
                return true;
            }
            const bool success = Hasil(reply.object()).is(u"success");
            if (!awaited) {
                // Its wait had ended, but the server did record it.
                if (!success)
                    return true;
                m_errorShown = false; // the next failure is shown again
                if (m_unsaved == a)
                    setUnsaved(std::nullopt);
                if (record(seq, a))
                    emit savedLate(a.soalId, a.jawaban);
                return true;
            }
            // Answered: nothing waits to be sent again (a refusal is shown
            // and pressed again).
            setUnsaved(std::nullopt);
            if (!success) {
                qCInfo(lcExam) << "answer to question" << a.soalId << "not taken by the server";
                if (!m_errorShown)
                    Dialogs::instance().noResult(kTidakTerjadi);
                m_errorShown = true;
                finish(a, false);
                return true;
            }
            qCInfo(lcExam) << "answer to question" << a.soalId << "saved";
            m_errorShown = false;
            record(seq, a);
            finish(a, true);
            return true;
        },
        options);
    return true;
}

void AnswerSaver::failed(quint64 seq, const Answer &a)
{
    qCInfo(lcExam) << "answer to question" << a.soalId << "not saved: no answer from the server";
    if (!m_saving || seq != m_seq)
        return;
    if (!m_errorShown)
        Dialogs::instance().noInternet();
    m_errorShown = true;
    // A different answer waits from the first look again.
    if (m_unsaved != a)
        m_probeStep = 0;
    setUnsaved(a);
    m_probe.start(probeDelayMs(m_probeStep));
    finish(a, false);
}

void AnswerSaver::finish(const Answer &a, bool success)
{
    if (success)
        emit saved(a);
    else
        emit notSaved(a);
    m_saving = false;
}

void AnswerSaver::setUnsaved(std::optional<Answer> a)
{
    if (!a)
        m_probe.stop();
    if (m_unsaved == a)
        return;
    m_unsaved = a;
    emit unsavedChanged();
}

void AnswerSaver::forgetUnsaved()
{
    if (m_unsaved)
        qCInfo(lcExam) << "unsaved answer to question" << m_unsaved->soalId << "not sent again: the screen moved on";
    setUnsaved(std::nullopt);
}

void AnswerSaver::lookLater(qint64 spentMs)
{
    m_probe.start(int(std::max<qint64>(0, probeDelayMs(m_probeStep) - spentMs)));
}

void AnswerSaver::lookForTheServer()
{
    if (!m_unsaved || m_probing)
        return;
    if (m_saving) { // a press is on its way: it tells
        lookLater();
        return;
    }
    m_probing = true;
    m_lookClock.start();
    ApiOptions options = ApiOptions::silent();
    options.timeLimitMs = 5000;
    options.urgent = true; // the exam's: the stream gives way to it too
    options.onFailure = [this] {
        m_probing = false;
        m_probeStep = std::min(m_probeStep + 1, 3);
        // Counted from the look's start: a look that waited its whole time
        // limit is followed by the next at once, not a wait later.
        if (m_unsaved)
            lookLater(m_lookClock.elapsed());
    };
    ServerApi::instance().get(
        Link::instance().alamat(QStringLiteral("api/kontak")), this,
        [this](const ApiReply &) {
            // Any answer: the server can be reached again.
            m_probing = false;
            if (!m_unsaved)
                return true;
            m_probeStep = std::min(m_probeStep + 1, 3);
            if (!m_saving)
                emit serverAnswers(*m_unsaved);
            // Nothing sent (a finish on its way, or a press): look again.
            if (m_unsaved && !m_saving)
                lookLater();
            return true;
        },
        options);
}

bool AnswerSaver::record(quint64 seq, const Answer &a)
{
    auto it = m_successes.find(a.soalId);
    if (it == m_successes.end() || it->seq < seq) {
        m_successes.insert(a.soalId, {seq, a, false});
        return true;
    }
    // An older save's success after a newer one's: the server may now hold
    // the older answer. The newest answer, the one shown, goes again once.
    if (!it->sentAgain) {
        it->sentAgain = true;
        sendAgain(it->answer);
    }
    return false;
}

void AnswerSaver::sendAgain(const Answer &a)
{
    qCDebug(lcExam) << "an older answer arrived late; sending the newest again for question" << a.soalId;
    ApiOptions options = ApiOptions::silent();
    options.urgent = true;
    ServerApi::instance().get(
        address(a), this,
        [a](const ApiReply &reply) {
            if (!Hasil(reply.object()).is(u"success"))
                qCDebug(lcExam) << "the newest answer was not taken again for question" << a.soalId;
            return true;
        },
        options);
}
