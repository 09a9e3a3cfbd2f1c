import QtQuick
import QtQuick.Window
import App

// The proctoring camera: streams while shown, and shows its picture.
Item {
    id: elemen
    property string ujianId
    readonly property real s: Fungsi.s
    objectName: "cameraExampleHome"

    CameraExampleHomeState { id: kamera; objectName: "kameraState"; ujianId: elemen.ujianId }
    Component.onCompleted: kamera.mulai()
    Connections {
        target: elemen.Window.window
        function onVisibilityChanged(visibility) { kamera.jendela(visibility) }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10 * elemen.s
        color: "#263238"
    }
    PratinjauKamera {
        objectName: "pratinjau"
        anchors.fill: parent
        visible: kamera.siap
    }
}
