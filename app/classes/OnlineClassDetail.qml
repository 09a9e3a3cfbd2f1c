import QtQuick
import QtQuick.Controls
import App

// One online class: pictures, description, teacher, and contact to the admin.
Rectangle {
    id: page
    objectName: "OnlineClassDetail"
    property string kelasId
    property int kembali: Layar.Tidak
    readonly property real s: Fungsi.s
    color: Theme.background

    OnlineClassDetailState { id: logika; kelasId: page.kelasId; kembali: page.kembali }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.getter()

    Flickable {
        visible: logika.loaded
        anchors.top: parent.top
        anchors.bottom: bar.top
        width: parent.width
        contentHeight: content.height + 30 * page.s
        clip: true

        Column {
            id: content
            x: 24 * page.s
            width: parent.width - 48 * page.s
            spacing: 14 * page.s

            Hider2 { title: " "; onBack: page.kehome() }
            Text { textFormat: Text.PlainText; objectName: "kelasNama"; text: logika.nama; font.pixelSize: 22 * page.s; font.bold: true; color: Theme.text; width: parent.width; wrapMode: Text.Wrap }
            Row {
                spacing: 6 * page.s
                Image { width: 18 * page.s; height: width; source: "qrc:/App/assets/img/kalender.png"; sourceSize.width: 256; mipmap: true }
                Text { textFormat: Text.PlainText; text: logika.tanggal; font.pixelSize: 15 * page.s; color: Theme.text }
            }

            // Pictures: a turning carousel for several, a still picture for one.
            Item {
                objectName: "kelasGambar"
                visible: logika.gambar.length > 0
                width: parent.width
                height: visible ? Math.min(parent.width * 0.45, 360 * page.s) : 0
                // A path view is endless: after the last picture comes the
                // first, one step on, never a run back through the others.
                PathView {
                    id: pictures
                    objectName: "kelasKorsel"
                    anchors.fill: parent
                    snapMode: PathView.SnapOneItem
                    highlightRangeMode: PathView.StrictlyEnforceRange
                    preferredHighlightBegin: 0.5
                    preferredHighlightEnd: 0.5
                    highlightMoveDuration: 800
                    interactive: count > 1
                    clip: true
                    model: logika.gambar
                    // The shown picture in the middle, a neighbour on each side.
                    pathItemCount: Math.min(count, 3)
                    path: Path {
                        startX: pictures.width / 2 - pictures.pathItemCount * pictures.width / 2
                        startY: pictures.height / 2
                        PathLine {
                            x: pictures.width / 2 + pictures.pathItemCount * pictures.width / 2
                            y: pictures.height / 2
                        }
                    }
                    delegate: Rectangle {
                        required property string modelData
                        required property int index
                        objectName: "kelasFoto" + index
                        width: pictures.width
                        height: pictures.height
                        radius: 14 * page.s
                        color: "#e0e0e0"
                        GambarBulat {
                            anchors.fill: parent
                            visible: parent.modelData !== ""
                            source: parent.modelData
                            radius: parent.radius
                        }
                    }
                }
                Timer {
                    objectName: "kelasPutar"
                    interval: 4000
                    repeat: true
                    running: pictures.count > 1 && page.visible
                    onTriggered: pictures.incrementCurrentIndex()
                }
            }

            Text { text: "About Test"; font.pixelSize: 19 * page.s; font.bold: true; color: Theme.text }
            WVZEVA2 { width: parent.width; html: logika.deskripsi }
            Text { text: "About Tentor"; font.pixelSize: 19 * page.s; font.bold: true; color: Theme.text }
            Row {
                spacing: 14 * page.s
                Rectangle {
                    width: 60 * page.s
                    height: width
                    radius: width / 2
                    color: "#bdbdbd"
                    GambarBulat {
                        objectName: "fotoTentor"
                        anchors.fill: parent
                        visible: logika.adaFoto
                        source: logika.adaFoto ? logika.fotoTentor : ""
                    }
                    Nopp { anchors.centerIn: parent; visible: !logika.adaFoto; size: 60 }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text { textFormat: Text.PlainText; objectName: "owner"; text: logika.owner; font.pixelSize: 17 * page.s; font.bold: true; color: Theme.text }
                    Text { textFormat: Text.PlainText; text: logika.ownerDetail; font.pixelSize: 14 * page.s; color: Theme.grey }
                }
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "hubungiAdmin"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 56 * page.s
        color: Theme.blue
        Row {
            anchors.centerIn: parent
            Text { text: "\uF5A3"; font.family: Theme.iconFont; font.pixelSize: 24 * page.s; color: "white"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: " Hubungi Admin"; font.pixelSize: 18 * page.s; font.bold: true; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        }
        Tekan { nama: "Hubungi Admin"; onDitekan: logika.hubungiAdmin() }
    }
}
