#include "core/zevacamera.h"

#include "core/serverapi.h"
#include "platform/platformservices.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>

namespace {
// Listings run here one at a time; the pool is waited for before the
// services it uses go away.
QThreadPool &pencari()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { ZevaCamera::tungguDaftar(); });
        return p;
    }();
    return *pool;
}
} // namespace

ZevaCamera &ZevaCamera::instance()
{
    static ZevaCamera *module = [] {
        auto *m = new ZevaCamera;
        // The exam's requests come first: while one is awaited the stream
        // sends at its lowest rate, so the request crosses an empty line.
        QObject::connect(&ServerApi::instance(), &ServerApi::examWaitingChanged, m, [m](bool waiting) {
            if (m->m_controller)
                m->m_controller->setYield(waiting);
        });
        // The requests' round trips tell the stream of a queue on the path
        // that its own connection may not show.
        QObject::connect(&ServerApi::instance(), &ServerApi::requestTimed, m, [m](int connectMs, int handshakeMs) {
            m->m_connectMs = connectMs;
            m->m_handshakeMs = handshakeMs;
            if (m->m_controller)
                m->m_controller->requestTimed(connectMs, handshakeMs);
        });
        return m;
    }();
    return *module;
}

void ZevaCamera::setController(std::shared_ptr<CameraController> controller)
{
    if (m_controller)
        m_controller->setFrameCallback({});
    m_controller = std::move(controller);
    if (m_controller) {
        m_controller->setYield(ServerApi::instance().examWaiting());
        if (m_handshakeMs >= 0)
            m_controller->requestTimed(m_connectMs, m_handshakeMs);
        CameraController *c = m_controller.get();
        // Pictures come on the camera's thread; the screen hears of them on its own.
        c->setFrameCallback([this, c] {
            QMetaObject::invokeMethod(this, [this, c] {
                if (m_controller.get() == c)
                    emit berubah();
            }, Qt::QueuedConnection);
        });
    }
    emit controllerChanged();
    emit berubah();
}

void ZevaCamera::release()
{
    setController(nullptr);
}

void ZevaCamera::daftar(QObject *receiver, Daftar done)
{
    CameraService *service = PlatformServices::instance().get<CameraService>();
    const QPointer<QObject> target(receiver);
    const auto antar = [target, done = std::move(done)](const QList<CameraInfo> &cameras) {
        QMetaObject::invokeMethod(
            &instance(), [target, done, cameras] {
                if (target)
                    done(cameras);
            },
            Qt::QueuedConnection);
    };
    if (!service) {
        antar({});
        return;
    }
    pencari().start([service, antar] { antar(service->cameras()); });
}

void ZevaCamera::tungguDaftar()
{
    pencari().waitForDone();
}

std::optional<CameraInfo> ZevaCamera::depan(const QList<CameraInfo> &cameras)
{
    for (const CameraInfo &camera : cameras)
        if (camera.frontFacing)
            return camera;
    return std::nullopt;
}

QString ZevaCamera::alamatStream(const QString &id) const
{
    return streamBase + QStringLiteral("live_zeva/") + id + QStringLiteral("?psk=") + streamKey;
}

QString ZevaCamera::tanpaKunci(QString text)
{
    static const QRegularExpression key(QStringLiteral("(psk=)[^\\s&\"']*"));
    return text.replace(key, QStringLiteral("\\1…"));
}
