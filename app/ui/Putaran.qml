import QtQuick
import App

// A small spinner that turns whenever it is visible. It has no fade of its
// own (unlike BusyIndicator, whose fade can be lost when its running state
// flips twice within one frame), so it shows exactly while visible.
Item {
    id: putaran
    property color warna: Theme.darkBlue
    implicitWidth: 26
    implicitHeight: 26
    Accessible.role: Accessible.Animation
    Accessible.name: "Memuat"

    Item {
        id: roda
        objectName: "rodaPutaran"
        anchors.fill: parent
        Repeater {
            model: 8
            Rectangle {
                required property int index
                readonly property real jari: (putaran.width - width) / 2
                width: putaran.width * 0.22
                height: width
                radius: width / 2
                color: putaran.warna
                opacity: 1 - index / 9
                x: jari + jari * Math.sin(index * Math.PI / 4)
                y: jari - jari * Math.cos(index * Math.PI / 4)
            }
        }
        RotationAnimation on rotation {
            running: putaran.visible
            from: 360
            to: 0
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
