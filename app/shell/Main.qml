import QtQuick
import QtQuick.Controls
import App

// Root of the application: the page stack, the busy overlay above every
// screen, and the dialog host above that.
Item {
    id: root
    objectName: "root"

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        focus: true

        Connections {
            target: Navigator
            function onReplaceRequested(screen, url, properties, clearStack) {
                if (clearStack || stack.depth === 0)
                    stack.replace(null, url, properties)
                else
                    stack.replace(url, properties)
            }
        }
    }

    Component.onCompleted: Navigator.replace("Placeholder", { title: "ZEVA" })
}
