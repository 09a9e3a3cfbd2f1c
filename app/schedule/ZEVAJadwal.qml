import QtQuick
import App

// The home screen's schedule section: the next schedules, at most five.
Column {
    id: section
    objectName: "ZEVAJadwal"
    readonly property real s: Fungsi.s
    width: parent ? parent.width : 0
    spacing: 10 * s

    Component.onCompleted: JadwalHome._getJadwal()

    Item {
        width: parent.width
        height: 30 * section.s
        Text {
            x: 24 * section.s
            text: "Jadwal Tes"
            font.pixelSize: 19 * section.s
            font.bold: true
            color: Theme.text
        }
        Text {
            objectName: "lihatSemua"
            anchors.right: parent.right
            anchors.rightMargin: 24 * section.s
            text: "Lihat Semua"
            font.pixelSize: 15 * section.s
            color: Theme.blue
            Tekan { nama: "Lihat Semua jadwal"; onDitekan: Navigator.replace(Layar.Jadwal) }
        }
    }
    Rectangle {
        objectName: "jadwalPlaceholder"
        visible: JadwalHome.jumlah === 0
        x: 24 * section.s
        width: parent.width - 48 * section.s
        height: 118 * section.s
        radius: 16 * section.s
        color: "#e0e0e0"
    }
    JawabBuilder {
        x: 24 * section.s
        width: parent.width - 48 * section.s
        spacing: 12 * section.s
        count: JadwalHome.kartu.count
        delegate: JadwalCard {
            required property int index
            width: parent.width
            jadwal: JadwalHome.kartu.get(index)
            onPilih: (id) => JadwalHome.buka(id)
        }
    }
}
