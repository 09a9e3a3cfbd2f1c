import QtQuick
import App

// The home screen's schedule section: heading and the link to the calendar.
Column {
    id: section
    objectName: "ZEVAJadwal"
    readonly property real s: Fungsi.s
    width: parent ? parent.width : 0
    spacing: 10 * s

    Item {
        width: parent.width
        height: 30 * section.s
        Text {
            x: 24 * section.s
            text: "Jadwal Tes"
            font.pixelSize: 19 * section.s
            font.bold: true
            color: Tema.teks
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 24 * section.s
            text: "Lihat Semua"
            font.pixelSize: 15 * section.s
            color: Tema.biru
            MouseArea { anchors.fill: parent; onClicked: Navigator.replace("Jadwal") }
        }
    }
    Cs { }
}
