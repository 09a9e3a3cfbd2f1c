import QtQuick
import QtQuick.Controls
import App

// Registration of a new candidate account.
Rectangle {
    id: page
    objectName: "Register"
    color: Theme.background
    readonly property real s: Fungsi.s

    RegisterState { id: logika }
    function kehome() { logika.kehome() }

    Hider1 {
        id: header
        title: "Buat Akun Baru"
        onBack: page.kehome()
    }

    component Field: Column {
        id: group
        property string label
        property string error
        property string hint
        property string icon
        property string value
        property bool masked: false
        property bool eye: false
        property int hints: Qt.ImhNone
        signal edited(string text)
        signal eyeTapped()
        width: parent.width
        spacing: 6 * page.s
        FormLabel { label: group.label; error: group.error }
        FormBox {
            width: parent.width
            FormInput {
                anchors.fill: parent
                objectName: "field-" + group.label
                icon: group.icon
                placeholderText: group.hint
                inputMethodHints: group.hints
                echoMode: group.masked ? TextInput.Password : TextInput.Normal
                rightPadding: group.eye ? 52 * page.s : 14 * page.s
                text: group.value
                onTextEdited: group.edited(text)
            }
            Text {
                visible: group.eye
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 52 * page.s
                horizontalAlignment: Text.AlignHCenter
                text: group.masked ? Theme.eyeClosed : Theme.eye
                font.family: Theme.iconFont
                font.pixelSize: 24 * page.s
                color: Theme.grey
                Tekan { nama: group.masked ? "Tampilkan password" : "Sembunyikan password"; onDitekan: group.eyeTapped() }
            }
        }
    }

    component Choice: Row {
        id: choice
        property string label
        property int value
        spacing: 10 * page.s
        RadioButton {
            objectName: "jk-" + choice.label
            checked: RegisterModule.jk === choice.value
            onClicked: RegisterModule.jk = choice.value
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: choice.label
            font.pixelSize: 17 * page.s
            color: Theme.text
            anchors.verticalCenter: parent.verticalCenter
            MouseArea { anchors.fill: parent; onClicked: RegisterModule.jk = choice.value }
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: form.height + 60 * page.s
        clip: true

        Column {
            id: form
            width: Math.min(page.width - 48 * page.s, 520 * page.s)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24 * page.s
            spacing: 14 * page.s

            Field {
                label: "Akun Pengguna"; error: RegisterModule.errname; hint: "Nama Lengkap"
                icon: "qrc:/App/assets/img/icon-person.png"; value: Fungsi.cname
                onEdited: (t) => Fungsi.cname = t
            }
            Field {
                label: "Alamat Email"; error: RegisterModule.erremail; hint: "Email"
                icon: "qrc:/App/assets/img/icon-email.png"; value: Fungsi.cemail
                hints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                onEdited: (t) => Fungsi.cemail = t
            }
            Column {
                width: parent.width
                spacing: 4 * page.s
                FormLabel { label: "Jenis Kelamin" }
                Choice { label: "Laki Laki"; value: 1 }
                Choice { label: "Perempuan"; value: 0 }
            }
            Field {
                label: "Nomor Handphone"; error: RegisterModule.errhp; hint: "08123456789"
                icon: "qrc:/App/assets/img/icon-telepon.png"; value: Fungsi.chp
                hints: Qt.ImhDialableCharactersOnly
                onEdited: (t) => Fungsi.chp = t
            }
            Field {
                label: "Kata Sandi"; error: RegisterModule.errpassword; hint: "Kata Sandi"
                icon: "qrc:/App/assets/img/icon-lock.png"; value: Fungsi.cpassword
                masked: logika.passwordHidden; eye: true
                onEdited: (t) => Fungsi.cpassword = t
                onEyeTapped: logika.passwordHidden = !logika.passwordHidden
            }
            Field {
                label: "Ulangi Kata Sandi"; error: RegisterModule.errconf; hint: "Ulangi Kata Sandi"
                icon: "qrc:/App/assets/img/icon-lock.png"; value: Fungsi.cconf
                masked: logika.confHidden; eye: true
                onEdited: (t) => Fungsi.cconf = t
                onEyeTapped: logika.confHidden = !logika.confHidden
            }
            TombolPenuh {
                objectName: "buatAkun"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260 * page.s
                text: "Buat Akun"
                onClicked: RegisterModule.registrasi()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                Text { text: "Sudah punya akun? "; font.pixelSize: 15 * page.s; color: Theme.text }
                Text {
                    text: "Masuk Disini"
                    font.pixelSize: 15 * page.s
                    font.bold: true
                    color: Theme.blue
                    Tekan { nama: "Masuk Disini"; onDitekan: Navigator.replace(Layar.Login) }
                }
            }
        }
    }
}
