import QtQuick
import App

// A banner's web page, opened in the browser.
Rectangle {
    id: page
    objectName: "BannerWebView"
    property string urlLink
    color: Theme.background

    function kehome() { Navigator.replace(Layar.Home) }

    Hider1 {
        id: header
        title: ""
        symbol: Theme.globe
        onBack: page.kehome()
        onRightTapped: WebPanel.openInBrowser(page.urlLink)
    }
    WVZEVA {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        address: page.urlLink
    }
}
