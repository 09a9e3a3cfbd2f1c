import QtQuick
import QtQuick.Controls
import App

// Every shared helper on one page, for looking at them.
Rectangle {
    color: Theme.background
    readonly property real s: Fungsi.s

    Hider1 {
        id: header
        title: "Lupa Password "
        symbol: Theme.globe
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height + 40 * s
        clip: true

        Column {
            id: content
            x: 24 * s
            y: 20 * s
            width: parent.width - 48 * s
            spacing: 16 * s

            Hider2 { title: "Hider2 dengan item kanan"; kanan: Component { CardanaSwitch { on: true } } }
            Row {
                spacing: 24 * s
                Perbintangan { rating: 3.5 }
                Perbintangan { rating: 5 }
                Perbintangan { rating: NaN }
                CardanaSwitch { on: true }
                CardanaSwitch { on: false }
                Rectangle { width: 44 * s; height: 44 * s; radius: 22 * s; color: Theme.blue; Nopp { anchors.centerIn: parent; size: 37 } }
                Text { text: "Rp. " + Fungsi.fharga(150000) + "   " + Fungsi.namaBulan(8) + "   Good " + Fungsi.saatsekarang(); font.pixelSize: 16 * s }
            }
            Garis { color: "#cfd8dc"; width: parent.width }
            FormLabel { label: "Email"; error: "Email sudah terdaftar" }
            FormBox {
                width: 420 * s
                FormInput { anchors.fill: parent; placeholderText: "nama@contoh.id"; icon: "qrc:/App/assets/img2/cs.png" }
            }
            FormBox {
                width: 420 * s
                FormInput { anchors.fill: parent; text: "Hanya dibaca"; readonlyField: true }
            }
            Cs { anchors.horizontalCenter: undefined }
            WVZEVA2 {
                width: parent.width
                html: "<p style='color:#1565c0'><b>Tentang Tes.</b> Tes terdiri dari tiga bagian: Listening, Structure dan Reading. Setiap bagian memiliki waktu sendiri dan jawaban disimpan satu per satu.</p><custom_tag><p>Baris pertama kolom</p><p>Baris kedua kolom dengan <a href='https://contoh.id'>tautan</a></p></custom_tag>"
            }
            Item {
                width: parent.width
                height: 80 * s
                WVZEVA { anchors.fill: parent; address: "" }
            }
        }
    }
}
