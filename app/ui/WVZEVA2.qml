import QtQuick
import App

// HTML block rendered in place; links and pictures are logged when tapped, never followed.
Text {
    property string html
    objectName: "wvzeva2"
    width: parent ? parent.width : implicitWidth
    text: WebPanel.prepare(html)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignJustify
    color: "#424242"
    font.pixelSize: 16 * Fungsi.s
    onLinkActivated: (link) => WebPanel.tapped(link)
}
