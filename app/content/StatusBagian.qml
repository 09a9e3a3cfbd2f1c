import QtQuick
import QtQuick.Controls
import App

// A section's place before it has loaded: a spinner, or its message in red.
Item {
    id: status
    required property var bagian
    readonly property real s: Fungsi.s
    visible: bagian.status !== "success"
    width: parent ? parent.width : 0
    height: visible && bagian.status !== "" ? 48 * s : 0
    BusyIndicator {
        anchors.centerIn: parent
        width: 32 * status.s
        height: width
        visible: status.bagian.status === "loading"
        running: visible
    }
    Text {
        objectName: "pesanBagian"
        anchors.centerIn: parent
        width: parent.width
        visible: status.bagian.status === "error"
        text: status.bagian.pesan
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 15 * status.s
        color: Theme.accent
    }
}
