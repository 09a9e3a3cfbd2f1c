import QtQuick
import App

// Splash screen: particles, logo and version; moves on after 5 s or a tap.
Item {
    id: page
    objectName: "ZEVASp"
    Accessible.name: "ZEVA"

    ZEVASpState { id: logika }
    readonly property real s: Fungsi.s

    function kehome() { }

    onWidthChanged: logika.ukur(width, height)
    onHeightChanged: logika.ukur(width, height)
    Component.onCompleted: logika.ukur(width, height)

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Loader {
        objectName: "particles"
        anchors.fill: parent
        active: Fungsi.aktifanimasisplash
        sourceComponent: ParticlePainter { }
    }

    Image {
        objectName: "logo"
        anchors.centerIn: parent
        width: 380 * page.s
        height: width * 0.5
        fillMode: Image.PreserveAspectFit
        // Decoded at the size it is shown (a mipmapped full-size texture
        // costs the first frame more than anything else on the splash), so
        // not before that size is known.
        source: logika.terukur ? "image://bundled/img/logot.png" : ""
        sourceSize.width: Math.max(1, Math.ceil(width * Screen.devicePixelRatio))
        smooth: true
    }

    MouseArea {
        objectName: "tapTarget"
        anchors.fill: parent
        onClicked: logika.masuk()
    }

    Text {
        objectName: "versi"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 * page.s
        text: logika.versi
        color: Theme.grey
        font.pixelSize: 14 * page.s
    }
}
