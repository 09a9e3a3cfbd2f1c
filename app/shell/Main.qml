import QtQuick
import App

// The root screen ZEVA: the page stack, the busy overlay above every screen
// and the dialogs above that.
Item {
    id: root
    objectName: "ZEVA"

    ZevaState { id: zeva }
    FocusScroller { window: root.Window.window }
    PenahanKunci { window: root.Window.window; dialogHost: dialogLayer.item }
    ScreenFocus { screen: root.currentScreen }

    // The first screen (the splash) shows before the page stack is made;
    // the stack takes it in once the first frame is on screen.
    property Item firstScreen: null
    readonly property Item stack: pages.item
    readonly property Item currentScreen: stack ? stack.currentItem : firstScreen
    Item {
        id: firstHolder
        anchors.fill: parent
    }
    Loader {
        id: pages
        anchors.fill: parent
        focus: true
        active: root.layersActive
        source: "qrc:/App/shell/PageStack.qml"
        onLoaded: {
            if (root.firstScreen)
                item.adopt(root.firstScreen)
        }
    }
    // The stack does not destroy a screen it did not make: that one goes
    // here, once another has replaced it.
    Connections {
        target: root.stack
        enabled: root.firstScreen !== null
        function onBusyChanged() { root.dropFirstScreen() }
        function onCurrentItemChanged() { root.dropFirstScreen() }
    }
    function dropFirstScreen() {
        if (firstScreen && !stack.busy && stack.currentItem !== firstScreen) {
            const gone = firstScreen
            firstScreen = null
            gone.destroy()
        }
    }
    function makeFirstScreen(url, properties) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.error("Main: the first screen did not load:", component.errorString())
            return null
        }
        const size = { width: Qt.binding(() => firstHolder.width), height: Qt.binding(() => firstHolder.height) }
        return component.createObject(firstHolder, Object.assign(size, properties))
    }

    Connections {
        target: Navigator
        function onReplaceRequested(screen, url, properties, clearStack) {
            if (!root.stack && !root.firstScreen) {
                root.firstScreen = root.makeFirstScreen(url, properties)
                if (root.firstScreen)
                    return
            }
            // A change before the first frame makes the stack now.
            root.layersActive = true
            root.stack.change(url, properties, clearStack)
        }
        function onBackRequested() {
            if (Dialogs.tapOutsideTop())
                return
            // During a request the back action does what a tap on the overlay does.
            if (BusyOverlay.shown) {
                BusyOverlay.hide()
                return
            }
            const current = root.currentScreen
            if (current && typeof current.kehome === "function")
                current.kehome()
        }
    }

    // Enter presses the focused button, as Space does; a key no item took
    // comes up to here.
    Keys.onReturnPressed: (event) => root.press(event)
    Keys.onEnterPressed: (event) => root.press(event)
    function press(event) {
        const item = root.Window.activeFocusItem
        // A Qt Quick Controls button (autoRepeat is theirs alone).
        if (item && item.enabled && item.autoRepeat !== undefined && typeof item.clicked === "function")
            item.clicked()
        else
            event.accepted = false
    }

    // The desktop's back action.
    Shortcut {
        sequences: ["Escape", "Alt+Left", StandardKey.Back]
        // This window's alone: Escape in the photo chooser closes the chooser.
        context: Qt.WindowShortcut
        onActivated: Navigator.back()
        // Where the platform's Back key is Alt+Left too, the two count as one.
        onActivatedAmbiguously: Navigator.back()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: Navigator.back()
    }

    // The page stack, the overlay and the dialogs need libraries (Qt Quick
    // Templates and Controls) that the splash does not: they load once the
    // first frame is on screen (or after a second, for a window that never
    // shows one).
    property bool layersActive: false
    // frameSwapped comes from the render thread; QML runs the handler on this one.
    Connections {
        target: root.Window.window
        enabled: !root.layersActive
        function onFrameSwapped() { root.layersActive = true }
    }
    Timer {
        interval: 1000
        running: !root.layersActive
        onTriggered: root.layersActive = true
    }
    Loader {
        anchors.fill: parent
        z: 10
        active: root.layersActive
        asynchronous: true
        source: "qrc:/App/ui/BusyLayer.qml"
    }
    Loader {
        id: dialogLayer
        anchors.fill: parent
        z: 20
        active: root.layersActive
        asynchronous: true
        source: "qrc:/App/ui/DialogHost.qml"
    }

    Component.onCompleted: {
        zeva.buka()
        Navigator.replace(Layar.ZEVASp)
    }
}
