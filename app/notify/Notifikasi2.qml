import QtQuick
import App

// A payment's page on the back end, opened in the browser.
Rectangle {
    id: page
    objectName: "Notifikasi2"
    property string pembayaranId
    property string kembali          // the screen to go back to; "" for the notification centre
    readonly property string address: Link.alamat("webapi/user/vantro/bayar/" + Link.token + "/buka/" + pembayaranId)
    color: Tema.latar

    function kehome() { Navigator.replace(kembali !== "" ? kembali : "Notifikasi") }

    Hider1 {
        id: header
        title: "Pembayaran "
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
