import QtQuick
import App

// The light, rounded, shadowed box in which a form field sits.
Item {
    id: box
    default property alias content: inner.data
    readonly property real s: Fungsi.s
    implicitHeight: 56 * s

    Rectangle { // shadow
        anchors.fill: parent
        anchors.topMargin: 3 * box.s
        radius: 12 * box.s
        color: Qt.rgba(0.08, 0.4, 0.75, 0.10)
    }
    Rectangle {
        id: inner
        anchors.fill: parent
        anchors.bottomMargin: 3 * box.s
        radius: 12 * box.s
        color: "white"
        border.color: "#e3edf7"
    }
}
