import QtQuick
import QtQuick.Window
import QtQuick.Controls
import App

// One book: cover, title, author, downloads, price and description; at the
// bottom the buttons that keep the book on this device and read or buy it.
Rectangle {
    id: page
    objectName: "EBookDetail"
    property string bukuId
    property var kembali
    readonly property real s: Fungsi.s
    color: Theme.background

    EBookDetailState { id: logika; bukuId: page.bukuId; kembali: page.kembali }
    Hider2 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        x: 8 * page.s
        width: parent.width - 16 * page.s
        title: "E-Book"
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.getter()

    Flickable {
        objectName: "ebookIsi"
        visible: logika.loaded
        anchors.top: header.bottom
        anchors.bottom: bawah.top
        width: parent.width
        contentHeight: isi.height + 32 * page.s
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: isi
            y: 12 * page.s
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(page.width - 32 * page.s, 720 * page.s)
            spacing: 10 * page.s
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 198 * page.s
                height: 255 * page.s
                radius: 10 * page.s
                clip: true
                color: "#e3edf7"
                Image {
                    objectName: "sampul"
                    anchors.fill: parent
                    source: logika.thumbnail
                    fillMode: Image.PreserveAspectCrop
                    // Decoded at the size drawn, in device pixels: sharp on HiDPI screens too.
                    sourceSize.width: Math.max(1, Math.ceil(width * Screen.devicePixelRatio))
                    sourceSize.height: Math.max(1, Math.ceil(height * Screen.devicePixelRatio))
                    asynchronous: true
                }
            }
            Text {
                objectName: "namaBuku"
                width: parent.width
                text: logika.nama
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 22 * page.s
                font.bold: true
                color: Theme.text
            }
            Text {
                objectName: "authorBuku"
                width: parent.width
                text: logika.author
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 15 * page.s
                color: Theme.grey
            }
            Item {
                width: parent.width
                height: Math.max(kiri.height, hargaBuku.height)
                Column {
                    id: kiri
                    spacing: 4 * page.s
                    // The page always shows five stars.
                    Perbintangan { rating: 5; size: 18 }
                    Text {
                        objectName: "didownload"
                        text: logika.didownload
                        textFormat: Text.PlainText
                        font.pixelSize: 13 * page.s
                        color: Theme.grey
                    }
                }
                Text {
                    id: hargaBuku
                    objectName: "hargaBuku"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: logika.harga
                    textFormat: Text.PlainText
                    font.pixelSize: 20 * page.s
                    font.bold: true
                    color: Theme.darkBlue
                }
            }
            Text {
                text: "Tentang Buku Ini"
                font.pixelSize: 18 * page.s
                font.bold: true
                color: Theme.text
            }
            WVZEVA2 {
                objectName: "deskripsi"
                html: logika.deskripsi
                color: Theme.grey
            }
        }
    }

    // The two buttons, fixed at the bottom.
    Rectangle {
        id: bawah
        visible: logika.loaded
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? 68 * page.s : 0
        color: "white"
        Rectangle { width: parent.width; height: 1; color: "#e0e0e0" }
        Row {
            anchors.centerIn: parent
            spacing: 12 * page.s
            Button {
                id: tombolUnduh
                objectName: "tombolUnduh"
                width: 100 * page.s
                height: 44 * page.s
                readonly property color warna: !logika.dibeli ? "#9e9e9e" : logika.diunduh ? Theme.accent : Theme.blue
                Accessible.name: logika.diunduh ? "Hapus buku dari perangkat" : "Simpan buku di perangkat"
                onClicked: logika.tombolUnduh()
                background: Rectangle {
                    radius: 12 * page.s
                    color: tombolUnduh.down ? Qt.darker(tombolUnduh.warna, 1.2) : tombolUnduh.warna
                    CincinFokus { kontrol: tombolUnduh; lengkung: parent.radius }
                }
                contentItem: Item {
                    Text {
                        objectName: "ikonHapus"
                        visible: logika.diunduh
                        anchors.centerIn: parent
                        text: Theme.trash
                        font.family: Theme.iconFont
                        font.pixelSize: 26 * page.s
                        color: "white"
                    }
                    Image {
                        objectName: "ikonUnduh"
                        visible: !logika.diunduh
                        anchors.centerIn: parent
                        width: 26 * page.s
                        height: width
                        source: "qrc:/App/assets/img/icon-download.png"
                        sourceSize.width: 64
                        mipmap: true
                    }
                }
            }
            TombolPenuh {
                objectName: "tombolUtama"
                width: 214 * page.s
                height: 44 * page.s
                font.pixelSize: 16 * page.s
                text: logika.dibeli ? "Baca Sekarang" : "Beli Sekarang"
                onClicked: logika.dibeli ? logika.baca() : logika.beli()
            }
        }
    }
}
