import QtQuick
import App

// The profile photo, stretched over a black box; the screen that shows it sizes
// and rounds it. A tap opens the profile editor, a long press fetches the photo again.
Rectangle {
    id: box
    objectName: "AkunProfil2"
    property color maskColor: "transparent"   // the background around it, to round it
    property real maskRadius: 0
    property color warnaFokus: Tema.biruTua   // the keyboard's ring, against that background
    implicitWidth: 90
    implicitHeight: 120
    color: "black"

    AkunProfil2State { id: logika }
    Component.onCompleted: logika.mulai()

    Image {
        objectName: "photo"
        anchors.fill: parent
        source: logika.photo
        fillMode: Image.Stretch
        asynchronous: true
        smooth: true
    }
    RoundMask {
        anchors.fill: parent
        anchors.margins: -1 // covers the antialiased edge of the picture too
        visible: box.maskRadius > 0
        color: box.maskColor
        radius: box.maskRadius
    }
    Tekan {
        nama: "Profil"
        warnaFokus: box.warnaFokus
        onDitekan: logika.buka()
        onPressAndHold: logika.createakunProfilGet()
    }
}
