import QtQuick
import App

// The enrolment went through.
Rectangle {
    id: page
    objectName: "JadwalTerbayar"
    Accessible.name: "Transaksi berhasil"
    property int ujianId
    readonly property real s: Fungsi.s
    color: Theme.blue

    JadwalTerbayarState { id: logika; ujianId: page.ujianId }
    function kehome() { logika.kehome() }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48 * page.s, 460 * page.s)
        height: body.height + 48 * page.s
        radius: 20 * page.s
        color: "white"
        Column {
            id: body
            anchors.centerIn: parent
            width: parent.width - 48 * page.s
            spacing: 16 * page.s
            Text {
                objectName: "berhasil"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "TRANSAKSI BERHASIL !!"
                font.pixelSize: 22 * page.s
                font.bold: true
                color: Theme.text
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220 * page.s
                height: width * 0.75
                source: "qrc:/App/assets/image/bayar.png"
                sourceSize.width: 512
                mipmap: true
            }
            TombolPenuh { objectName: "bukaTes"; width: parent.width; text: "Buka Tes"; warna: "#43a047"; onClicked: logika.bukaTes() }
            TombolPenuh { width: parent.width; text: "Kembali ke Beranda"; onClicked: logika.kehome() }
        }
    }
}
