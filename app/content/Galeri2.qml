import QtQuick
import QtQuick.Controls
import App

// One gallery entry: the picture, who made it and when, the title and the text.
Rectangle {
    id: page
    objectName: "Galeri2"
    property string galeriId
    readonly property real s: Fungsi.s
    color: Theme.background

    Galeri2State { id: logika; galeriId: page.galeriId }
    Hider1 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        plain: true
        textColor: Theme.text
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika._getGaleri()

    Flickable {
        objectName: "galeri2Isi"
        visible: logika.loaded
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: isi.height + 32 * page.s
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        Column {
            id: isi
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(page.width - 32 * page.s, 820 * page.s)
            spacing: 12 * page.s
            Image {
                objectName: "gambarGaleri"
                width: parent.width
                fillMode: Image.PreserveAspectFit
                source: logika.gambar
                sourceSize.width: 1200
                asynchronous: true
            }
            Item {
                width: parent.width
                height: oleh.implicitHeight
                Text {
                    id: oleh
                    objectName: "oleh"
                    text: logika.oleh
                    textFormat: Text.PlainText
                    font.pixelSize: 13 * page.s
                    color: Theme.grey
                }
                Text {
                    objectName: "tanggal"
                    anchors.right: parent.right
                    text: logika.tanggal
                    textFormat: Text.PlainText
                    font.pixelSize: 13 * page.s
                    color: Theme.grey
                }
            }
            Text {
                objectName: "judulGaleri"
                width: parent.width
                text: logika.judul
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 20 * page.s
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                width: parent.width
                text: logika.isi
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 16 * page.s
                color: Theme.text
            }
        }
    }
}
