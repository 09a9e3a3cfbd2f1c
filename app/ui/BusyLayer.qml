import QtQuick
import QtQuick.Controls
import App

// The busy overlay: dims everything, shows "  Memuat"; a tap hides it.
Rectangle {
    id: overlay
    objectName: "busyOverlay"
    readonly property real s: Fungsi.s
    color: Qt.rgba(0, 0, 0, 0.54)
    opacity: BusyOverlay.shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 300 } }

    MouseArea {
        anchors.fill: parent
        onClicked: BusyOverlay.hide()
    }

    Rectangle {
        anchors.centerIn: parent
        width: 200 * overlay.s
        height: 70 * overlay.s
        radius: 8 * overlay.s
        color: "white"

        Row {
            anchors.centerIn: parent
            BusyIndicator {
                running: overlay.visible
                width: 40 * overlay.s
                height: 40 * overlay.s
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "busyText"
                text: "  Memuat"
                font.pixelSize: 18 * overlay.s
                color: Tema.teks
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
