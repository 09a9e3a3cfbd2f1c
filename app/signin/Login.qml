import QtQuick
import QtQuick.Controls
import App

// The login screen.
Rectangle {
    id: page
    objectName: "Login"
    Accessible.name: "Masuk"
    color: Theme.background
    readonly property real s: Fungsi.s

    LoginState { id: logika }
    function kehome() { logika.kehome() }
    // The form starts in the Email field.
    StackView.onActivated: email.forceActiveFocus()

    Flickable {
        anchors.fill: parent
        contentHeight: form.height + 60 * page.s
        clip: true

        Column {
            id: form
            width: Math.min(page.width - 48 * page.s, 460 * page.s)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30 * page.s
            spacing: 10 * page.s

            Image {
                objectName: "logo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300 * page.s
                height: width / 2
                source: "qrc:/App/assets/img/logot.png"
                sourceSize.width: 1024
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }
            FormLabel { label: "Email" }
            FormBox {
                width: parent.width
                FormInput {
                    id: email
                    objectName: "email"
                    Accessible.name: "Email"
                    anchors.fill: parent
                    icon: "qrc:/App/assets/img/icon-email.png"
                    placeholderText: "nama@contoh.id"
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    text: Fungsi.controllerLoginEmail
                    onTextEdited: Fungsi.controllerLoginEmail = text
                    onAccepted: password.forceActiveFocus()
                }
            }
            FormLabel { label: "Password" }
            FormBox {
                width: parent.width
                FormInput {
                    id: password
                    objectName: "password"
                    Accessible.name: "Password"
                    anchors.fill: parent
                    rightPadding: 52 * page.s
                    icon: "qrc:/App/assets/img/icon-lock.png"
                    placeholderText: "Password"
                    echoMode: logika.passwordHidden ? TextInput.Password : TextInput.Normal
                    text: Fungsi.controllerLoginPassword
                    onTextEdited: Fungsi.controllerLoginPassword = text
                    onAccepted: logika.createLoginPost()
                }
                Text {
                    objectName: "eye"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52 * page.s
                    horizontalAlignment: Text.AlignHCenter
                    text: logika.passwordHidden ? Theme.eyeClosed : Theme.eye
                    font.family: Theme.iconFont
                    font.pixelSize: 24 * page.s
                    color: Theme.grey
                    Tekan { nama: logika.passwordHidden ? "Tampilkan password" : "Sembunyikan password"; onDitekan: logika.passwordHidden = !logika.passwordHidden }
                }
            }
            Text {
                objectName: "lupa"
                anchors.right: parent.right
                text: "Lupa kata sandi? "
                font.pixelSize: 15 * page.s
                color: Theme.blue
                Tekan { nama: "Lupa kata sandi?"; onDitekan: logika._launchlupa() }
            }
            Item { width: 1; height: 4 * page.s }
            TombolPenuh {
                objectName: "masuk"
                width: parent.width
                text: "Masuk"
                onClicked: logika.createLoginPost()
            }
            TombolPenuh {
                objectName: "keluar"
                width: parent.width
                text: "Keluar"
                warna: Theme.accent
                onClicked: logika.keluar()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 6 * page.s
                Text { text: "Belum punya akun? "; font.pixelSize: 15 * page.s; color: Theme.text }
                Text {
                    objectName: "daftar"
                    text: "Daftar Disini"
                    font.pixelSize: 15 * page.s
                    font.bold: true
                    color: Theme.blue
                    Tekan { nama: "Daftar Disini"; onDitekan: logika.daftar() }
                }
            }
        }
    }
}
