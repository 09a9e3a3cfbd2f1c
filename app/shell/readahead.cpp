#include "shell/readahead.h"

#include "ui/bundledimages.h"
#include "ui/navigator.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

ReadAhead::ReadAhead(QQmlEngine &engine, BundledImages &images)
    : QObject(&engine)
{
    images.prefetch(QStringLiteral("img/logot.png"));
    // The font database is shared by all threads, behind a lock of its own.
    m_fonts = std::async(std::launch::async, [] { QFontMetricsF(QGuiApplication::font()).height(); });
    for (const QUrl &url : {rootScreenUrl(), Navigator::screenUrl(Layar::ZEVASp)})
        new QQmlComponent(&engine, url, QQmlComponent::Asynchronous, this);
}

ReadAhead::~ReadAhead()
{
    m_fonts.wait();
}

QUrl ReadAhead::rootScreenUrl()
{
    return QUrl(QStringLiteral("qrc:/App/shell/Main.qml"));
}
