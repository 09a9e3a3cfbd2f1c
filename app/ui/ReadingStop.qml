import QtQuick
import App

// A figure the keyboard stops at and a screen reader reads: Tab reaches it
// and its name says what it shows ("Total Nilai 520"). Holds what draws it.
Item {
    id: stop
    property string name
    default property alias content: holder.data
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    activeFocusOnTab: true
    Accessible.role: Accessible.StaticText
    Accessible.name: name
    Accessible.focusable: true

    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle { // the keyboard's place
        anchors.fill: parent
        anchors.margins: -4
        visible: stop.activeFocus
        color: "transparent"
        radius: 6
        border.width: 2
        border.color: Theme.darkBlue
    }
}
