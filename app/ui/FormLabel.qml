import QtQuick
import App

// A form field's label with, when there is one, "*" and the message under it.
Text {
    property string label
    property string error   // "" for none
    readonly property real s: Fungsi.s
    textFormat: Text.StyledText
    font.pixelSize: 16 * s
    color: Theme.text
    // The message comes from the server: escaped, so "<" and "&" show as written.
    text: Fungsi.teksHtml(label)
          + (error === "" ? "" : "<br><font color=\"" + Theme.accent + "\" size=\"2\">*" + Fungsi.teksHtml(error) + "</font>")
}
