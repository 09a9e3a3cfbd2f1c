import QtQuick
import QtQuick.Window
import App

// A vertical list of books: (number,) cover, title, stars and price.
Column {
    id: daftar
    required property var bagian
    property bool bernomor: false
    signal dipilih(string id)
    readonly property real s: Fungsi.s
    visible: bagian.status === "success"
    width: parent ? parent.width : 0
    Repeater {
        model: daftar.bagian.daftar
        delegate: Item {
            id: buku
            required property int index
            required property string idBuku
            required property string thumbnail
            required property string nama
            required property real rating
            required property string harga
            objectName: "buku-" + idBuku
            width: daftar.width
            height: 105 * daftar.s + 24 * daftar.s
            Row {
                y: 12 * daftar.s
                spacing: 14 * daftar.s
                Text {
                    visible: daftar.bernomor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28 * daftar.s
                    text: (buku.index + 1) + "."
                    font.pixelSize: 16 * daftar.s
                    font.bold: true
                    color: Theme.text
                }
                Rectangle {
                    width: 82 * daftar.s
                    height: 105 * daftar.s
                    radius: 8 * daftar.s
                    clip: true
                    color: "#e3edf7"
                    Image {
                        anchors.fill: parent
                        source: buku.thumbnail
                        fillMode: Image.PreserveAspectCrop
                        // Decoded at the size drawn, in device pixels: sharp on HiDPI screens too.
                        sourceSize.width: Math.max(1, Math.ceil(width * Screen.devicePixelRatio))
                        sourceSize.height: Math.max(1, Math.ceil(height * Screen.devicePixelRatio))
                        asynchronous: true
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6 * daftar.s
                    Text {
                        id: judul
                        objectName: "judulBuku"
                        width: daftar.width - 200 * daftar.s
                        text: buku.nama === "" ? "E-Book" : buku.nama
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 16 * daftar.s
                        font.bold: true
                        color: Theme.text
                    }
                    Perbintangan { rating: buku.rating; size: 16 }
                    Text {
                        objectName: "harga"
                        text: buku.harga
                        font.pixelSize: 15 * daftar.s
                        font.bold: true
                        color: Theme.darkBlue
                    }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#dde3ea" }
            Tekan { nama: judul.text; onDitekan: daftar.dipilih(buku.idBuku) }
        }
    }
}
