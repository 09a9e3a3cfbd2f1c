import QtQuick
import QtQuick.Controls
import App

// "E-Book": new books, the categories and the recommendations.
Rectangle {
    id: page
    objectName: "EBook"
    readonly property real s: Fungsi.s
    color: Theme.background

    EBookState { id: logika }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.buka()

    Flickable {
        anchors.fill: parent
        contentHeight: isi.height + 32 * page.s
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        Column {
            id: isi
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(page.width - 32 * page.s, 900 * page.s)
            spacing: 12 * page.s
            Hider2 { title: "E-Book"; onBack: page.kehome() }

            Judul {
                objectName: "judulBaru"
                visible: logika.baru.status === "success"
                teks: "Buku baru"
                sub: "Koleksi pilihan ebook dari kami"
                panah: true
                onLanjut: logika.bukaBiasa()
            }
            StatusBagian { objectName: "statusBaru"; bagian: logika.baru }
            BukuBaris { objectName: "barisBaru"; bagian: logika.baru; onDipilih: (id) => logika.bukaBuku(id) }
            BukuKosong { bagian: logika.baru }

            Judul { visible: logika.kategori.status === "success"; teks: "Kategori eBook" }
            StatusBagian { objectName: "statusKategori"; bagian: logika.kategori }
            Grid {
                objectName: "gridKategori"
                visible: logika.kategori.status === "success"
                width: parent.width
                columns: 8
                readonly property real sel: width / 8
                Repeater {
                    model: logika.kategori.daftar
                    // A square cell, its icon and name centred in it.
                    delegate: Item {
                        id: kat
                        required property string idBuku
                        required property string thumbnail
                        required property string nama
                        objectName: "kategori-" + idBuku
                        width: parent.sel
                        height: width
                        Column {
                            anchors.centerIn: parent
                            width: parent.width
                            spacing: 6 * page.s
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 48 * page.s
                                height: width
                                radius: width / 2
                                color: "#e3edf7"
                                GambarBulat {
                                    anchors.fill: parent
                                    source: kat.thumbnail
                                }
                            }
                            Text {
                                width: parent.width
                                text: kat.nama
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                font.pixelSize: 13 * page.s
                                color: Theme.text
                            }
                        }
                        Tekan { nama: kat.nama; onDitekan: logika.bukaKategori(kat.idBuku, kat.nama) }
                    }
                }
            }

            Judul {
                objectName: "judulPopuler"
                visible: logika.populer.status === "success"
                teks: "Pilihan Buatmu"
                sub: "Rekomendasi ebook buat kamu"
                panah: true
                onLanjut: logika.bukaPopuler()
            }
            StatusBagian { objectName: "statusPopuler"; bagian: logika.populer }
            BukuBaris { objectName: "barisPopuler"; bagian: logika.populer; onDipilih: (id) => logika.bukaBuku(id) }
        }
    }
}
