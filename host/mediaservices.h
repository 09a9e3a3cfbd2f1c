#pragma once
// The media services themselves, in the "zevanta-media" library.

#include "gstcamera.h"
#include "mediamodule.h"

#include <memory>

// Qt PDF (PDFium): the document is loaded once and pages are drawn on demand.
class DesktopPdfRenderer : public PdfRenderer {
public:
    std::unique_ptr<PdfDocument> open(const QString &path) override;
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
