#pragma once

#include "fakeservices.h"
#include "shell/app.h"
#include "shell/splash.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

// The root screen in a window of its own, as the host would show it.
class AppView {
public:
    explicit AppView(const QString &baseUrl = QStringLiteral("https://127.0.0.1:9/"))
    {
        AppSettings settings;
        settings.serverBaseUrl = baseUrl;
        settings.caFile = QStringLiteral(TEST_CERTS_DIR "/demo-ca.pem");
        App::prepareEngine(*view.engine(), settings);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1024, 640);
    }
    bool load()
    {
        view.setSource(QUrl(QStringLiteral("qrc:/App/shell/Main.qml")));
        view.show();
        return view.status() == QQuickView::Ready && QTest::qWaitForWindowExposed(&view);
    }
    QQuickItem *find(const char *name) const { return view.rootObject()->findChild<QQuickItem *>(name); }
    QQuickItem *stack() const { return find("pageStack"); }
    int depth() const { return stack()->property("depth").toInt(); }
    QQuickItem *currentItem() const { return stack()->property("currentItem").value<QQuickItem *>(); }
    QString currentName() const
    {
        QQuickItem *item = currentItem();
        if (!item)
            return {};
        const QString placeholderFor = item->property("screenName").toString();
        return placeholderFor.isEmpty() ? item->objectName() : placeholderFor;
    }
    ZEVASpState *splash() const { return view.rootObject()->findChild<ZEVASpState *>(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&view, key, mods); }
    // A click at `at` (0..1 of the item's width and height; the centre by default).
    void click(QQuickItem *item, QPointF at = {0.5, 0.5})
    {
        // The page stack takes no input while a screen fades in.
        QTest::qWaitFor([this] { return !stack()->property("busy").toBool(); });
        const QPointF local(item->width() * at.x(), item->height() * at.y());
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, item->mapToScene(local).toPoint());
    }

    TestPlatform platform;
    QQuickView view;
};

