import QtQuick
import App

// No books (yet): shown under a list that loaded empty.
Column {
    id: kosong
    required property var bagian
    readonly property real s: Fungsi.s
    objectName: "bukuKosong"
    visible: bagian.status === "success" && bagian.daftar.count === 0
    width: parent ? parent.width : 0
    spacing: 8 * s
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150 * kosong.s
        height: width
        source: "qrc:/App/assets/img/buku_kosong.png"
        sourceSize.width: 512
        mipmap: true
    }
    Text {
        width: parent.width
        text: "Oops, Buku nya belum tersedia"
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 17 * kosong.s
        font.bold: true
        color: Theme.text
    }
    Text {
        width: parent.width
        text: "Sabarya, tunggu update selanjutnya\ndari aplikasi ZEVA"
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 14 * kosong.s
        color: Theme.grey
    }
}
