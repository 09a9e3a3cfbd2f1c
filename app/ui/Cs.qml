import QtQuick
import App

// The empty-state card.
Row {
    id: card
    property string judul: "Oops belum ada jadwal terbaru"
    readonly property real s: Fungsi.s
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 16 * s

    Image {
        source: "qrc:/App/assets/img2/cs.png"
        width: 110 * card.s
        height: width
        sourceSize.width: 512
        fillMode: Image.PreserveAspectFit
        mipmap: true
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * card.s
        Text {
            objectName: "csTitle"
            text: card.judul
            textFormat: Text.PlainText
            font.pixelSize: 18 * card.s
            font.bold: true
            color: Theme.text
        }
        Text {
            text: "Sabarya, tunggu update selanjutnya\ndari aplikasi ZEVA"
            font.pixelSize: 15 * card.s
            color: Theme.grey
        }
    }
}
