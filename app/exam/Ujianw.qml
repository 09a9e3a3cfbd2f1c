import QtQuick
import App

// The countdown: hh:mm:ss, pulsing and red in the last seconds, hidden while
// listening audio is being fetched.
Text {
    id: jam
    required property UjianwState state
    readonly property real s: Fungsi.s
    objectName: "ujianw"
    visible: !(ModulUjian.zawarudo && ModulUjian.load)
    text: state.teks
    color: state.merah ? Theme.accent : Theme.darkGrey
    font.pixelSize: (state.besar ? 21 : 18) * s
    font.bold: true
    Behavior on font.pixelSize { NumberAnimation { duration: 1000 } }
    Accessible.name: "Sisa waktu " + text
}
