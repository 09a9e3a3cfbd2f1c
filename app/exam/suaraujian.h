#pragma once
// The listening audio of the exam: fetches a question's audio from the
// server into its audio file and plays it with the one audio player of the
// process. While audio is being fetched the countdown stands still.

#include "appexport.h"

#include <QByteArray>
#include <QObject>
#include <memory>

class AudioPlayer;
class Unduhan;

class APP_EXPORT SuaraUjian : public QObject {
    Q_OBJECT

public:
    explicit SuaraUjian(QObject *parent = nullptr);
    ~SuaraUjian() override;

    // Fetch question `id`'s audio and play it; after a pause on the same
    // question's audio, resume.
    void play(qint64 id);
    // Load the question's audio file into the player and play it.
    void play2(qint64 id);
    void stop();
    void pause();

    // Fetches question `id`'s audio ahead, while nothing of the exam's own
    // is awaited: play(id) then plays it at once. One clip is kept.
    void prefetch(qint64 id);

    static constexpr int kBatasMulaiMs = 60000;

private:
    void startPrefetch();
    void cancelPrefetch();
    static AudioPlayer *pemutar();
    void tulisDanPutar(qint64 id, const QByteArray &body);
    // The question whose audio the player holds; -1 when none.
    qint64 m_idDiputar = -1;
    qint64 m_panjang = -1;
    // The clip being fetched ahead (its question and transfer), and the one
    // fetched whole, waiting to be played.
    qint64 m_aheadId = -1;
    std::shared_ptr<Unduhan> m_ahead;
    qint64 m_readyId = -1;
    QByteArray m_ready;
};
