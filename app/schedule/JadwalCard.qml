import QtQuick
import QtQuick.Controls
import App

// One schedule card: name, dates, time, places left with how full the date
// is, and "Pilih Jadwal".
Rectangle {
    id: card
    objectName: "jadwalCard"
    required property var jadwal    // a card map of the schedule record
    signal pilih(string id)
    readonly property real s: Fungsi.s
    width: parent ? parent.width : 0
    height: 118 * s
    radius: 16 * s
    color: "white"
    border.color: "#e3edf7"

    Image {
        id: icon
        x: 16 * card.s
        y: 16 * card.s
        width: 38 * card.s
        height: width
        source: "qrc:/App/assets/img/icon-ujian.png"
        sourceSize.width: 256
        mipmap: true
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: 12 * card.s
        anchors.right: side.left
        anchors.rightMargin: 12 * card.s
        y: 14 * card.s
        spacing: 8 * card.s
        Text {
            objectName: "jadwalNama"
            width: parent.width
            text: card.jadwal.nama
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 18 * card.s
            font.bold: true
            color: Theme.text
        }
        Row {
            spacing: 8 * card.s
            Image { width: 18 * card.s; height: width; source: "qrc:/App/assets/img/kalender.png"; sourceSize.width: 256; mipmap: true }
            Text { textFormat: Text.PlainText; objectName: "jadwalTanggal"; text: card.jadwal.tanggal; font.pixelSize: 15 * card.s; color: Theme.text }
        }
        Row {
            spacing: 8 * card.s
            Image { width: 18 * card.s; height: width; source: "qrc:/App/assets/img/jam.png"; sourceSize.width: 256; mipmap: true }
            Text { textFormat: Text.PlainText; text: card.jadwal.jam; font.pixelSize: 15 * card.s; color: Theme.text }
        }
    }
    Column {
        id: side
        anchors.right: parent.right
        anchors.rightMargin: 16 * card.s
        anchors.verticalCenter: parent.verticalCenter
        width: 190 * card.s
        spacing: 8 * card.s
        Text { textFormat: Text.PlainText; objectName: "jadwalKuota"; text: card.jadwal.tersedia; font.pixelSize: 13 * card.s; color: Theme.grey }
        Rectangle {
            objectName: "jadwalBar"
            width: parent.width
            height: 8 * card.s
            radius: height / 2
            color: "#e3edf7"
            Rectangle {
                width: parent.width * card.jadwal.isi
                height: parent.height
                radius: parent.radius
                color: card.jadwal.isi >= 1 ? Theme.accent : Theme.blue
            }
        }
        TombolPenuh {
            objectName: "pilihJadwal"
            width: parent.width
            height: 36 * card.s
            font.pixelSize: 14 * card.s
            text: "Pilih Jadwal"
            // Which schedule, for a screen reader moving from button to button.
            Accessible.description: String(card.jadwal.nama).trim() + ", " + card.jadwal.tanggal + ", " + card.jadwal.jam
            onClicked: card.pilih(card.jadwal.id)
        }
    }
    Image {
        objectName: "promoBadge"
        visible: card.jadwal.isPromo === true
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4 * card.s
        width: 44 * card.s
        height: width
        source: "qrc:/App/assets/img/promo3.png"
        sourceSize.width: 256
        mipmap: true
    }
}
