#pragma once
// The listening audio of the exam: fetches a question's audio from the
// server into its audio file and plays it with the one audio player of the
// process. While audio is being fetched the countdown stands still.

#include "appexport.h"

#include <QObject>

class AudioPlayer;

class APP_EXPORT SuaraUjian : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Fetch question `id`'s audio and play it; after a pause on the same
    // question's audio, resume.
    void play(qint64 id);
    // Load the question's audio file into the player and play it.
    void play2(qint64 id);
    void stop();
    void pause();

    static constexpr int kBatasMulaiMs = 60000;

private:
    static AudioPlayer *pemutar();
    void tulisDanPutar(qint64 id, const QByteArray &body);
    // The question whose audio the player holds; -1 when none.
    qint64 m_idDiputar = -1;
    qint64 m_panjang = -1;
};
