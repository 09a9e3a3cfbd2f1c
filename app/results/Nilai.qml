import QtQuick
import QtQuick.Controls
import App

// "Daftar Nilai": the score report of one test, summary or detail.
Rectangle {
    id: page
    objectName: "Nilai"
    property string ujianId
    readonly property real s: Fungsi.s
    color: "#f3f6fb"

    NilaiState { id: logika; ujianId: page.ujianId }
    Hider1 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        plain: true
        title: "Daftar Nilai "
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.createnilai()

    Rectangle { // the blue band
        width: parent.width
        height: 200 * page.s
        color: Theme.headerBlue
    }

    Flickable {
        id: gulir
        objectName: "gulirNilai"
        anchors.top: header.bottom
        anchors.bottom: barAkhir.visible ? barAkhir.top : parent.bottom
        anchors.bottomMargin: barAkhir.visible ? 8 * page.s : 0
        width: parent.width
        contentHeight: isi.height + 40 * page.s
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: isi
            y: 12 * page.s
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(page.width - 32 * page.s, 720 * page.s)
            spacing: 16 * page.s

            Rectangle { // before a result
                objectName: "statusNilai"
                visible: !logika.loaded
                width: parent.width
                height: 120 * page.s
                radius: 16 * page.s
                color: "white"
                Text {
                    objectName: "teksStatus"
                    anchors.centerIn: parent
                    text: logika.status
                    font.pixelSize: 20 * page.s
                    font.bold: true
                    color: Theme.blue
                }
            }

            Rectangle {
                id: kartu
                objectName: "kartuNilai"
                visible: logika.loaded
                width: parent.width
                height: badan.height + 40 * page.s
                radius: 16 * page.s
                color: "white"
                Behavior on height { NumberAnimation { duration: 300 } }
                clip: true
                Column {
                    id: badan
                    x: 20 * page.s
                    y: 20 * page.s
                    width: parent.width - 40 * page.s
                    spacing: 14 * page.s
                    Text {
                        objectName: "judulNilai"
                        width: parent.width
                        text: logika.detail ? "Detail Skor Tes" : logika.judul
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 20 * page.s
                        font.bold: true
                        color: Theme.text
                    }
                    Row { // 50 short dashes
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: (badan.width - 50 * 4 * page.s) / 49
                        Repeater {
                            model: 50
                            Rectangle { width: 4 * page.s; height: 2 * page.s; color: Theme.blue }
                        }
                    }

                    // Summary
                    Column {
                        visible: !logika.detail
                        width: parent.width
                        spacing: 12 * page.s
                        Repeater {
                            model: logika.seksi
                            delegate: ReadingStop {
                                id: ringkas
                                required property int index
                                required property string nama
                                required property real fraksi
                                required property string hitungan
                                objectName: "ringkas" + index
                                width: badan.width
                                name: (nama === "" ? "Nilai" : nama) + " " + hitungan
                              Column {
                                width: badan.width
                                spacing: 8 * page.s
                                readonly property int index: ringkas.index
                                readonly property string nama: ringkas.nama
                                readonly property real fraksi: ringkas.fraksi
                                readonly property string hitungan: ringkas.hitungan
                                Rectangle { visible: index > 0; width: parent.width; height: 1; color: "#e0e6ee" }
                                Text {
                                    text: nama === "" ? "Nilai" : nama
                                    textFormat: Text.PlainText
                                    font.pixelSize: 16 * page.s
                                    color: Theme.text
                                }
                                Rectangle {
                                    width: parent.width
                                    height: 24 * page.s
                                    radius: height / 2
                                    color: "#e3eaf3"
                                    Rectangle {
                                        width: parent.width * fraksi
                                        height: parent.height
                                        radius: parent.radius
                                        color: "#43a047"
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        text: hitungan
                                        font.pixelSize: 13 * page.s
                                        font.bold: true
                                        color: Theme.text
                                    }
                                }
                              }
                            }
                        }
                        ReadingStop {
                          name: "Total Nilai " + logika.total
                          Row {
                            spacing: 12 * page.s
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Total Nilai"
                                font.pixelSize: 18 * page.s
                                color: Theme.text
                            }
                            Text {
                                objectName: "totalNilai"
                                text: logika.total
                                font.pixelSize: 34 * page.s
                                font.bold: true
                                color: Theme.darkBlue
                            }
                          }
                        }
                        Row {
                            width: parent.width
                            spacing: 12 * page.s
                            TombolPenuh {
                                objectName: "lihatDetail"
                                width: (parent.width - parent.spacing) / 2
                                text: "Lihat Detail"
                                onClicked: logika.lihatDetail()
                            }
                            Button {
                                id: cetak
                                objectName: "cetakSertifikat"
                                width: (parent.width - parent.spacing) / 2
                                height: 50 * page.s
                                text: "Cetak Sertifikat"
                                font.pixelSize: 17 * page.s
                                font.bold: true
                                contentItem: Text {
                                    text: cetak.text
                                    font: cetak.font
                                    color: Theme.blue
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                background: Rectangle {
                                    radius: 12 * page.s
                                    color: cetak.down ? "#e3f2fd" : "white"
                                    border.color: Theme.blue
                                    border.width: 2 * page.s
                                    CincinFokus { kontrol: cetak; lengkung: parent.radius }
                                }
                                onClicked: logika.cetak()
                            }
                        }
                    }

                    // Detail: the selectors
                    Column {
                        visible: logika.detail
                        width: parent.width
                        spacing: 12 * page.s
                        Text {
                            text: logika.judul
                            textFormat: Text.PlainText
                            font.pixelSize: 17 * page.s
                            font.bold: true
                            color: Theme.text
                        }
                        ListView {
                            id: daftarSeksi
                            objectName: "pemilihSeksi"
                            width: parent.width
                            height: 150 * page.s
                            orientation: ListView.Horizontal
                            spacing: 14 * page.s
                            clip: true
                            model: logika.seksi
                            delegate: Column {
                                id: pemilih
                                required property int index
                                required property string nama
                                required property real fraksi
                                required property string hitungan
                                objectName: "pemilih" + index
                                Accessible.role: Accessible.PageTab
                                Accessible.name: nama === "" ? "Nilai" : nama
                                Accessible.description: hitungan
                                Accessible.selected: aktif
                                Accessible.focusable: true
                                Accessible.onPressAction: logika.pilih(index)
                                // Tab reaches each section, Enter or Space shows it.
                                activeFocusOnTab: true
                                onActiveFocusChanged: if (activeFocus) daftarSeksi.positionViewAtIndex(index, ListView.Contain)
                                Keys.onReturnPressed: logika.pilih(index)
                                Keys.onEnterPressed: logika.pilih(index)
                                Keys.onSpacePressed: logika.pilih(index)
                                readonly property bool aktif: logika.dipilih === index
                                // The names get the room the row has; a long row scrolls.
                                width: Math.max(120 * page.s, (daftarSeksi.width - daftarSeksi.spacing * (daftarSeksi.count - 1)) / Math.max(1, daftarSeksi.count))
                                spacing: 8 * page.s
                                Item {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 92 * page.s
                                    height: width
                                    Canvas { // a ring filled to the fraction
                                        id: cincin
                                        anchors.fill: parent
                                        property real f: pemilih.fraksi
                                        onFChanged: requestPaint()
                                        onPaint: {
                                            const ctx = getContext("2d")
                                            ctx.reset()
                                            const r = width / 2 - 6 * page.s
                                            ctx.lineWidth = 8 * page.s
                                            ctx.strokeStyle = "#e3eaf3"
                                            ctx.beginPath(); ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI); ctx.stroke()
                                            ctx.strokeStyle = "#43a047"
                                            ctx.beginPath()
                                            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * f)
                                            ctx.stroke()
                                        }
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        text: pemilih.hitungan
                                        font.pixelSize: 15 * page.s
                                        font.bold: true
                                        color: Theme.text
                                    }
                                }
                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: Math.min(parent.width, label.implicitWidth + 20 * page.s)
                                    height: label.implicitHeight + 8 * page.s
                                    radius: Math.min(height / 2, 14 * page.s)
                                    color: pemilih.aktif ? Theme.headerBlue : "transparent"
                                    border.width: pemilih.activeFocus ? 2 : 0 // the focus ring
                                    border.color: Theme.darkBlue
                                    Text {
                                        id: label
                                        objectName: "labelPemilih" + pemilih.index
                                        anchors.centerIn: parent
                                        width: Math.min(implicitWidth, pemilih.width - 20 * page.s)
                                        text: pemilih.nama === "" ? "Nilai" : pemilih.nama
                                        textFormat: Text.PlainText
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        font.pixelSize: 13 * page.s
                                        color: pemilih.aktif ? "white" : Theme.text
                                    }
                                }
                                TapHandler { onTapped: logika.pilih(pemilih.index) }
                            }
                        }
                    }
                }
            }

            // Detail: the selected section
            Rectangle {
                id: seksiKartu
                objectName: "kartuSeksi"
                visible: logika.loaded && logika.detail && logika.seksi.count > 0
                readonly property var pilihan: logika.seksi.count > 0 ? logika.seksi.get(logika.dipilih) : ({})
                width: parent.width
                height: 210 * page.s
                radius: 16 * page.s
                color: "white"
                Image {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 16 * page.s
                    width: 72 * page.s
                    height: width
                    visible: source != ""
                    source: seksiKartu.pilihan.gambar || ""
                    sourceSize.width: 256
                    mipmap: true
                }
                Column {
                    x: 52 * page.s
                    y: 20 * page.s
                    spacing: 14 * page.s
                    Text {
                        objectName: "namaSeksi"
                        text: seksiKartu.pilihan.nama ? seksiKartu.pilihan.nama : "Test"
                        textFormat: Text.PlainText
                        font.pixelSize: 18 * page.s
                        font.bold: true
                        color: Theme.text
                    }
                    Repeater {
                        model: [
                            { warna: "#43a047", label: "Jumlah Benar", kunci: "benar" },
                            { warna: Theme.accent, label: "Jumlah Salah", kunci: "salah" },
                            { warna: Theme.blue, label: "Dilewati", kunci: "dilewati" }
                        ]
                        delegate: ReadingStop {
                          id: angka
                          required property var modelData
                          name: modelData.label + " " + (seksiKartu.pilihan[modelData.kunci] || 0) + " Soal"
                          Row {
                            readonly property var modelData: angka.modelData
                            spacing: 10 * page.s
                            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 14 * page.s; height: width; color: modelData.warna }
                            Text { width: 140 * page.s; text: modelData.label; font.pixelSize: 15 * page.s; color: Theme.text }
                            Text {
                                objectName: "nilai-" + modelData.kunci
                                text: (seksiKartu.pilihan[modelData.kunci] || 0) + " Soal"
                                font.pixelSize: 15 * page.s
                                font.bold: true
                                color: Theme.text
                            }
                          }
                        }
                    }
                }
                Text {
                    objectName: "panahKiri"
                    visible: logika.dipilih >= 1
                    x: 8 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: Theme.chevronLeft
                    font.family: Theme.iconFont
                    font.pixelSize: 30 * page.s
                    color: Theme.blue
                    Tekan { anchors.margins: -8 * page.s; nama: "Section sebelumnya"; onDitekan: logika.sebelumnya() }
                }
                Text {
                    objectName: "panahKanan"
                    visible: logika.dipilih < logika.seksi.count - 1
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: Theme.arrowRight
                    font.family: Theme.iconFont
                    font.pixelSize: 30 * page.s
                    color: Theme.blue
                    Tekan { anchors.margins: -8 * page.s; nama: "Section berikutnya"; onDitekan: logika.berikutnya() }
                }
            }
        }
    }

    // Always in sight in the detail view: the window's bottom edge holds it.
    Rectangle {
        id: barAkhir
        objectName: "barNilaiAkhir"
        visible: logika.loaded && logika.detail
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * page.s
        anchors.horizontalCenter: parent.horizontalCenter
        width: isi.width
        height: 76 * page.s
        radius: 16 * page.s
        color: Theme.blue
        activeFocusOnTab: visible
        border.width: activeFocus ? 3 : 0 // the keyboard's place
        border.color: Theme.darkBlue
        Accessible.role: Accessible.StaticText
        Accessible.name: "Nilai Akhir " + logika.total
        Accessible.focusable: true
        Text {
            x: 20 * page.s
            anchors.verticalCenter: parent.verticalCenter
            text: "Nilai Akhir  " + logika.total
            font.pixelSize: 20 * page.s
            font.bold: true
            color: "white"
        }
        Button {
            id: cetak2
            objectName: "cetakSertifikat2"
            anchors.right: parent.right
            anchors.rightMargin: 16 * page.s
            anchors.verticalCenter: parent.verticalCenter
            height: 44 * page.s
            leftPadding: 20 * page.s
            rightPadding: 20 * page.s
            text: "Cetak Sertifikat"
            font.pixelSize: 15 * page.s
            font.bold: true
            contentItem: Text {
                text: cetak2.text
                font: cetak2.font
                color: Theme.blue
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 10 * page.s
                color: cetak2.down ? "#e3f2fd" : "white"
                CincinFokus { kontrol: cetak2; lengkung: parent.radius; border.color: "white" }
            }
            onClicked: logika.cetak()
        }
    }
}
