import QtQuick
import App

// The white person symbol that stands in for a missing photo.
Item {
    id: box
    property real size: 37
    readonly property real side: size * 30 / 37 * Fungsi.s
    width: side
    height: side

    Rectangle { // head
        width: box.side * 0.42
        height: width
        radius: width / 2
        color: "white"
        anchors.horizontalCenter: parent.horizontalCenter
        y: box.side * 0.08
    }
    Rectangle { // shoulders
        width: box.side * 0.78
        height: box.side * 0.36
        radius: height / 2
        color: "white"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: box.side * 0.04
    }
}
