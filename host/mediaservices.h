#pragma once
// The media services themselves, in the "zevanta-media" library.

#include "gstcamera.h"
#include "mediamodule.h"

#include <memory>

// Qt PDF (PDFium): the document is loaded once and pages are drawn on demand,
// after a checker process has opened it within a time limit.
class DesktopPdfRenderer : public PdfRenderer {
public:
    static constexpr int kCheckLimitMs = 4000;
    std::unique_ptr<PdfDocument> open(const QString &path) override;
    void setCheckLimit(int ms) { m_limitMs = ms; }
    // The checker program; "" when it is missing.
    static QString checker();

private:
    bool passesCheck(const QString &path) const;
    int m_limitMs = kCheckLimitMs;
};

// Listening audio through Qt Multimedia (GStreamer). Without a sound device
// the media still plays, to no output; nothing here waits on the device.
class DesktopAudioPlayer : public AudioPlayer {
public:
    DesktopAudioPlayer();
    ~DesktopAudioPlayer() override;
    bool initialize() override;
    bool load(const QString &path) override;
    bool play() override;
    bool pause() override;
    bool stop() override;
    void setEnded(std::function<void()> ended) override;
    void setFailed(std::function<void()> failed) override;

private:
    struct Media;
    std::unique_ptr<Media> m_media;
    std::function<void()> m_ended;
    std::function<void()> m_failed;
};
