import QtQuick
import QtQuick.Controls
import App

// "Ganti Password": old, new and confirmation, sent as typed.
Rectangle {
    id: page
    objectName: "Password"
    readonly property real s: Fungsi.s
    color: Theme.background

    PasswordState { id: logika }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.buka()

    Hider1 {
        id: header
        title: "Ganti Password "
        onBack: page.kehome()
    }
    Rectangle {
        id: card
        anchors.top: header.bottom
        anchors.topMargin: 28 * page.s
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48 * page.s, 560 * page.s)
        height: isi.height + 48 * page.s
        radius: 18 * page.s
        color: "white"
        border.color: "#e3edf7"

        Column {
            id: isi
            x: 24 * page.s
            y: 24 * page.s
            width: parent.width - 48 * page.s
            spacing: 10 * page.s
            Text {
                text: "Pengaturan Password"
                font.pixelSize: 20 * page.s
                font.bold: true
                color: Theme.text
            }
            Repeater {
                model: [
                    { label: "Password Lama", kunci: "lama" },
                    { label: "Password Baru", kunci: "baru" },
                    { label: "Konfirmasi Password", kunci: "konfirmasi" }
                ]
                delegate: Column {
                    required property var modelData
                    width: isi.width
                    spacing: 6 * page.s
                    Text { text: modelData.label; font.pixelSize: 15 * page.s; color: Theme.grey }
                    FormInput {
                        objectName: "password-" + modelData.kunci
                        width: parent.width
                        height: 48 * page.s
                        placeholderText: modelData.label
                        echoMode: TextInput.Password
                        text: logika[modelData.kunci]
                        onTextEdited: logika[modelData.kunci] = text
                    }
                }
            }
            Item { width: 1; height: 8 * page.s }
            TombolPenuh {
                objectName: "tombolGanti"
                width: parent.width
                text: "Ganti Password"
                onClicked: logika._ganti()
            }
        }
    }
}
