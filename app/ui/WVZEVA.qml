import QtQuick
import App

// Web-page panel: opens the address in the browser when created, says what
// opened there, and offers a button to open it again.
Item {
    id: panel
    property string address
    // What the browser shows, in a line above the button.
    property string description: "Halaman ini dibuka di browser anda."
    readonly property real s: Fungsi.s

    Component.onCompleted: WebPanel.openInBrowser(address)

    Column {
        anchors.centerIn: parent
        width: Math.min(panel.width - 48 * panel.s, 520 * panel.s)
        spacing: 20 * panel.s
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Theme.globe
            font.family: Theme.iconFont
            font.pixelSize: 64 * panel.s
            color: Theme.headerBlue
        }
        Text {
            objectName: "keteranganBrowser"
            width: parent.width
            text: panel.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18 * panel.s
            color: Theme.text
        }
        TombolPenuh {
            objectName: "openBrowser"
            width: parent.width
            text: "Klik link untuk buka browser"
            onClicked: WebPanel.openInBrowser(panel.address)
        }
    }
}
