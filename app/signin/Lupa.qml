import QtQuick
import App

// Password reset: the server's page, opened in the browser.
Rectangle {
    id: page
    objectName: "Lupa"
    color: Theme.background
    readonly property string address: Link.alamat("lupa")

    function kehome() { Navigator.replace(Layar.Login) }

    Hider1 {
        id: header
        title: "Lupa Password "
        symbol: Theme.globe
        onBack: page.kehome()
        onRightTapped: WebPanel.openInBrowser(page.address)
    }
    WVZEVA {
        description: "Halaman untuk mengganti password dibuka di browser anda."
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        address: page.address
    }
}
