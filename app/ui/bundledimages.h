#pragma once
// The pictures that come with the program, read as the format their name
// says. A plain Image source lets the image reader ask every installed
// image plugin whether it reads the file before it uses its own PNG reader;
// that loads each plugin (PDF with its whole engine among them), which the
// first frame of the splash cannot afford.
//   Image { source: "image://bundled/img/logot.png"; sourceSize.width: ... }

#include "appexport.h"

#include <QQuickImageProvider>
#include <future>
#include <mutex>
#include <unordered_map>

class APP_EXPORT BundledImages : public QQuickImageProvider {
public:
    static constexpr auto kName = "bundled";
    BundledImages();
    ~BundledImages() override;
    // Starts reading a picture on a worker thread, for a screen about to
    // show it: its first request then only scales what was read.
    void prefetch(const QString &id);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    // A thread of its own per read: Qt's pool is also where the token is read.
    std::mutex m_mutex;
    std::unordered_map<QString, std::future<QImage>> m_prefetched;
};
