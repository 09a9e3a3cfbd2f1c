import QtQuick
import App

// The pressable area of a control drawn by hand: the mouse, the keyboard
// (Tab reaches it, Enter or Space presses it, a ring shows the focus) and a
// screen reader (a named button it can press) all press it the same way.
MouseArea {
    id: area
    property string nama
    property color warnaFokus: Theme.darkBlue // set to contrast with a dark background
    signal ditekan()
    anchors.fill: parent
    activeFocusOnTab: enabled
    onClicked: area.ditekan()
    Keys.onReturnPressed: area.ditekan()
    Keys.onEnterPressed: area.ditekan()
    Keys.onSpacePressed: area.ditekan()
    Accessible.role: Accessible.Button
    Accessible.name: area.nama
    Accessible.focusable: true
    Accessible.onPressAction: area.ditekan()

    Rectangle {
        anchors.fill: parent
        visible: area.activeFocus
        color: "transparent"
        radius: 8 * Fungsi.s
        border.width: 2
        border.color: area.warnaFokus
    }
}
