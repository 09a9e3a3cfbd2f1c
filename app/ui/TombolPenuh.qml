import QtQuick
import QtQuick.Controls
import App

// A full-width, rounded, filled button.
Button {
    id: button
    property color warna: Theme.blue
    // Only Tab gives it the focus: a click leaves the keyboard where it was,
    // so Enter after a click does not press it a second time.
    focusPolicy: Qt.TabFocus
    readonly property real s: Fungsi.s
    height: 50 * s
    font.pixelSize: 18 * s
    font.bold: true
    contentItem: Text {
        text: button.text
        font: button.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 12 * button.s
        color: button.down ? Qt.darker(button.warna, 1.2) : button.warna
        CincinFokus { kontrol: button; lengkung: parent.radius }
    }
}
