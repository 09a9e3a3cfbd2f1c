import QtQuick

// The fade every screen change uses: the new screen fades in over 300 ms
// while the old one fades out.
QtObject {
    readonly property Transition masuk: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.Linear }
    }
    readonly property Transition keluar: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300; easing.type: Easing.Linear }
    }
}
