import QtQuick
import QtQuick.Controls
import App

// One choice of several: a round mark in the application's blue, the label
// in the text colour, both scaled with the window.
RadioButton {
    id: pilihan
    readonly property real s: Fungsi.s
    font.pixelSize: 18 * s
    spacing: 10 * s
    indicator: Rectangle {
        x: pilihan.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 22 * pilihan.s
        height: width
        radius: width / 2
        color: "white"
        border.width: Math.max(1, 2 * pilihan.s)
        border.color: pilihan.checked ? Theme.blue : "#a0aab4"
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.5
            height: width
            radius: width / 2
            color: Theme.blue
            visible: pilihan.checked
        }
        CincinFokus { kontrol: pilihan; lengkung: parent.radius }
    }
    contentItem: Text {
        leftPadding: pilihan.indicator.width + pilihan.spacing
        text: pilihan.text
        font: pilihan.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
    }
}
