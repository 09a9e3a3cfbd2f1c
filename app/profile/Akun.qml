import QtQuick
import QtQuick.Controls
import App

// "Akun Saya": the candidate's data, viewed or edited, with the photo.
Rectangle {
    id: page
    objectName: "Akun"
    property bool dariSettings: false
    readonly property real s: Fungsi.s
    color: Theme.background

    AkunState { id: logika; dariSettings: page.dariSettings }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.buka()

    // One labelled field: a value line in view mode, an input in edit mode.
    component Isian: Column {
        id: isian
        property string judul
        property string nilai
        property string petunjuk
        property bool telepon: false
        property bool banyakBaris: false
        signal diubah(string teks)
        width: parent.width
        spacing: 6 * page.s
        Text {
            text: logika.label(isian.judul)
            textFormat: Text.PlainText
            font.pixelSize: 14 * page.s
            color: Theme.grey
        }
        Text {
            objectName: "nilai-" + isian.judul
            visible: !logika.editMode
            width: parent.width
            text: logika.konten(isian.nilai)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 18 * page.s
            color: Theme.text
        }
        FormInput {
            objectName: "isian-" + isian.judul
            visible: logika.editMode && !isian.banyakBaris
            width: parent.width
            height: 48 * page.s
            placeholderText: isian.petunjuk
            inputMethodHints: isian.telepon ? Qt.ImhDialableCharactersOnly : Qt.ImhNone
            text: isian.nilai
            onTextEdited: isian.diubah(text)
        }
        // At most five lines tall; a longer text scrolls inside, clipped,
        // never over what follows.
        ScrollView {
            objectName: "gulir-" + isian.judul
            visible: logika.editMode && isian.banyakBaris
            width: parent.width
            height: Math.max(48 * page.s, Math.min(panjang.implicitHeight, 5 * 28 * page.s + panjang.topPadding + panjang.bottomPadding))
            clip: true
            background: Rectangle { radius: 12 * page.s; color: "#f5f9fd" }
            TextArea {
                id: panjang
                objectName: "isianPanjang-" + isian.judul
                placeholderText: isian.petunjuk
                wrapMode: TextEdit.Wrap
                // As the one-line fields: their type, padding and hint colour.
                font.pixelSize: 20 * page.s
                leftPadding: 14 * page.s
                rightPadding: 14 * page.s
                topPadding: 11 * page.s
                bottomPadding: 11 * page.s
                placeholderTextColor: "#a0aab4"
                color: Theme.text
                text: isian.nilai
                background: null
                onTextChanged: if (activeFocus) isian.diubah(text)
                // Tab moves on, as in every other field, instead of typing a tab.
                Keys.onTabPressed: (event) => {
                    const next = nextItemInFocusChain(true)
                    if (next)
                        next.forceActiveFocus(Qt.TabFocusReason)
                }
                Keys.onBacktabPressed: (event) => {
                    const previous = nextItemInFocusChain(false)
                    if (previous)
                        previous.forceActiveFocus(Qt.BacktabFocusReason)
                }
            }
        }
    }

    Hider1 {
        id: header
        title: "Akun Saya"
        onBack: page.kehome()
    }

    Flickable {
        id: scroller
        objectName: "akunScroller"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.height + 40 * page.s
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()

        Column {
            id: body
            width: parent.width
            spacing: 14 * page.s

            Item {
                width: parent.width
                height: 170 * page.s
                Image {
                    anchors.fill: parent
                    source: "qrc:/App/assets/img2/bg.png"
                    fillMode: Image.PreserveAspectCrop
                }
                Item {
                    id: circle
                    anchors.centerIn: parent
                    width: 108 * page.s
                    height: width
                    // A camera's photo can be large: decoded off the
                    // interface thread, at the size shown.
                    GambarBulat {
                        objectName: "fotoDipilih"
                        visible: logika.foto !== ""
                        anchors.fill: parent
                        source: logika.foto
                    }
                    AkunProfil2 {
                        visible: logika.foto === ""
                        anchors.fill: parent
                        maskRadius: width / 2
                    }
                    Rectangle {
                        objectName: "tombolKamera"
                        visible: logika.editMode
                        width: 34 * page.s
                        height: width
                        radius: width / 2
                        x: parent.width - width
                        y: parent.height - height
                        color: Theme.blue
                        border.color: "white"
                        border.width: 2 * page.s
                        Text {
                            anchors.centerIn: parent
                            text: Theme.camera
                            font.family: Theme.iconFont
                            font.pixelSize: 18 * page.s
                            color: "white"
                        }
                        Tekan { nama: "Pilih foto"; onDitekan: logika._choose() }
                    }
                }
            }

            Column {
                width: Math.min(parent.width - 64 * page.s, 720 * page.s)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12 * page.s

                Text {
                    visible: logika.editMode
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "*Foto harus formal dengan ukuran 3x4 dan berlatar biru/merah\n*Nama harus diisi sesuai Ijazah dan tanpa gelar"
                    font.pixelSize: 14 * page.s
                    font.bold: true
                    color: Theme.grey
                }
                Isian {
                    judul: "Nama Lengkap"; nilai: AkunForm.cname; petunjuk: "Nama"
                    onDiubah: (teks) => AkunForm.cname = teks
                }
                Garis { width: parent.width; color: "#e0e6ec" }
                Column {
                    visible: !logika.editMode
                    width: parent.width
                    spacing: 6 * page.s
                    Text { text: "Email"; font.pixelSize: 14 * page.s; color: Theme.grey }
                    Text {
                        objectName: "nilai-Email"
                        text: logika.konten(Link.userEmail)
                        textFormat: Text.PlainText
                        font.pixelSize: 18 * page.s
                        color: Theme.text
                    }
                }
                Garis { visible: !logika.editMode; width: parent.width; color: "#e0e6ec" }
                Column {
                    width: parent.width
                    spacing: 6 * page.s
                    Text { text: logika.label("Jenis Kelamin"); font.pixelSize: 14 * page.s; color: Theme.grey }
                    Text {
                        objectName: "nilai-Jenis Kelamin"
                        visible: !logika.editMode
                        text: logika.teksJk
                        font.pixelSize: 18 * page.s
                        color: Theme.text
                    }
                    Row {
                        visible: logika.editMode
                        spacing: 24 * page.s
                        Repeater {
                            model: [{ label: "Laki Laki", kode: 1 }, { label: "Perempuan", kode: 0 }]
                            delegate: PilihanBulat {
                                required property var modelData
                                objectName: "jk-" + modelData.label
                                text: modelData.label
                                checked: AkunForm.jk === modelData.kode
                                onClicked: AkunForm.jk = modelData.kode
                            }
                        }
                    }
                }
                Garis { width: parent.width; color: "#e0e6ec" }
                Isian {
                    judul: "HP"; nilai: AkunForm.chp; petunjuk: "0812345678"; telepon: true
                    onDiubah: (teks) => AkunForm.chp = teks
                }
                Garis { width: parent.width; color: "#e0e6ec" }
                Isian {
                    judul: "HP Orang Tua"; nilai: AkunForm.chpo; petunjuk: "0812345678"; telepon: true
                    onDiubah: (teks) => AkunForm.chpo = teks
                }
                Garis { width: parent.width; color: "#e0e6ec" }
                Isian {
                    judul: "Tempat Lahir"; nilai: AkunForm.ctempatl; petunjuk: "Tempat"
                    onDiubah: (teks) => AkunForm.ctempatl = teks
                }
                Garis { width: parent.width; color: "#e0e6ec" }
                Column {
                    width: parent.width
                    spacing: 6 * page.s
                    Text { text: logika.label("Tanggal Lahir"); font.pixelSize: 14 * page.s; color: Theme.grey }
                    Text {
                        objectName: "nilai-Tanggal Lahir"
                        visible: !logika.editMode
                        text: logika.konten(AkunForm.ctanggall)
                        textFormat: Text.PlainText
                        font.pixelSize: 18 * page.s
                        color: Theme.text
                    }
                    // Drawn as the other fields are, with the calendar's mark at its end.
                    Button {
                        id: tombolTanggal
                        objectName: "tombolTanggal"
                        visible: logika.editMode
                        width: parent.width
                        height: 48 * page.s
                        text: AkunForm.ctanggall === "" ? "Pilih" : AkunForm.ctanggall
                        font.pixelSize: 20 * page.s
                        leftPadding: 14 * page.s
                        rightPadding: 14 * page.s
                        contentItem: Item {
                            Text {
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: tombolTanggal.text
                                font: tombolTanggal.font
                                color: AkunForm.ctanggall === "" ? "#a0aab4" : Theme.text
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: "\uF0ED" // calendar
                                font.family: Theme.iconFont
                                font.pixelSize: 22 * page.s
                                color: Theme.blue
                            }
                        }
                        background: Rectangle {
                            radius: 12 * page.s
                            color: tombolTanggal.down ? "#e3edf7" : "#f5f9fd"
                            CincinFokus { kontrol: tombolTanggal; lengkung: parent.radius }
                        }
                        onClicked: tanggal.buka(logika.mulaiTahun(), logika.mulaiBulan(), logika.mulaiHari())
                    }
                }
                Garis { width: parent.width; color: "#e0e6ec" }
                Isian {
                    judul: "Alamat"; nilai: AkunForm.calamat; petunjuk: "Alamat"; banyakBaris: true
                    onDiubah: (teks) => AkunForm.calamat = teks
                }
                TombolPenuh {
                    objectName: "tombolAkun"
                    width: parent.width
                    text: logika.tombol
                    onClicked: logika._upload()
                }
            }
        }
    }

    TanggalPicker {
        id: tanggal
        anchors.fill: parent
        tahunAwal: logika.tahunAwal
        tahunAkhir: logika.tahunAkhir
        onDipilih: (tahun, bulan, hari) => logika.pilihTanggal(tahun, bulan, hari)
    }
}
