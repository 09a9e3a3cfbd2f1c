import QtQuick
import QtQuick.Controls
import App

// "Notifikasi ": the stored messages under their dates.
Rectangle {
    id: page
    objectName: "Notifikasi"
    readonly property real s: Fungsi.s
    color: Theme.background

    NotifikasiState { id: logika }
    Hider1 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        title: "Notifikasi "
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }

    ListView {
        id: list
        objectName: "notifikasiList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: Math.min(parent.width - 32 * page.s, 760 * page.s)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        model: logika.daftar
        footer: Item { width: 1; height: 96 * page.s }
        header: Item {
            width: list.width
            height: logika.daftar.count === 0 ? 300 * page.s : 12 * page.s
            Column {
                objectName: "notifikasiKosong"
                visible: logika.daftar.count === 0
                anchors.centerIn: parent
                spacing: 12 * page.s
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 150 * page.s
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
        delegate: Column {
            id: entri
            required property int index
            required property string idPembayaran
            required property string tgl
            required property bool header
            required property string keterangan
            required property bool sukses
            width: list.width
            Rectangle {
                objectName: "tanggal" + entri.index
                visible: entri.header
                width: parent.width
                height: visible ? 36 * page.s : 0
                color: Theme.blue
                Text {
                    x: 14 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: entri.tgl
                    textFormat: Text.PlainText
                    font.pixelSize: 15 * page.s
                    font.bold: true
                    color: "white"
                }
            }
            Item {
                objectName: "pesan" + entri.index
                width: parent.width
                height: Math.max(72 * page.s, keteranganTeks.implicitHeight + 24 * page.s)
                Rectangle {
                    id: ikon
                    x: 12 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44 * page.s
                    height: width
                    radius: width / 2
                    color: entri.sukses ? Theme.blue : "transparent"
                    Text {
                        visible: entri.sukses
                        anchors.centerIn: parent
                        text: "\u2713"
                        font.pixelSize: 24 * page.s
                        font.bold: true
                        color: "white"
                    }
                    Image {
                        visible: !entri.sukses
                        anchors.fill: parent
                        source: "qrc:/App/assets/img/ujian.png"
                        sourceSize.width: 128
                        mipmap: true
                    }
                    Tekan { nama: "Buka pembayaran " + entri.idPembayaran; onDitekan: logika.buka(entri.idPembayaran) }
                }
                Text {
                    id: keteranganTeks
                    objectName: "keterangan"
                    anchors.left: ikon.right
                    anchors.leftMargin: 14 * page.s
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: entri.keterangan
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 15 * page.s
                    color: Theme.darkBlue
                    MouseArea { anchors.fill: parent; onClicked: logika.buka(entri.idPembayaran) }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#e3edf7" }
            }
        }
    }

    TombolPenuh {
        objectName: "bersihkan"
        visible: logika.daftar.count > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * page.s
        width: Math.min(parent.width - 48 * page.s, 360 * page.s)
        text: "Bersihkan Notifikasi"
        onClicked: logika.hapus()
    }
}
