import QtQuick
import App

// Password reset: the server's page, opened in the browser.
Rectangle {
    id: page
    objectName: "Lupa"
    color: Tema.latar
    readonly property string address: Link.alamat("lupa")

    function kehome() { Navigator.replace(Layar.Login) }

    Hider1 {
        id: header
        title: "Lupa Password "
        symbol: Tema.bumi
        onBack: page.kehome()
        onRightTapped: WebPanel.openInBrowser(page.address)
    }
    WVZEVA {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        address: page.address
    }
}
