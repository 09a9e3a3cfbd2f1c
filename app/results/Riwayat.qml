import QtQuick
import QtQuick.Controls
import App

// "Riwayat Tes": the tests taken, each opening its score report.
Rectangle {
    id: page
    objectName: "Riwayat"
    readonly property real s: Fungsi.s
    color: "#f3f6fb"

    RiwayatState { id: logika }
    Hider1 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        title: "Riwayat Tes "
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika._getRiwayat()

    ListView {
        id: list
        objectName: "riwayatList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 16 * page.s
        width: Math.min(parent.width - 32 * page.s, 760 * page.s)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        spacing: 12 * page.s
        // Every card is made, not only those in sight: the Tab chain holds
        // only made cards, and Tab pressed faster than a frame would wrap
        // after the last of them.
        cacheBuffer: count * 160 * page.s
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        model: logika.daftar
        header: Item {
            width: list.width
            height: logika.daftar.count === 0 ? kosong.height + 40 * page.s : 0
            Column {
                id: kosong
                objectName: "riwayatKosong"
                visible: logika.daftar.count === 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20 * page.s
                width: Math.min(parent.width, 420 * page.s)
                spacing: 16 * page.s
                Text {
                    width: parent.width
                    text: "Whoops Kamu Belum Ikut Tes Yuk Mulai Tes Sekarang"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 18 * page.s
                    font.bold: true
                    color: Theme.text
                }
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200 * page.s
                    height: width
                    source: "qrc:/App/assets/img/kosong.png"
                    sourceSize.width: 512
                    mipmap: true
                }
                TombolPenuh {
                    objectName: "lihatJadwalTes"
                    width: parent.width
                    text: "Lihat Jadwal Tes"
                    onClicked: logika.lihatJadwal()
                }
            }
        }
        delegate: Rectangle {
            id: kartu
            required property string idUjian
            required property string nama
            required property string tanggal
            objectName: "riwayat-" + idUjian
            width: list.width
            height: Math.max(104 * page.s, isi.implicitHeight + 56 * page.s)
            radius: 14 * page.s
            color: "white"
            border.color: "#e3edf7"
            Image {
                id: gambar
                objectName: "gambar"
                x: 16 * page.s
                anchors.verticalCenter: parent.verticalCenter
                width: 72 * page.s
                height: width
                source: "qrc:/App/assets/img/ujian2.png"
                sourceSize.width: 256
                mipmap: true
                MouseArea { anchors.fill: parent; onClicked: logika.buka(kartu.idUjian) }
            }
            Column {
                id: isi
                objectName: "teks"
                anchors.left: gambar.right
                anchors.leftMargin: 16 * page.s
                anchors.right: parent.right
                anchors.rightMargin: 16 * page.s
                y: 16 * page.s
                spacing: 6 * page.s
                Text {
                    width: parent.width
                    text: kartu.tanggal
                    textFormat: Text.PlainText
                    font.pixelSize: 15 * page.s
                    font.bold: true
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    text: "Anda Telah Mengikuti Tes " + kartu.nama
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 15 * page.s
                    color: Theme.text
                }
            }
            MouseArea { anchors.fill: isi; onClicked: logika.buka(kartu.idUjian) }
            Button {
                id: bukaTombol
                objectName: "buka"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 12 * page.s
                height: 34 * page.s
                width: 84 * page.s
                text: "Buka"
                Accessible.name: "Buka " + kartu.nama
                Accessible.description: kartu.tanggal
                contentItem: Text {
                    text: bukaTombol.text
                    font.pixelSize: 14 * page.s
                    font.bold: true
                    color: Theme.blue
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8 * page.s
                    color: bukaTombol.down ? "#e3f2fd" : "white"
                    border.color: Theme.blue
                    border.width: 1.5 * page.s
                    CincinFokus { kontrol: bukaTombol; lengkung: parent.radius }
                }
                onClicked: logika.buka(kartu.idUjian)
            }
        }
    }
}
