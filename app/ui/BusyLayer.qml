import QtQuick
import QtQuick.Controls
import App

// The busy overlay: dims everything, shows "  Memuat"; a tap hides it.
// It fades in, but goes at once when hidden: the screen below must take the
// very next click or key.
Rectangle {
    id: overlay
    objectName: "busyOverlay"
    readonly property real s: Fungsi.s
    color: Qt.rgba(0, 0, 0, 0.54)
    opacity: 0
    visible: opacity > 0
    states: State {
        name: "tampil"
        when: BusyOverlay.shown
        PropertyChanges { target: overlay; opacity: 1 }
    }
    transitions: Transition {
        to: "tampil"
        NumberAnimation { property: "opacity"; duration: 300 }
    }

    MouseArea {
        anchors.fill: parent
        enabled: BusyOverlay.shown
        onClicked: BusyOverlay.hide()
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.max(200 * overlay.s, isi.width + 40 * overlay.s)
        height: isi.height + 30 * overlay.s
        radius: 8 * overlay.s
        color: "white"

        Column {
            id: isi
            anchors.centerIn: parent
            spacing: 6 * overlay.s
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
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
                    color: Theme.text
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            // A long download shows how far it has come.
            ProgressBar {
                objectName: "busyProgress"
                visible: BusyOverlay.kemajuanTeks !== ""
                width: 200 * overlay.s
                from: 0
                to: 1
                value: Math.max(0, BusyOverlay.kemajuan)
                indeterminate: BusyOverlay.kemajuan < 0
            }
            Text {
                objectName: "busyProgressText"
                visible: BusyOverlay.kemajuanTeks !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                text: BusyOverlay.kemajuanTeks
                textFormat: Text.PlainText
                font.pixelSize: 13 * overlay.s
                color: Theme.grey
            }
        }
    }
}
