import QtQuick
import App

// A payment's page on the back end, opened in the browser.
Rectangle {
    id: page
    objectName: "Notifikasi2"
    property string pembayaranId
    property int kembali: Layar.Tidak   // the screen to go back to; the notification centre when none
    color: Theme.background

    Notifikasi2State { id: logika; pembayaranId: page.pembayaranId; kembali: page.kembali }

    function kehome() { logika.kehome() }

    Hider1 {
        id: header
        title: "Pembayaran "
        symbol: Theme.globe
        onBack: page.kehome()
        onRightTapped: WebPanel.openInBrowser(logika.address)
    }
    WVZEVA {
        description: "Halaman pembayaran dibuka di browser anda. Selesaikan pembayaran di sana, lalu kembali ke aplikasi."
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        address: logika.address
    }
}
