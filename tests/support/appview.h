#pragma once

#include "core/fungsi.h"
#include "demoserver.h"
#include "fakeservices.h"
#include "shell/app.h"
#include "shell/splash.h"
#include "ui/navigator.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The page stack, the busy overlay and the dialog host load beside the first frame; true once all three are there.
inline bool layersReady(QQuickView &view)
{
    return QTest::qWaitFor([&view] {
        QObject *root = view.rootObject();
        return root && root->findChild<QQuickItem *>(QStringLiteral("busyOverlay"))
            && root->findChild<QQuickItem *>(QStringLiteral("dialogHost"))
            && root->findChild<QQuickItem *>(QStringLiteral("pageStack"));
    });
}

// The whole application in `view`, as the host starts it, at `size`.
inline void bukaAplikasi(QQuickView &view, const AppSettings &settings, QSize size = QSize(1024, 640))
{
    App::prepareEngine(*view.engine(), settings);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(size);
    Fungsi::instance().setQw(size.width());
    Fungsi::instance().setQh(size.height());
    view.setSource(QUrl(QStringLiteral("qrc:/App/shell/Main.qml")));
    view.show();
    layersReady(view);
}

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
        return view.status() == QQuickView::Ready && QTest::qWaitForWindowExposed(&view) && layersReady(view);
    }
    // By object name, on the current screen first (a screen it replaced may
    // not be gone yet), then anywhere (the overlay, dialogs). Items made by
    // views and repeaters are found through the visual tree.
    QQuickItem *find(const char *name) const
    {
        const QString wanted = QString::fromLatin1(name);
        QQuickItem *root = qobject_cast<QQuickItem *>(view.rootObject());
        QQuickItem *page = root ? stackCurrent(root) : nullptr;
        for (QQuickItem *scope : {page, root}) {
            if (!scope)
                continue;
            if (auto *item = scope->findChild<QQuickItem *>(wanted))
                return item;
            if (auto *item = findVisual(scope, wanted))
                return item;
        }
        return nullptr;
    }
    static QQuickItem *stackCurrent(QQuickItem *root)
    {
        auto *stack = root->findChild<QQuickItem *>(QStringLiteral("pageStack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    static QQuickItem *findVisual(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = findVisual(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *stack() const { return view.rootObject()->findChild<QQuickItem *>("pageStack"); }
    int depth() const { return stack()->property("depth").toInt(); }
    QQuickItem *currentItem() const { return stack()->property("currentItem").value<QQuickItem *>(); }
    QString currentName() const
    {
        QQuickItem *item = currentItem();
        return item ? item->objectName() : QString();
    }
    ZEVASpState *splash() const { return view.rootObject()->findChild<ZEVASpState *>(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&view, key, mods); }
    // Waits as a person would: the page stack takes no input while a screen
    // fades in, and the busy layer none until it has faded out.
    bool settle()
    {
        QQuickItem *busyLayer = find("busyOverlay");
        return waitSettled() && QTest::qWaitFor([this, busyLayer] {
                   return !stack()->property("busy").toBool() && !(busyLayer && busyLayer->isVisible());
               });
    }
    // Waits for the window to draw a frame of what it holds now: items are
    // then where a person sees them (a change lays items out only before the
    // next frame, and a click before it may land on the old place).
    bool drawn()
    {
        QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
        view.update();
        return frames.wait(5000) || !frames.isEmpty();
    }
    // A click at `at` (0..1 of the item's width and height; the centre by default).
    void click(QQuickItem *item, QPointF at = {0.5, 0.5})
    {
        if (!settle())
            qWarning("AppView: the screen stayed busy");
        clickNow(item, at);
    }
    // The same by object name, looked up once the screen has settled (a view
    // may have made its items anew in the meantime). False when not found.
    bool click(const char *name, QPointF at = {0.5, 0.5})
    {
        if (!settle())
            qWarning("AppView: the screen stayed busy");
        QQuickItem *item = find(name);
        if (item)
            clickNow(item, at);
        return item;
    }
    // Scrolls the nearest flickable around `item` until the item is in view,
    // as a person scrolls before they tap.
    static void bringIntoView(QQuickItem *item)
    {
        for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            QQuickItem *content = p->property("contentItem").value<QQuickItem *>();
            const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
            const qreal y = p->property("contentY").toReal();
            const qreal maxY = qMax<qreal>(0, p->property("contentHeight").toReal() - p->height());
            if (r.top() < y)
                p->setProperty("contentY", qBound<qreal>(0, r.top(), maxY));
            else if (r.bottom() > y + p->height())
                p->setProperty("contentY", qBound<qreal>(0, r.bottom() - p->height(), maxY));
            return;
        }
    }
    void clickNow(QQuickItem *item, QPointF at)
    {
        bringIntoView(item);
        const QPointF local(item->width() * at.x(), item->height() * at.y());
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, item->mapToScene(local).toPoint());
    }
    // A finger's drag over the named item: down by `dy` pixels (up when
    // negative), in small steps at a person's pace, then let go.
    bool drag(const char *name, qreal dy)
    {
        if (!settle())
            return false;
        QQuickItem *item = find(name);
        if (!item)
            return false;
        const QPoint start = item->mapToScene(QPointF(item->width() / 2, item->height() / 3)).toPoint();
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, start);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i)
            QTest::mouseMove(&view, start + QPoint(0, int(dy * i / kSteps)), 16);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, int(dy)), 16);
        return settle();
    }
    // The Tab stops, over `tabs` presses of Tab, whose look does not change
    // when they take the keyboard's focus (no ring to see where it is),
    // named by object name, accessible name or type.
    QStringList stopsWithoutARing(int tabs)
    {
        QStringList missing;
        const QRect window(QPoint(0, 0), view.size());
        for (int i = 0; i < tabs; ++i) {
            press(Qt::Key_Tab);
            QQuickItem *item = view.activeFocusItem();
            if (!item || item == view.contentItem() || !drawn())
                continue;
            const QRect r = item->mapRectToScene(item->boundingRect()).toAlignedRect().adjusted(-6, -6, 6, 6) & window;
            const QImage focused = view.grabWindow().copy(r);
            item->setFocus(false);
            drawn();
            const QImage plain = view.grabWindow().copy(r);
            item->forceActiveFocus(Qt::TabFocusReason);
            if (focused == plain) {
                QString name = item->objectName();
                if (name.isEmpty())
                    name = item->property("text").toString();
                if (name.isEmpty())
                    name = QString::fromLatin1(item->metaObject()->className());
                if (!missing.contains(name))
                    missing << name;
            }
        }
        return missing;
    }
    // Types into whatever has the keyboard focus.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(&view, c.toLatin1());
    }

    TestPlatform platform;
    QQuickView view;
};

// A window showing `screen` to the seeded candidate of `server`, once every
// request of opening it has been answered; nullptr when it does not come up.
inline std::unique_ptr<AppView> signedInOn(DemoServer &server, int screen, const QVariantMap &props = {})
{
    auto view = std::make_unique<AppView>(server.baseUrl());
    server.signInApp();
    if (!view->load())
        return nullptr;
    Navigator::instance().replace(screen, props);
    if (!QTest::qWaitFor([&] { return view->currentName() == Navigator::name(screen); }) || !waitSettled())
        return nullptr;
    return view;
}
