import QtQuick
import QtQuick.Controls
import App

// A full list of books, numbered ("New Update" or "Rekomendasi").
Rectangle {
    id: page
    property bool populer: false
    property var kembali: ({})
    readonly property real s: Fungsi.s
    color: Theme.background

    EBookDaftarState { id: logika; populer: page.populer; kembali: page.kembali }
    Hider1 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        title: page.populer ? "Rekomendasi" : "New Update"
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.getter()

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
            StatusBagian { bagian: logika.bagian }
            BukuDaftar { objectName: "daftarBuku"; bagian: logika.bagian; bernomor: true; onDipilih: (id) => logika.bukaBuku(id) }
            BukuKosong { bagian: logika.bagian }
        }
    }
}
