import QtQuick
import App

// The greeting: "Good <time of day>" and the name (gaya true), or
// "Hi <name>,\nHave a good day". A tap fetches the name again.
Text {
    id: greeting
    objectName: "AkunProfil1"
    property bool gaya: false
    readonly property real s: Fungsi.s

    AkunProfil1State { id: logika; gaya: greeting.gaya; warna: Theme.blue }
    Component.onCompleted: logika.createakunProfilGet()

    textFormat: gaya ? Text.PlainText : Text.StyledText
    wrapMode: Text.Wrap
    font.pixelSize: (gaya ? 15 : 22) * s
    color: gaya ? "white" : Theme.text
    text: logika.sapaan

    Tekan { nama: "Muat ulang profil"; warnaFokus: greeting.color; onDitekan: logika.createakunProfilGet() }
}
