import QtQuick
import App

// Picture of a small on/off switch; the caller makes the area around it tappable.
Rectangle {
    id: track
    property bool on: false
    readonly property real s: Fungsi.s
    width: 26 * s
    height: 15 * s
    radius: height / 2
    color: on ? Theme.blue : "#bdbdbd"
    Behavior on color { ColorAnimation { duration: 200 } }

    Rectangle {
        objectName: "knob"
        width: 11 * track.s
        height: width
        radius: width / 2
        color: "white"
        anchors.verticalCenter: parent.verticalCenter
        x: track.on ? track.width - width - 2 * track.s : track.width - 11 * track.s - width
        Behavior on x { NumberAnimation { duration: 200 } }
    }
}
