#include "core/zevacamera.h"

#include "platform/platformservices.h"

#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>

ZevaCamera &ZevaCamera::instance()
{
    static ZevaCamera *module = new ZevaCamera;
    return *module;
}

void ZevaCamera::setController(std::shared_ptr<CameraController> controller)
{
    if (m_controller)
        m_controller->setFrameCallback({});
    m_controller = std::move(controller);
    if (m_controller) {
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

QList<CameraInfo> ZevaCamera::daftar()
{
    CameraService *service = PlatformServices::instance().get<CameraService>();
    return service ? service->cameras() : QList<CameraInfo>();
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
