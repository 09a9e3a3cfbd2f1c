/*
 * Provides PDF opening, listening audio and the camera behind one object that
 * zevanta_media_services() creates for its caller. A book passes through a separate checker
 * process before the same path is loaded in this process, and its pages are then drawn on request.
 * Audio builds its player at the first call that needs it, and the player's signals reach the
 * owner through the two stored callbacks. The camera and the device lists come from
 * GstCameraService.
 */
#include "mediaservices.h"

#include "core/log.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QFileInfo>
#include <QPdfDocument>
#include <QProcess>
#include <dlfcn.h>

namespace {
// Pages count from 1 for callers and from 0 in Qt, so page 3 is index 2. A page outside 1 to
// pageCount() gives an empty size or a null image.
class QtPdfDocument : public PdfDocument {
public:
    QPdfDocument doc;
    int pageCount() const override { return doc.pageCount(); }
    QSizeF pageSize(int page) const override
    {
        if (page < 1 || page > doc.pageCount())
            return {};
        return doc.pagePointSize(page - 1);
    }
    QImage render(int page, QSize size) override
    {
        if (page < 1 || page > doc.pageCount() || size.isEmpty())
            return {};
        return doc.render(page - 1, size);
    }
};
} // namespace

QString DesktopPdfRenderer::checker()
{
    // Beside this library, wherever it was installed.
    Dl_info info{};
    // dladdr maps an address to the loaded file that contains it. The address of a function in
    // this library therefore gives the library's own path, not the program's.
    if (!dladdr(reinterpret_cast<void *>(&DesktopPdfRenderer::checker), &info) || !info.dli_fname)
        return {};
    const QString path = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QStringLiteral("/zevanta-pdfcheck");
    return QFileInfo(path).isExecutable() ? path : QString();
}

// Returns false only for a book that ran out of time, crashed the checker or was turned down by
// it. A checker that is missing or does not start lets the book through with a warning in the log.
bool DesktopPdfRenderer::passesCheck(const QString &path) const
{
    const QString program = checker();
    if (program.isEmpty()) {
        qCWarning(lcContent) << "pdf: no checker beside the media library; the book is opened unchecked";
        return true;
    }
    QProcess check;
    check.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    check.start(program, {path});
    // The limit applies to the start and to the run separately, so with 4000 ms a call can block
    // for about 8 s, and one second more after a kill.
    if (!check.waitForStarted(m_limitMs)) {
        qCWarning(lcContent) << "pdf: the checker did not start; the book is opened unchecked";
        return true;
    }
    if (!check.waitForFinished(m_limitMs)) {
        qCWarning(lcContent) << "pdf: the book did not open within" << m_limitMs << "ms; stopped";
        check.kill();
        check.waitForFinished(1000);
        return false;
    }
    // A crash has no meaningful exit code, so the exit status is tested first.
    return check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
}

std::unique_ptr<PdfDocument> DesktopPdfRenderer::open(const QString &path)
{
    // A book that hangs the engine hangs it in the checker, which is
    // stopped, never on the reader's thread, which could not be.
    if (!passesCheck(path))
        return nullptr;
    auto document = std::make_unique<QtPdfDocument>();
    if (document->doc.load(path) != QPdfDocument::Error::None)
        return nullptr;
    return document;
}

// Members are destroyed in reverse order: the player goes first, while the output it was given
// still exists.
struct DesktopAudioPlayer::Media {
    QAudioOutput output;
    QMediaPlayer player;
};

DesktopAudioPlayer::DesktopAudioPlayer() = default;
// Defined here because the unique_ptr can only delete Media where its type is complete.
DesktopAudioPlayer::~DesktopAudioPlayer() = default;

bool DesktopAudioPlayer::initialize()
{
    if (m_media)
        return true;
    // The back end was chosen before any thread started (DesktopServices::prepareEnvironment).
    m_media = std::make_unique<Media>();
    m_media->player.setAudioOutput(&m_media->output);
    // The callback is looked up when the signal arrives, so setEnded() and setFailed() work before
    // or after initialize().
    QObject::connect(&m_media->player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && m_ended)
            m_ended();
    });
    QObject::connect(&m_media->player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString &why) {
        qCWarning(lcHost).noquote() << "audio player:" << why;
        if (m_failed)
            m_failed();
    });
    return true;
}

bool DesktopAudioPlayer::load(const QString &path)
{
    if (!initialize())
        return false;
    m_media->player.setSource(QUrl::fromLocalFile(path));
    return m_media->player.error() == QMediaPlayer::NoError;
}

bool DesktopAudioPlayer::play()
{
    if (!initialize())
        return false;
    m_media->player.play();
    return m_media->player.playbackState() == QMediaPlayer::PlayingState && m_media->player.error() == QMediaPlayer::NoError;
}

bool DesktopAudioPlayer::pause()
{
    if (!initialize())
        return false;
    m_media->player.pause();
    return m_media->player.playbackState() == QMediaPlayer::PausedState;
}

bool DesktopAudioPlayer::stop()
{
    if (!initialize())
        return false;
    m_media->player.stop();
    return m_media->player.playbackState() == QMediaPlayer::StoppedState;
}

void DesktopAudioPlayer::setEnded(std::function<void()> ended)
{
    m_ended = std::move(ended);
}

void DesktopAudioPlayer::setFailed(std::function<void()> failed)
{
    m_failed = std::move(failed);
}

namespace {
class DesktopMedia final : public MediaServices {
public:
    PdfRenderer &pdf() override { return m_pdf; }
    AudioPlayer &audio() override { return m_audio; }
    CameraService &camera() override { return m_camera; }
    void setSyntheticCamera(bool on) override { m_camera.setSynthetic(on); }
    QStringList microphones() override { return GstCameraService::devices("Audio/Source"); }
    QStringList soundOutputs() override { return GstCameraService::devices("Audio/Sink"); }

private:
    DesktopPdfRenderer m_pdf;
    DesktopAudioPlayer m_audio;
    GstCameraService m_camera;
};
} // namespace

// C linkage keeps the symbol's name exactly as kMediaSymbol spells it, which a lookup by name
// depends on.
extern "C" Q_DECL_EXPORT MediaServices *zevanta_media_services()
{
    return new DesktopMedia;
}
