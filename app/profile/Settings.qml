import QtQuick
import QtQuick.Controls
import App

// The settings screen: photo, name and address, then five entries.
Rectangle {
    id: page
    objectName: "Settings"
    readonly property real s: Fungsi.s
    color: Theme.background

    SettingsState { id: logika }
    function kehome() { logika.kehome() }

    Image {
        id: latar
        width: parent.width
        height: 260 * page.s
        source: "qrc:/App/assets/img2/bg.png"
        fillMode: Image.PreserveAspectCrop
    }
    Hider1 {
        id: header
        plain: true
        title: ""
        onBack: page.kehome()
    }
    Row {
        id: profil
        anchors.top: header.bottom
        x: 32 * page.s
        width: parent.width - 64 * page.s
        spacing: 20 * page.s
        Item {
            width: 120 * page.s
            height: width
            AkunProfil2 { anchors.fill: parent; maskRadius: width / 2 }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: profil.width - 140 * page.s
            spacing: 8 * page.s
            Text {
                objectName: "settingsNama"
                width: parent.width
                text: Link.userNama
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 24 * page.s
                font.bold: true
                color: "white"
            }
            Row {
                width: parent.width
                spacing: 6 * page.s
                Text { text: Theme.location; font.family: Theme.iconFont; font.pixelSize: 18 * page.s; color: "white" }
                Text {
                    objectName: "settingsAlamat"
                    width: parent.width - 30 * page.s
                    text: logika.alamat
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 16 * page.s
                    color: "white"
                }
            }
        }
    }
    Rectangle {
        anchors.top: profil.bottom
        anchors.topMargin: 24 * page.s
        anchors.bottom: parent.bottom
        width: parent.width
        radius: 24 * page.s
        color: "white"

        ListView {
            id: tiles
            objectName: "settingsTiles"
            anchors.fill: parent
            anchors.topMargin: 16 * page.s
            interactive: contentHeight > height
            model: logika.tiles
            delegate: Item {
                id: tile
                required property int index
                required property string judul
                required property string subjudul
                required property string gambar
                required property string ujung
                objectName: "tile-" + judul
                width: tiles.width
                height: 67 * page.s
                Image {
                    x: (52 * page.s - width) / 2 + 14 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 25 * page.s
                    height: width
                    source: tile.gambar
                    sourceSize.width: 128
                    mipmap: true
                }
                Column {
                    x: 66 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * page.s
                    Text { text: tile.judul; font.pixelSize: 18 * page.s; color: Theme.text }
                    Text {
                        visible: tile.subjudul !== ""
                        text: tile.subjudul
                        font.pixelSize: 14 * page.s
                        color: Theme.grey
                    }
                }
                Text {
                    visible: tile.ujung === "panah"
                    anchors.right: parent.right
                    anchors.rightMargin: (tile.subjudul !== "" ? 15 : 0) * page.s + 24 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: Theme.arrowRight
                    font.family: Theme.iconFont
                    font.pixelSize: 26 * page.s
                    color: Theme.grey
                }
                CardanaSwitch {
                    objectName: "saklarAnimasi"
                    visible: tile.ujung === "saklar"
                    on: Fungsi.aktifanimasisplash
                    anchors.right: parent.right
                    anchors.rightMargin: 39 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    x: 52 * page.s
                    anchors.bottom: parent.bottom
                    width: parent.width - 82 * page.s
                    height: 1 * page.s
                    color: "#eeeeee"
                }
                Tekan { nama: tile.judul; onDitekan: logika.tap(tile.index) }
            }
        }
    }
}
