import QtQuick
import App

// A section heading with its subtitle and, when asked for, a forward arrow.
Item {
    id: judul
    property string teks
    property string sub
    property bool panah: false
    signal lanjut()
    readonly property real s: Fungsi.s
    width: parent ? parent.width : 0
    height: 52 * s
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * judul.s
        Text { text: judul.teks; font.pixelSize: 18 * judul.s; font.bold: true; color: Theme.text }
        Text { text: judul.sub; font.pixelSize: 14 * judul.s; color: Theme.grey }
    }
    Text {
        objectName: "panah"
        visible: judul.panah
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: Theme.arrowRight
        font.family: Theme.iconFont
        font.pixelSize: 28 * judul.s
        color: Theme.blue
        Tekan { anchors.margins: -8 * judul.s; nama: "Lihat semua " + judul.teks; onDitekan: judul.lanjut() }
    }
}
