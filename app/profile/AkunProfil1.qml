import QtQuick
import App

// The greeting: "Good <time of day>" and the name (gaya true), or
// "Hi <name>,\nHave a good day". A tap fetches the name again.
Text {
    id: greeting
    objectName: "AkunProfil1"
    property bool gaya: false
    readonly property real s: Fungsi.s
    readonly property string nama: logika.nama === "" ? "-" : logika.nama

    AkunProfil1State { id: logika }
    Component.onCompleted: logika.createakunProfilGet()

    textFormat: gaya ? Text.PlainText : Text.StyledText
    wrapMode: Text.Wrap
    font.pixelSize: (gaya ? 15 : 22) * s
    color: gaya ? "white" : Tema.teks
    text: gaya ? "Good " + Fungsi.saatsekarang() + "\n" + nama
               : "Hi <font color=\"" + Tema.biru + "\"><b>" + greeting.lindungi(nama) + "</b></font>,<br>Have a good day"

    function lindungi(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }

    MouseArea { anchors.fill: parent; onClicked: logika.createakunProfilGet() }
}
