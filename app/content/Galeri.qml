import QtQuick
import QtQuick.Window
import QtQuick.Controls
import App

// "Galeri ": one page of the centre's pictures.
Rectangle {
    id: page
    objectName: "Galeri"
    readonly property real s: Fungsi.s
    color: Theme.background

    GaleriState { id: logika }
    Hider1 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        title: "Galeri "
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika._getGaleri()

    ListView {
        id: list
        objectName: "galeriList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 12 * page.s
        width: Math.min(parent.width - 32 * page.s, 820 * page.s)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        model: logika.daftar
        header: Item {
            width: list.width
            height: logika.daftar.count === 0 ? 180 * page.s : 0
            Cs {
                objectName: "galeriKosong"
                visible: logika.daftar.count === 0
                anchors.centerIn: parent
            }
        }
        delegate: Item {
            id: entri
            required property string idGaleri
            required property string gambar
            required property string judul
            required property string content
            objectName: "galeri-" + idGaleri
            width: list.width
            height: 140 * page.s + 24 * page.s
            Rectangle {
                id: bingkai
                objectName: "gambar"
                y: 12 * page.s
                width: 140 * page.s
                height: width
                radius: 8 * page.s
                clip: true
                color: "#e3edf7"
                Image {
                    anchors.fill: parent
                    source: entri.gambar
                    fillMode: Image.PreserveAspectCrop
                    // Decoded at the size drawn, in device pixels: sharp on HiDPI screens too.
                    sourceSize.width: Math.max(1, Math.ceil(width * Screen.devicePixelRatio))
                    sourceSize.height: Math.max(1, Math.ceil(height * Screen.devicePixelRatio))
                    asynchronous: true
                }
                Tekan { nama: entri.judul; onDitekan: logika.buka(entri.idGaleri) }
            }
            Column {
                id: teks
                objectName: "teks"
                anchors.left: bingkai.right
                anchors.leftMargin: 16 * page.s
                anchors.right: parent.right
                y: 16 * page.s
                spacing: 6 * page.s
                Text {
                    objectName: "judul"
                    width: parent.width
                    text: entri.judul
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 17 * page.s
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    text: entri.content
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    font.pixelSize: 15 * page.s
                    color: Theme.grey
                }
            }
            MouseArea { anchors.fill: teks; onClicked: logika.buka(entri.idGaleri) }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#dde3ea" }
        }
    }
}
