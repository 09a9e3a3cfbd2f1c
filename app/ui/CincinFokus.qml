import QtQuick

// The keyboard's focus on a control: a dark ring just outside its parent's
// edge. Placed inside the control's background.
Rectangle {
    required property Item kontrol
    property real lengkung: 0
    objectName: "cincinFokus"
    anchors.fill: parent
    anchors.margins: -4
    visible: kontrol.visualFocus
    color: "transparent"
    radius: lengkung + 4
    border.width: 2
    border.color: "#0d2b5e"
}
