import QtQuick
import App

// Stands in for a screen that is not built yet and names it.
Rectangle {
    id: page
    property string screenName
    property string title: screenName
    color: "#f4f8fd"

    Text {
        objectName: "placeholderTitle"
        anchors.centerIn: parent
        text: page.title
        font.pixelSize: 28
        color: "#1565c0"
    }
}
