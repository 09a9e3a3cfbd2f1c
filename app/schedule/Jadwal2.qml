import QtQuick
import QtQuick.Controls
import App

// A schedule's detail: dates, places, rules, fee and the action button.
Rectangle {
    id: page
    objectName: "Jadwal2"
    property var ujian: ({})
    readonly property real s: Fungsi.s
    color: Theme.background

    Jadwal2State { id: logika; ujian: page.ujian }
    function kehome() {
        if (logika.sheetShown)
            logika.sheetShown = false
        else
            logika.kehome()
    }

    Rectangle {
        id: top
        width: parent.width
        height: 160 * page.s
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.headerBlue }
            GradientStop { position: 1; color: Theme.darkBlue }
        }
    }
    // Behind the camera sheet nothing takes the keyboard.
    readonly property bool behindSheet: logika.sheetShown
    onBehindSheetChanged: behindSheet ? openCamera.forceActiveFocus(Qt.TabFocusReason) : actionButton.forceActiveFocus(Qt.TabFocusReason)
    Hider1 {
        id: header
        enabled: !page.behindSheet
        plain: true
        title: logika.judul
        onBack: logika.kehome()
    }

    Flickable {
        enabled: !page.behindSheet
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: content.height + 30 * page.s
        clip: true

        Column {
            id: content
            x: 24 * page.s
            width: parent.width - 48 * page.s
            spacing: 16 * page.s

            Rectangle {
                width: parent.width
                height: card.height + 36 * page.s
                radius: 18 * page.s
                color: "white"
                border.color: "#e3edf7"
                Column {
                    id: card
                    x: 20 * page.s
                    y: 18 * page.s
                    width: parent.width - 40 * page.s
                    spacing: 10 * page.s
                    Item {
                        width: parent.width
                        height: 22 * page.s
                        Text { textFormat: Text.PlainText; objectName: "barisMulai"; text: logika.barisMulai; font.pixelSize: 16 * page.s; color: Theme.text }
                        Text { textFormat: Text.PlainText; objectName: "jumlahSoal"; anchors.right: parent.right; text: logika.jumlahSoal; font.pixelSize: 16 * page.s; color: Theme.text }
                    }
                    Item {
                        width: parent.width
                        height: 22 * page.s
                        Text { textFormat: Text.PlainText; objectName: "barisSelesai"; text: logika.barisSelesai; font.pixelSize: 16 * page.s; color: Theme.text }
                        Text { textFormat: Text.PlainText; objectName: "waktuTes"; anchors.right: parent.right; text: logika.waktuTes; font.pixelSize: 16 * page.s; color: Theme.text }
                    }
                    Rectangle { width: parent.width; height: 1; color: "#e0e0e0" }
                    Text { text: "Kuota Tersedia"; font.pixelSize: 15 * page.s; color: Theme.grey }
                    Rectangle {
                        width: parent.width
                        height: 22 * page.s
                        radius: height / 2
                        color: "#e3edf7"
                        Rectangle {
                            width: parent.width * logika.isi
                            height: parent.height
                            radius: parent.radius
                            color: logika.isi >= 1 ? Theme.accent : Theme.blue
                        }
                        Text {
                            objectName: "kuota"
                            anchors.centerIn: parent
                            text: logika.kuota
                            textFormat: Text.PlainText
                            font.pixelSize: 13 * page.s
                            font.bold: true
                            color: Theme.text
                        }
                    }
                }
            }
            Text { text: "Peraturan Tes"; font.pixelSize: 18 * page.s; font.bold: true; color: Theme.text }
            Column {
                objectName: "peraturan"
                spacing: 6 * page.s
                Repeater {
                    model: [
                        "1. Pilihlah jawaban yang benar antara a,b,c,d dsb",
                        "2. Periksalah suara perangkat anda untuk listening section",
                        "3. Dilarang tes lebih dari 1 gadget",
                        "4. Dilarang keluar aplikasi saat tes berjalan",
                        "5. Dilarang screenshot",
                        "6. Jika larangan dilakukan, kamu akan dianggap selesai dalam tes ini"
                    ]
                    delegate: Text { textFormat: Text.PlainText; required property string modelData; text: modelData; font.pixelSize: 15 * page.s; color: Theme.text }
                }
            }
        }
    }

    Rectangle {
        id: footer
        enabled: !page.behindSheet
        anchors.bottom: parent.bottom
        width: parent.width
        height: 84 * page.s
        color: "white"
        Column {
            x: 24 * page.s
            anchors.verticalCenter: parent.verticalCenter
            Text { text: "Biaya Pendaftaran"; font.pixelSize: 14 * page.s; color: Theme.grey }
            Text { textFormat: Text.PlainText; objectName: "biaya"; text: logika.biaya; font.pixelSize: 22 * page.s; font.bold: true; color: Theme.darkBlue }
        }
        TombolPenuh {
            id: actionButton
            objectName: "tombol"
            anchors.right: parent.right
            anchors.rightMargin: 24 * page.s
            anchors.verticalCenter: parent.verticalCenter
            width: 220 * page.s
            text: logika.tombol
            onClicked: logika.tekan()
        }
    }

    // The camera-activation sheet and the layer behind it.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: logika.sheetShown ? 0.5 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        MouseArea { anchors.fill: parent; onClicked: logika.sheetShown = false }
    }
    Rectangle {
        id: sheet
        objectName: "cameraSheet"
        width: parent.width
        height: sheetContent.height + 48 * page.s
        y: logika.sheetShown ? parent.height - height : parent.height
        // Out of sight it is out of the Tab order too.
        visible: y < parent.height
        Accessible.role: Accessible.Dialog
        Accessible.name: sheetTitle.text
        Accessible.description: sheetText.text.replace(/\n/g, " ")
        radius: 24 * page.s
        color: "white"
        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        MouseArea { anchors.fill: parent }
        Column {
            id: sheetContent
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24 * page.s
            spacing: 12 * page.s
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180 * page.s
                height: width * 0.75
                source: "qrc:/App/assets/img/aktifkamera.png"
                sourceSize.width: 512
                mipmap: true
            }
            Text { id: sheetTitle; anchors.horizontalCenter: parent.horizontalCenter; text: "Aktifkan Perekaman Kamera"; font.pixelSize: 20 * page.s; font.bold: true; color: Theme.text }
            Text {
                id: sheetText
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: "Sebelum melaksakan ujian aktifkan perekaman\nkamera untuk memastikan bahwa kamu benar\nmengikuti ujian"
                font.pixelSize: 15 * page.s
                color: Theme.grey
            }
            TombolPenuh {
                id: openCamera
                objectName: "bukaKamera"
                // The sheet's only control: Tab stays on it.
                KeyNavigation.tab: openCamera
                KeyNavigation.backtab: openCamera
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200 * page.s
                text: "Buka"
                onClicked: logika.buka()
            }
        }
    }

    // Short messages at the bottom of the screen.
    Rectangle {
        objectName: "snackBar"
        visible: logika.pesan !== ""
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * page.s
        anchors.horizontalCenter: parent.horizontalCenter
        width: snack.implicitWidth + 40 * page.s
        height: 48 * page.s
        radius: 10 * page.s
        color: "#323232"
        Text { id: snack; anchors.centerIn: parent; text: logika.pesan; color: "white"; font.pixelSize: 15 * page.s }
    }
}
