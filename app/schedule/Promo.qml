import QtQuick
import QtQuick.Controls
import App

// Promotional test dates ("Simulasi").
Rectangle {
    id: page
    objectName: "Promo"
    readonly property real s: Fungsi.s
    color: Theme.background

    PromoState { id: logika }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika._getPromo()

    Hider1 {
        id: header
        title: "Simulasi"
        onBack: page.kehome()
    }

    ListView {
        id: list
        objectName: "promoList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 16 * page.s
        width: Math.min(parent.width - 48 * page.s, 760 * page.s)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        spacing: 14 * page.s
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        model: logika.promo
        header: Item {
            width: list.width
            height: logika.promo.count === 0 ? 180 * page.s : 0
            Cs { visible: logika.promo.count === 0; anchors.centerIn: parent }
        }
        delegate: Item {
            id: item
            objectName: "promoCard"
            required property var model
            readonly property var promo: model
            width: list.width
            height: 150 * page.s
            Image {
                objectName: "promoLatar"
                anchors.fill: parent
                source: item.promo.latar
                sourceSize.width: 1035
                fillMode: Image.Stretch
            }
            Column {
                x: 20 * page.s
                y: 16 * page.s
                spacing: 8 * page.s
                Text {
                    objectName: "promoKeterangan"
                    text: item.promo.keterangan
                    textFormat: Text.PlainText
                    font.pixelSize: 18 * page.s
                    font.bold: true
                    color: Theme.darkBlue
                    Tekan { nama: item.promo.keterangan; onDitekan: logika.buka(item.promo.id) }
                }
                Row {
                    spacing: 8 * page.s
                    Image { width: 18 * page.s; height: width; source: "qrc:/App/assets/img/kalender.png"; sourceSize.width: 256; mipmap: true }
                    Text { textFormat: Text.PlainText; objectName: "promoPeriode"; text: item.promo.periode; font.pixelSize: 15 * page.s; color: Theme.text }
                }
                Row {
                    spacing: 8 * page.s
                    Image { width: 18 * page.s; height: width; source: "qrc:/App/assets/img/jam.png"; sourceSize.width: 256; mipmap: true }
                    Text { textFormat: Text.PlainText; text: item.promo.jam; font.pixelSize: 15 * page.s; color: Theme.text }
                }
            }
            TombolPenuh {
                objectName: "promoTombol"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16 * page.s
                width: 190 * page.s
                height: 40 * page.s
                font.pixelSize: 15 * page.s
                warna: Theme.darkBlue
                text: item.promo.tombol
                onClicked: logika.buka(item.promo.id)
            }
        }
    }
}
