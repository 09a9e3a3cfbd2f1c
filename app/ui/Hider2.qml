import QtQuick
import App

// Header row inside a screen's content: back arrow, title, optional item at the right.
Item {
    id: row
    property string title: ""
    property Component kanan: Kosong { }
    property color textColor: Theme.text
    signal back()

    readonly property real s: Fungsi.s
    width: parent ? parent.width : 0
    height: 50 * s

    Text {
        id: arrow
        width: 44 * row.s
        height: parent.height
        text: Theme.arrowLeft
        font.family: Theme.iconFont
        font.pixelSize: 24 * row.s
        color: row.textColor
        verticalAlignment: Text.AlignVCenter
        Tekan { nama: "Kembali"; warnaFokus: row.textColor; onDitekan: row.back() }
    }
    Text {
        objectName: "hiderTitle"
        anchors.left: arrow.right
        anchors.right: right.left
        height: parent.height
        text: row.title
        elide: Text.ElideRight
        font.pixelSize: 20 * row.s
        font.bold: true
        color: row.textColor
        verticalAlignment: Text.AlignVCenter
    }
    Loader {
        id: right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: row.kanan
    }
}
