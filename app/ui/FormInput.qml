import QtQuick
import QtQuick.Controls
import App

// A form input: light fill (grey when read-only), the hint, room at the left
// for the field's icon, no visible border; input text 20·s.
TextField {
    id: field
    property string icon        // picture at the left, "" for none
    property bool readonlyField: false
    readonly property real s: Fungsi.s
    readOnly: readonlyField
    font.pixelSize: 20 * s
    color: Theme.text
    placeholderTextColor: "#a0aab4"
    leftPadding: icon === "" ? 14 * s : 52 * s
    rightPadding: 14 * s
    background: Rectangle {
        radius: 12 * field.s
        color: field.readonlyField ? "#eceff1" : "#f5f9fd"
    }
    Image {
        visible: field.icon !== ""
        source: field.icon
        width: 24 * field.s
        height: width
        x: 16 * field.s
        anchors.verticalCenter: parent.verticalCenter
        sourceSize.width: 96
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
