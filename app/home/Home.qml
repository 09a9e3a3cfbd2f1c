import QtQuick
import QtQuick.Controls
import App

// The home screen: drawer, greeting, banners, menu and the next schedules.
Rectangle {
    id: page
    objectName: "Home"
    Accessible.name: "Beranda"
    readonly property real s: Fungsi.s
    readonly property bool open: logika.drawerOpen
    readonly property int duration: 300
    color: Theme.darkBlue

    HomeState { id: logika }
    // Back closes an open drawer first, as the exam's side panel does;
    // otherwise it asks whether to leave.
    function kehome() {
        if (logika.drawerOpen)
            logika.drawerOpen = false
        else
            logika.kehome()
    }
    Component.onCompleted: logika.buka()

    Shortcut { sequence: StandardKey.Refresh; onActivated: logika._refresh() }
    // The keyboard follows the drawer: into it when it opens, back to the menu button when it closes.
    onOpenChanged: open ? tutupMenu.forceActiveFocus() : bukaMenu.forceActiveFocus()

    // The drawer.
    Item {
        id: drawer
        objectName: "drawer"
        width: 153 * page.s
        height: parent.height
        x: page.open ? 0 : -width
        visible: x > -width
        Behavior on x { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }

        NotifikasiAtas { }

        Column {
            anchors.centerIn: parent
            width: parent.width - 16 * page.s
            spacing: 14 * page.s

            Text {
                objectName: "drawerClose"
                anchors.right: parent.right
                text: "\u2715"
                font.pixelSize: 20 * page.s
                color: "white"
                Tekan { id: tutupMenu; anchors.margins: -8 * page.s; nama: "Tutup menu"; warnaFokus: "white"; onDitekan: logika.drawerOpen = false }
            }
            AkunProfil2 {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64 * page.s
                height: width
                maskRadius: width / 2
                warnaFokus: "white"
            }
            AkunProfil1 {
                gaya: true
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
            Repeater {
                model: [
                    { label: "Riwayat Ujian", icon: "side_riwayat_ujian.png", screen: Layar.Riwayat },
                    { label: "Riwayat Pembelian", icon: "side_riwayat_pembelian.png", screen: Layar.RiwayatPembayaran },
                    { label: "Profile", icon: "side_profile.png", screen: Layar.Akun },
                    { label: "Notifikasi", icon: "side_notifikasi.png", screen: Layar.Notifikasi }
                ]
                delegate: Item {
                    required property var modelData
                    objectName: "drawerEntry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: entri.width
                    height: entri.height
                    Column {
                        id: entri
                        spacing: 4 * page.s
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 36 * page.s
                            height: width
                            source: "qrc:/App/assets/img/" + modelData.icon
                            sourceSize.width: 256
                            mipmap: true
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            font.pixelSize: 12 * page.s
                            color: "white"
                        }
                    }
                    Tekan { nama: modelData.label; warnaFokus: "white"; onDitekan: logika.bukaLayar(modelData.screen) }
                }
            }
            // An outlined white button, as the drawer's other marks are white on blue.
            Button {
                id: keluar
                objectName: "logout"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Logout"
                font.pixelSize: 14 * page.s
                font.bold: true
                leftPadding: 22 * page.s
                rightPadding: 22 * page.s
                topPadding: 8 * page.s
                bottomPadding: 8 * page.s
                contentItem: Text {
                    text: keluar.text
                    font: keluar.font
                    color: keluar.down ? Theme.darkBlue : "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: height / 2
                    color: keluar.down ? "white" : "transparent"
                    border.width: Math.max(1, 1.5 * page.s)
                    border.color: "white"
                    CincinFokus { kontrol: keluar; lengkung: parent.radius }
                }
                onClicked: Dialogs.notiflogout()
            }
        }
    }

    // Two translucent cards behind the shifted panel.
    Repeater {
        model: 2
        delegate: Rectangle {
            required property int index
            x: page.open ? 193 * page.s - (index + 1) * 14 * page.s : 0
            y: page.open ? 43 * page.s + (index + 1) * 18 * page.s : 0
            width: page.width
            height: page.open ? page.height - 85 * page.s - 2 * (index + 1) * 18 * page.s : page.height
            radius: 24 * page.s
            color: "white"
            opacity: page.open ? 0.25 - index * 0.1 : 0
            Behavior on x { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }
            Behavior on y { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }
            Behavior on height { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }
        }
    }

    // The main panel.
    Rectangle {
        id: panel
        objectName: "mainPanel"
        x: page.open ? 193 * page.s : 0
        y: page.open ? 43 * page.s : 0
        width: page.width
        height: page.open ? page.height - 85 * page.s : page.height
        radius: page.open ? 24 * page.s : 0
        color: Theme.background
        clip: true
        Behavior on x { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }
        Behavior on y { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }
        Behavior on height { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }
        Behavior on radius { NumberAnimation { duration: page.duration; easing.type: Easing.OutCubic } }

        Flickable {
            id: scroller
            objectName: "homeScroll"
            anchors.fill: parent
            enabled: !page.open // the keyboard stays in the open drawer
            // Always one pixel taller than the view, so the pull-down works on a short page.
            contentHeight: Math.max(content.height + 30 * page.s, height + 1)
            boundsBehavior: Flickable.DragOverBounds
            readonly property real pullDistance: 80 * page.s
            onDragEnded: if (contentY - originY < -pullDistance) logika._refresh()

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -scroller.contentY - 34 * page.s
                visible: scroller.contentY < -10 * page.s
                text: scroller.contentY < -scroller.pullDistance ? "Lepaskan untuk memuat ulang" : "Tarik untuk memuat ulang"
                color: Theme.grey
                font.pixelSize: 13 * page.s
            }

            Column {
                id: content
                width: scroller.width
                spacing: 12 * page.s
                topPadding: 14 * page.s

                Item {
                    width: parent.width
                    height: 56 * page.s
                    Text {
                        objectName: "menuButton"
                        x: 20 * page.s
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2630"
                        font.pixelSize: 28 * page.s
                        color: Theme.darkBlue
                        Tekan { id: bukaMenu; anchors.margins: -10 * page.s; nama: "Menu"; onDitekan: logika.drawerOpen = true }
                    }
                    AkunProfil2 {
                        anchors.right: parent.right
                        anchors.rightMargin: 20 * page.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: 50 * page.s
                        height: width
                        maskRadius: width / 2
                    }
                }
                AkunProfil1 {
                    x: 24 * page.s
                    width: parent.width - 48 * page.s
                }
                ZEVABanner { }
                Row {
                    objectName: "menuIcons"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Math.max(0, (content.width - 40 * page.s - 7 * 96 * page.s) / 6)
                    MenuIkon { objectName: "Ikonriwayat"; label: "History Tes"; picture: "history_ujian.png"; onPressed: logika.bukaLayar(Layar.Riwayat) }
                    MenuIkon { objectName: "Ikongaleri"; label: "Galeri"; picture: "galeri.png"; onPressed: logika.bukaLayar(Layar.Galeri) }
                    MenuIkon { objectName: "Ikonpromo"; label: "Simulasi"; picture: "promo.png"; onPressed: logika.bukaLayar(Layar.Promo) }
                    MenuIkon { objectName: "Ikonjadwal"; label: "Jadwal Tes"; picture: "uji.png"; onPressed: logika.bukaLayar(Layar.Jadwal) }
                    MenuIkon { objectName: "Ikononlineclass"; label: Fungsi.onlineclassnama; picture: "online_class.png"; onPressed: logika.bukaLayar(Layar.OnlineClass) }
                    MenuIkon { objectName: "Ikonkontak"; label: "Call Center"; picture: "call_center.png"; onPressed: Fungsi.kontak() }
                    MenuIkon { objectName: "Ikonsettings"; label: "Pengaturan"; picture: "controls.png"; onPressed: logika.bukaLayar(Layar.Settings) }
                }
                ZEVAJadwal { }
            }
        }

        // While the drawer is open, a tap on the panel only closes the drawer.
        MouseArea {
            objectName: "panelShield"
            anchors.fill: parent
            enabled: page.open
            onClicked: logika.drawerOpen = false
        }
    }
}
