import QtQuick
import QtQuick.Controls
import App

// "Riwayat Pembelian": the candidate's payments, filtered by status chips.
Rectangle {
    id: page
    objectName: "RiwayatPembayaran"
    readonly property real s: Fungsi.s
    color: Theme.background

    RiwayatPembayaranState { id: logika }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.getter()

    Hider1 {
        id: header
        title: "Riwayat Pembelian "
        onBack: page.kehome()
    }
    Rectangle {
        id: band
        anchors.top: header.bottom
        width: parent.width
        height: 64 * page.s
        color: "white"
        ListView {
            id: chips
            objectName: "chips"
            anchors.fill: parent
            anchors.margins: 12 * page.s
            anchors.bottomMargin: 16 * page.s
            orientation: ListView.Horizontal
            spacing: 10 * page.s
            model: logika.chips
            delegate: Rectangle {
                id: chip
                required property string label
                required property string value
                readonly property bool dipilih: logika.filter === value
                objectName: "chip-" + label
                width: chipText.implicitWidth + 32 * page.s
                height: chips.height
                radius: height / 2
                color: dipilih ? Theme.blue : "white"
                border.color: Theme.blue
                border.width: 1.5 * page.s
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: chip.label
                    font.pixelSize: 15 * page.s
                    color: chip.dipilih ? "white" : Theme.blue
                }
                Tekan { nama: chip.label; onDitekan: logika.filter = chip.value }
            }
        }
        Row {
            anchors.bottom: parent.bottom
            width: parent.width
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    width: band.width / 4
                    height: 4 * page.s
                    color: index % 2 === 0 ? Theme.darkBlue : Theme.headerBlue
                }
            }
        }
    }
    ListView {
        id: list
        objectName: "pembayaranList"
        anchors.top: band.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 12 * page.s
        width: Math.min(parent.width - 48 * page.s, 800 * page.s)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        spacing: 0
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        model: logika.daftar
        header: Item {
            width: list.width
            height: logika.daftar.count === 0 ? 260 * page.s : 0
            Column {
                objectName: "pembayaranKosong"
                visible: logika.daftar.count === 0
                anchors.centerIn: parent
                spacing: 12 * page.s
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140 * page.s
                    height: width
                    source: "qrc:/App/assets/img/notif3.png"
                    sourceSize.width: 512
                    mipmap: true
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Tidak ada Notifikasi"
                    font.pixelSize: 18 * page.s
                    color: Theme.grey
                }
            }
        }
        delegate: Item {
            id: entry
            required property int index
            required property string idPembayaran
            required property string status
            required property bool berhasil
            required property string teks
            required property string tgl
            readonly property bool tampil: logika.filter === "" || logika.filter === status
            objectName: "pembayaran-" + idPembayaran
            width: list.width
            height: tampil ? card.height + 12 * page.s : 0
            visible: tampil
            Rectangle {
                id: card
                width: parent.width
                height: Math.max(76 * page.s, lines.implicitHeight + 28 * page.s)
                radius: 14 * page.s
                color: "white"
                border.color: "#e3edf7"
                Rectangle {
                    id: mark
                    x: 16 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44 * page.s
                    height: width
                    radius: width / 2
                    color: Theme.blue
                    visible: entry.berhasil
                    Text {
                        anchors.centerIn: parent
                        text: "\u2713"
                        font.pixelSize: 24 * page.s
                        font.bold: true
                        color: "white"
                    }
                }
                Image {
                    x: 16 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44 * page.s
                    height: width
                    visible: !entry.berhasil
                    source: "qrc:/App/assets/img/ujian.png"
                    sourceSize.width: 256
                    mipmap: true
                }
                Column {
                    id: lines
                    x: 76 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 92 * page.s
                    spacing: 4 * page.s
                    Text {
                        objectName: "pembayaranTeks"
                        width: parent.width
                        text: entry.teks
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 16 * page.s
                        color: Theme.text
                    }
                    Text { text: entry.tgl; textFormat: Text.PlainText; font.pixelSize: 14 * page.s; color: Theme.grey }
                }
                Tekan { nama: entry.teks; onDitekan: logika.buka(entry.index) }
            }
        }
    }
}
