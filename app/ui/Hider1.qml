import QtQuick
import App

// Header bar pinned to the top of a screen: back arrow, title, optional right-hand symbol.
Rectangle {
    id: bar
    property bool plain: false
    property string title: ""
    property string symbol: ""          // icon-font glyph; "" for none
    property color bgcolor: Theme.headerBlue
    property color textColor: "white"
    signal back()
    signal rightTapped()

    readonly property real s: Fungsi.s
    width: parent ? parent.width : 0
    height: 50 * s
    color: plain ? "transparent" : bgcolor

    Rectangle { // soft shadow
        visible: !bar.plain
        anchors.top: parent.bottom
        width: parent.width
        height: 4 * bar.s
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.12) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Row {
        anchors.fill: parent
        Text {
            objectName: "hiderBack"
            width: 50 * bar.s
            height: parent.height
            text: Theme.arrowLeft
            font.family: Theme.iconFont
            font.pixelSize: 26 * bar.s
            color: bar.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Tekan { nama: "Kembali"; warnaFokus: bar.textColor; onDitekan: bar.back() }
        }
        Text {
            objectName: "hiderTitle"
            width: parent.width - 100 * bar.s
            height: parent.height
            text: bar.title === "" ? " " : bar.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 20 * bar.s
            font.bold: true
            color: bar.textColor
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            objectName: "hiderRight"
            visible: bar.symbol !== ""
            width: 50 * bar.s
            height: parent.height
            text: bar.symbol
            font.family: Theme.iconFont
            font.pixelSize: 26 * bar.s
            color: bar.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Tekan { nama: "Buka di browser"; warnaFokus: bar.textColor; onDitekan: bar.rightTapped() }
        }
    }
}
