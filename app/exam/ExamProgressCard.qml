import QtQuick
import App

// "Progress Ujian": the answered share of the section, on one line.
Rectangle {
    id: card
    required property UjianState exam
    readonly property real s: Fungsi.s
    implicitWidth: row.width + 36 * s
    implicitHeight: 56 * s
    radius: 14 * s
    color: Theme.card
    Accessible.role: Accessible.StaticText
    Accessible.name: "Progress Ujian " + Math.round(exam.fraksi * 100) + " %, " + exam.sekarang2 + " dari " + exam.jumlahSoal + " soal dijawab"

    Row {
        id: row
        x: 18 * card.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14 * card.s
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Progress Ujian"
            font.pixelSize: 16 * card.s
            font.bold: true
            color: Theme.text
        }
        Text {
            id: percent
            objectName: "persen"
            anchors.verticalCenter: parent.verticalCenter
            // As wide as its widest value, so nothing beside it moves as it grows.
            width: Math.max(implicitWidth, widest.advanceWidth)
            TextMetrics { id: widest; font: percent.font; text: "100.0 %" }
            text: card.exam.persen
            font.pixelSize: 22 * card.s
            font.bold: true
            color: Theme.darkGreen
        }
        Rectangle {
            objectName: "barProgres"
            anchors.verticalCenter: parent.verticalCenter
            width: 297 * card.s
            height: 10 * card.s
            radius: height / 2
            color: Theme.lightGrey
            Rectangle {
                width: parent.width * card.exam.fraksi
                height: parent.height
                radius: parent.radius
                color: Theme.green
            }
        }
        Text {
            objectName: "hitungan"
            anchors.verticalCenter: parent.verticalCenter
            text: card.exam.sekarang2 + "/" + card.exam.jumlahSoal
            font.pixelSize: 16 * card.s
            color: Theme.text
        }
    }
}
