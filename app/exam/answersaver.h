#pragma once
// Sends the exam's answers to the server one at a time and keeps what the
// server holds true to what the candidate saw. Each save is numbered: a late
// answer to an older save never moves the screen, and where it lands after a
// newer one for the same question, the newer answer goes again. A failure is
// shown once until a save succeeds. An answer that found no server at all is
// kept, the server is looked for with growing waits, and when it answers the
// owner is asked to send that answer again.

#include "appexport.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class APP_EXPORT AnswerSaver : public QObject {
    Q_OBJECT

public:
    struct Answer {
        qint64 soalId = 0;
        qint64 jawaban = 0;
        qint64 questcollId = 0;
        qint64 categoryId = 0;
        bool operator==(const Answer &) const = default;
    };

    explicit AnswerSaver(QObject *parent = nullptr);

    void setExam(const QString &ujianId) { m_ujianId = ujianId; }
    // Sends one answer; false while another is on its way (one per press).
    bool save(const Answer &a);
    bool saving() const { return m_saving; }
    // The newest answer that found no server, waiting to be sent again.
    const std::optional<Answer> &unsaved() const { return m_unsaved; }
    // The owner will not send it again (the screen moved on).
    void forgetUnsaved();
    // The waits between looks for the server while an answer is unsaved:
    // 1, 2, 4 s, then every 5 s, each from the start of the look before.
    static int probeDelayMs(int step);

signals:
    // The outcome of the save on its way. On every outcome saving() still
    // holds until the handlers return.
    void saved(const AnswerSaver::Answer &a);
    void notSaved(const AnswerSaver::Answer &a);
    // A save whose wait had ended was recorded after all: the question's
    // answer now. Not emitted where a newer save succeeded first.
    void savedLate(qint64 soalId, qint64 jawaban);
    // The server answers again: the owner sends `a` with save(), calls
    // forgetUnsaved(), or leaves it for the next look.
    void serverAnswers(const AnswerSaver::Answer &a);
    void unsavedChanged();

private:
    QString address(const Answer &a) const;
    void finish(const Answer &a, bool success);
    void failed(quint64 seq, const Answer &a);
    void setUnsaved(std::optional<Answer> a);
    // Records a success; false when a save sent later already succeeded
    // for the same question (the newer answer is then sent again, once).
    bool record(quint64 seq, const Answer &a);
    void sendAgain(const Answer &a);
    void lookForTheServer();
    // The next look, `spentMs` of its wait already spent.
    void lookLater(qint64 spentMs = 0);

    QString m_ujianId;
    bool m_saving = false;
    quint64 m_seq = 0;
    bool m_errorShown = false;
    struct Success {
        quint64 seq = 0;
        Answer answer;
        bool sentAgain = false;
    };
    QHash<qint64, Success> m_successes; // by question
    std::optional<Answer> m_unsaved;
    QTimer m_probe;
    int m_probeStep = 0;
    QElapsedTimer m_lookClock;
    bool m_probing = false; // a look is on its way
};
