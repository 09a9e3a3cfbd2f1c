import QtQuick
import App

// The profile photo, stretched over a black box; the screen that shows it sizes
// it, and rounds it with maskRadius. A tap opens the profile editor, a long
// press fetches the photo again.
Item {
    id: box
    objectName: "AkunProfil2"
    property real maskRadius: 0
    property color warnaFokus: Theme.darkBlue   // the keyboard's ring, against that background
    implicitWidth: 90
    implicitHeight: 120

    AkunProfil2State { id: logika }
    Component.onCompleted: logika.mulai()

    GambarBulat {
        objectName: "photo"
        anchors.fill: parent
        source: logika.photo
        crop: false
        latar: "black"
        radius: box.maskRadius
    }
    Tekan {
        nama: "Profil"
        warnaFokus: box.warnaFokus
        onDitekan: logika.buka()
        onPressAndHold: logika.createakunProfilGet()
    }
}
