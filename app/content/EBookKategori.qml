import QtQuick
import QtQuick.Controls
import App

// One category: its recommended books in a row, its other books in a list.
Rectangle {
    id: page
    objectName: "EBookKategori"
    property string kategoriId
    property string judul
    property var kembali: ({})
    readonly property real s: Fungsi.s
    color: Theme.background

    EBookKategoriState { id: logika; kategoriId: page.kategoriId; judul: page.judul; kembali: page.kembali }
    Hider1 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        title: page.judul
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.buka()

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: isi.height + 32 * page.s
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        Column {
            id: isi
            y: 8 * page.s
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(page.width - 32 * page.s, 900 * page.s)
            spacing: 10 * page.s
            Judul { teks: "New Update"; sub: "Koleksi pilihan ebook dari kami" }
            StatusBagian { bagian: logika.populer }
            BukuBaris { objectName: "barisPopuler"; bagian: logika.populer; harga: true; onDipilih: (id) => logika.bukaBuku(id, false) }
            Judul { teks: "New Update"; sub: "Rekomendasi ebook buat kamu" }
            StatusBagian { bagian: logika.biasa }
            BukuDaftar { objectName: "daftarBiasa"; bagian: logika.biasa; onDipilih: (id) => logika.bukaBuku(id, true) }
            BukuKosong { bagian: logika.biasa }
        }
    }
}
