import QtQuick
import App

// The question's number, the menu of the question grid, and the countdown.
Rectangle {
    id: card
    required property UjianState exam
    readonly property real s: Fungsi.s
    signal menuRequested()
    implicitHeight: 56 * s
    radius: 14 * s
    color: Theme.card

    Row {
        x: 12 * card.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * card.s
        Text {
            objectName: "menuSoal"
            visible: card.exam.method !== 1
            anchors.verticalCenter: parent.verticalCenter
            text: Theme.menu
            font.family: Theme.iconFont
            font.pixelSize: 28 * card.s
            color: Theme.darkBlue
            Tekan { anchors.margins: -8 * card.s; nama: "Daftar nomor soal"; onDitekan: card.menuRequested() }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Soal No "
            Accessible.role: Accessible.StaticText
            Accessible.name: "Soal No " + card.exam.currentNo + " dari " + card.exam.jumlahSoal
            font.pixelSize: 18 * card.s
            font.bold: true
            color: Theme.text
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(34 * card.s, number.implicitWidth + 16 * card.s)
            height: 30 * card.s
            radius: 8 * card.s
            color: Theme.blue
            Text {
                id: number
                objectName: "nomorSoal"
                anchors.centerIn: parent
                text: card.exam.currentNo
                font.pixelSize: 16 * card.s
                font.bold: true
                color: "white"
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 14 * card.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * card.s
        Item {
            width: 26 * card.s
            height: 26 * card.s
            anchors.verticalCenter: parent.verticalCenter
            Image {
                anchors.fill: parent
                visible: !ModulUjian.zawarudo
                source: "qrc:/App/assets/image/waktu.png"
                sourceSize.width: 64
                mipmap: true
            }
            Putaran {
                objectName: "waktuBerhenti"
                anchors.fill: parent
                visible: ModulUjian.zawarudo
            }
        }
        Ujianw { state: card.exam.countdown; anchors.verticalCenter: parent.verticalCenter }
    }
}
