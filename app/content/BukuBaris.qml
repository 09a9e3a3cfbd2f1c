import QtQuick
import QtQuick.Window
import App

// A horizontal row of books: cover and title, the price line when asked for.
ListView {
    id: baris
    required property var bagian
    property bool harga: false
    signal dipilih(string id)
    readonly property real s: Fungsi.s
    visible: bagian.status === "success"
    width: parent ? parent.width : 0
    height: visible ? (harga ? 196 : 172) * s : 0
    orientation: ListView.Horizontal
    spacing: 14 * s
    clip: true
    model: bagian.daftar
    delegate: Column {
        id: buku
        required property int index
        required property string idBuku
        required property string thumbnail
        required property string nama
        required property string harga
        objectName: "buku-" + idBuku
        width: 96 * baris.s
        spacing: 6 * baris.s
        // Tab reaches each book, Enter or Space opens it; the row scrolls to it.
        activeFocusOnTab: true
        onActiveFocusChanged: if (activeFocus) baris.positionViewAtIndex(index, ListView.Contain)
        Keys.onReturnPressed: baris.dipilih(buku.idBuku)
        Keys.onEnterPressed: baris.dipilih(buku.idBuku)
        Keys.onSpacePressed: baris.dipilih(buku.idBuku)
        Accessible.role: Accessible.Button
        Accessible.name: judul.text
        Accessible.focusable: true
        Accessible.onPressAction: baris.dipilih(buku.idBuku)
        Rectangle {
            width: parent.width
            height: 123 * baris.s
            radius: 10 * baris.s
            clip: true
            color: "#e3edf7"
            Image {
                objectName: "sampulBuku"
                anchors.fill: parent
                source: buku.thumbnail
                fillMode: Image.PreserveAspectCrop
                // Decoded at the size drawn, in device pixels: sharp on HiDPI screens too.
                sourceSize.width: Math.max(1, Math.ceil(width * Screen.devicePixelRatio))
                sourceSize.height: Math.max(1, Math.ceil(height * Screen.devicePixelRatio))
                asynchronous: true
            }
            Rectangle { // the focus ring, above the cover: dark outside, white inside, seen on any cover
                anchors.fill: parent
                visible: buku.activeFocus
                color: "transparent"
                radius: parent.radius
                border.width: 3
                border.color: Theme.darkBlue
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 3
                    color: "transparent"
                    radius: parent.radius - 3
                    border.width: 2
                    border.color: "white"
                }
            }
        }
        Text {
            id: judul
            width: parent.width
            text: buku.nama === "" ? "E Book" : buku.nama
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 13 * baris.s
            color: Theme.text
        }
        Text {
            visible: baris.harga
            text: buku.harga
            font.pixelSize: 13 * baris.s
            font.bold: true
            color: Theme.darkBlue
        }
        TapHandler { onTapped: baris.dipilih(buku.idBuku) }
    }
}
