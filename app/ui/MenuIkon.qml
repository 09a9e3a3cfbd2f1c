import QtQuick
import App

// One menu icon of the home screen: picture above label.
Item {
    id: icon
    property string label
    property string picture
    signal pressed()
    readonly property real s: Fungsi.s
    width: 96 * s
    height: 100 * s

    Column {
        anchors.centerIn: parent
        spacing: 6 * icon.s
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 58 * icon.s
            height: width
            source: "qrc:/App/assets/img/" + icon.picture
            sourceSize.width: 256
            mipmap: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: icon.label
            font.pixelSize: 13 * icon.s
            color: Theme.text
        }
    }
    Tekan {
        nama: icon.label
        onDitekan: icon.pressed()
    }
}
