import QtQuick
import App

// Stands in for a screen that is not built yet and names it.
Rectangle {
    id: page
    objectName: "placeholder"
    property string screenName
    property string title: screenName
    property string detail
    color: Tema.latar

    function kehome() {
        if (screenName !== Navigator.name(Layar.Login) && screenName !== Navigator.name(Layar.Home))
            Navigator.replace(Layar.Home)
    }

    Column {
        anchors.centerIn: parent
        spacing: 12 * Fungsi.s
        Text {
            objectName: "placeholderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.title
            font.pixelSize: 30 * Fungsi.s
            font.bold: true
            color: Tema.biruTua
        }
        Text {
            objectName: "placeholderDetail"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.detail !== ""
            text: page.detail
            font.pixelSize: 16 * Fungsi.s
            color: Tema.teks
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Segera hadir"
            font.pixelSize: 18 * Fungsi.s
            color: Tema.abu
        }
    }
}
