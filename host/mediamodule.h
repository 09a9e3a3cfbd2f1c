#pragma once
// The desktop's media services (PDF, listening audio, the camera) are a
// library of their own, "zevanta-media", loaded when one of them is first
// used: Qt PDF, Qt Multimedia and GStreamer then stay out of the program's
// start. Only this interface crosses from the program into the library.

#include "platform/services.h"

class MediaServices {
public:
    virtual ~MediaServices() = default;
    virtual PdfRenderer &pdf() = 0;
    virtual AudioPlayer &audio() = 0;
    virtual CameraService &camera() = 0;
    virtual void setSyntheticCamera(bool on) = 0;
    // The names of the microphones and of the sound outputs found now (the
    // system check's questions; they may take a second).
    virtual QStringList microphones() = 0;
    virtual QStringList soundOutputs() = 0;
};

// The library's entry point: a new set of the services, owned by the caller.
using MediaServicesCreate = MediaServices *();
inline constexpr const char *kMediaLibrary = "zevanta-media";
inline constexpr const char *kMediaSymbol = "zevanta_media_services";
