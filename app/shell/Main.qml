import QtQuick
import QtQuick.Templates as T
import App

// The root screen ZEVA: the page stack, the busy overlay above every screen
// and the dialogs above that.
Item {
    id: root
    objectName: "ZEVA"

    ZevaState { id: zeva }
    TransisiFade { id: fade }
    FocusScroller { window: root.Window.window }
    PenahanKunci { window: root.Window.window; dialogHost: lapisanDialog.item }
    ScreenFocus { screen: stack.currentItem }

    T.StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        focus: true
        replaceEnter: fade.masuk
        replaceExit: fade.keluar
        pushEnter: fade.masuk
        pushExit: fade.keluar
        popEnter: fade.masuk
        popExit: fade.keluar
    }

    Connections {
        target: Navigator
        function onReplaceRequested(screen, url, properties, clearStack) {
            if (clearStack || stack.depth === 0)
                stack.replace(null, url, properties)
            else
                stack.replace(url, properties)
        }
        function onBackRequested() {
            if (Dialogs.tapOutsideTop())
                return
            // During a request the back action does what a tap on the overlay does.
            if (BusyOverlay.shown) {
                BusyOverlay.hide()
                return
            }
            if (stack.currentItem && typeof stack.currentItem.kehome === "function")
                stack.currentItem.kehome()
        }
    }

    // Enter presses the focused button, as Space does; a key no item took
    // comes up to here.
    Keys.onReturnPressed: (event) => root.druk(event)
    Keys.onEnterPressed: (event) => root.druk(event)
    function druk(event) {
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

    // The overlay and the dialogs are built with Qt Quick Controls, which the
    // splash does not need: they load once the first frame is on screen (or
    // after a second, for a window that never shows one).
    property bool lapisanAktif: false
    // frameSwapped comes from the render thread; QML runs the handler on this one.
    Connections {
        target: root.Window.window
        enabled: !root.lapisanAktif
        function onFrameSwapped() { root.lapisanAktif = true }
    }
    Timer {
        interval: 1000
        running: !root.lapisanAktif
        onTriggered: root.lapisanAktif = true
    }
    Loader {
        anchors.fill: parent
        z: 10
        active: root.lapisanAktif
        asynchronous: true
        source: "qrc:/App/ui/BusyLayer.qml"
    }
    Loader {
        id: lapisanDialog
        anchors.fill: parent
        z: 20
        active: root.lapisanAktif
        asynchronous: true
        source: "qrc:/App/ui/DialogHost.qml"
    }

    Component.onCompleted: {
        zeva.buka()
        Navigator.replace(Layar.ZEVASp)
    }
}
