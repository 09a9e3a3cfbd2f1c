import QtQuick
import QtQuick.Controls
import App

// Web-page panel: opens the address in the browser when created, and offers
// a button to open it again.
Item {
    id: panel
    property string address
    readonly property real s: Fungsi.s

    Component.onCompleted: WebPanel.openInBrowser(address)

    Button {
        objectName: "openBrowser"
        anchors.centerIn: parent
        text: "Klik link untuk buka browser"
        font.pixelSize: 17 * panel.s
        padding: 14 * panel.s
        onClicked: WebPanel.openInBrowser(panel.address)
    }
}
