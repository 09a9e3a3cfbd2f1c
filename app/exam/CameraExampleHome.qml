import QtQuick
import QtQuick.Window
import App

// The proctoring camera: streams while shown, and shows its picture at the
// camera's own shape (height ÷ width = rasio), from the top-left corner so
// the small preview box still shows part of it. Without a camera it shows
// nothing at all.
Item {
    id: elemen
    property string ujianId
    readonly property real s: Fungsi.s
    objectName: "cameraExampleHome"

    CameraExampleHomeState { id: kamera; objectName: "kameraState"; ujianId: elemen.ujianId }
    Component.onCompleted: kamera.mulai()
    Connections {
        target: elemen.Window.window
        function onVisibilityChanged() { kamera.jendela(target.visibility, target.active) }
        function onActiveChanged() { kamera.jendela(target.visibility, target.active) }
    }

    Item {
        id: gambar
        objectName: "gambarKamera"
        visible: kamera.siap && kamera.rasio > 0
        // As wide as the element, unless the picture would then be too tall.
        readonly property bool tinggiPenuh: kamera.rasio * elemen.width > elemen.height
        width: tinggiPenuh ? elemen.height / kamera.rasio : elemen.width
        height: tinggiPenuh ? elemen.height : elemen.width * kamera.rasio
        Rectangle {
            anchors.fill: parent
            radius: 10 * elemen.s
            color: Theme.ink
        }
        PratinjauKamera {
            objectName: "pratinjau"
            anchors.fill: parent
        }
    }
}
