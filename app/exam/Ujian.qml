import QtQuick
import QtQuick.Controls
import QtQuick.Window
import App

// "Soal Ujian": one section being taken. Every control calls the exam state;
// nothing here decides.
Rectangle {
    id: page
    objectName: "Ujian"
    property string ujianId
    property string dokumen
    readonly property real s: Fungsi.s
    readonly property bool bebas: Dialogs.daftar.count === 0 && !BusyOverlay.shown && !logika.resumeOverlay
    property bool panelTerbuka: false
    color: "#e4ebf3"

    UjianState { id: logika }
    function kehome() {
        if (page.panelTerbuka)
            page.panelTerbuka = false
        else
            logika.kehome()
    }
    Component.onCompleted: logika.buka(page.ujianId, page.dokumen)

    Connections {
        target: page.Window.window
        function onVisibilityChanged() { logika.jendela(target.visibility, target.active) }
        function onActiveChanged() { logika.jendela(target.visibility, target.active) }
    }

    // The keyboard: A-E choose, Enter saves.
    Repeater {
        model: ["A", "B", "C", "D", "E"]
        delegate: Item {
            required property string modelData
            required property int index
            Shortcut {
                sequence: modelData
                enabled: page.bebas && !page.panelTerbuka
                onActivated: logika.pilih(index)
            }
        }
    }
    // Enter saves unless a control has the focus: then it presses that one.
    readonly property bool kontrolBerfokus: page.Window.activeFocusItem !== null
                                            && page.Window.activeFocusItem.activeFocusOnTab === true
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: page.bebas && !page.panelTerbuka && !page.kontrolBerfokus
        onActivated: logika.simpanTombol()
    }

    // The progress, the question's number, its countdown and the buttons stay
    // on screen together at every window shape; the question and its answers
    // scroll inside their own card. Only a window too short for that scrolls
    // as a whole.
    Flickable {
        id: halaman
        objectName: "halamanUjian"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real tinggiMin: kolom.y + kolom.height + 14 * page.s + kartuSoal.tinggiMin + 16 * page.s
        contentHeight: Math.max(height, tinggiMin)
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { visible: halaman.interactive }

        Column {
            id: kolom
            y: 16 * page.s
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(page.width - 32 * page.s, 760 * page.s)
            spacing: 14 * page.s

            // Progress
            Rectangle {
                width: parent.width
                height: progres.height + 28 * page.s
                radius: 14 * page.s
                color: "white"
                Column {
                    id: progres
                    x: 18 * page.s
                    y: 14 * page.s
                    width: parent.width - 36 * page.s
                    spacing: 8 * page.s
                    Text {
                        text: "Progress Ujian"
                        font.pixelSize: 16 * page.s
                        font.bold: true
                        color: Tema.teks
                    }
                    Row {
                        spacing: 14 * page.s
                        Text {
                            objectName: "persen"
                            anchors.verticalCenter: parent.verticalCenter
                            text: logika.persen
                            font.pixelSize: 22 * page.s
                            font.bold: true
                            color: "#2e7d32"
                        }
                        Rectangle {
                            objectName: "barProgres"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 297 * page.s
                            height: 10 * page.s
                            radius: height / 2
                            color: "#e0e0e0"
                            Rectangle {
                                width: parent.width * logika.fraksi
                                height: parent.height
                                radius: parent.radius
                                color: "#43a047"
                            }
                        }
                        Text {
                            objectName: "hitungan"
                            anchors.verticalCenter: parent.verticalCenter
                            text: logika.sekarang2 + "/" + logika.jumlahSoal
                            font.pixelSize: 16 * page.s
                            color: Tema.teks
                        }
                    }
                }
            }

            // Question header
            Rectangle {
                width: parent.width
                height: 56 * page.s
                radius: 14 * page.s
                color: "white"
                Row {
                    x: 12 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8 * page.s
                    Text {
                        objectName: "menuSoal"
                        visible: logika.method !== 1
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uF35C"
                        font.family: Tema.ikon
                        font.pixelSize: 28 * page.s
                        color: Tema.biruTua
                        Tekan { anchors.margins: -8 * page.s; nama: "Daftar nomor soal"; onDitekan: page.panelTerbuka = true }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Soal No "
                        font.pixelSize: 18 * page.s
                        font.bold: true
                        color: Tema.teks
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(34 * page.s, nomorSoal.implicitWidth + 16 * page.s)
                        height: 30 * page.s
                        radius: 8 * page.s
                        color: Tema.biru
                        Text {
                            id: nomorSoal
                            objectName: "nomorSoal"
                            anchors.centerIn: parent
                            text: logika.currentNo
                            font.pixelSize: 16 * page.s
                            font.bold: true
                            color: "white"
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 14 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8 * page.s
                    Item {
                        width: 26 * page.s
                        height: 26 * page.s
                        anchors.verticalCenter: parent.verticalCenter
                        Image {
                            anchors.fill: parent
                            visible: !ModulUjian.zawarudo
                            source: "qrc:/App/assets/image/waktu.png"
                            sourceSize.width: 64
                            mipmap: true
                        }
                        Putaran {
                            objectName: "waktuBerhenti"
                            anchors.fill: parent
                            visible: ModulUjian.zawarudo
                        }
                    }
                    Ujianw { state: logika.countdown; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }

        // The question
        Rectangle {
            id: kartuSoal
            objectName: "kartuSoal"
            // Its fixed parts and two lines of the question.
            readonly property real tinggiMin: atas.height + tombol.height + 36 * page.s + 28 * page.s + 60 * page.s
            anchors.horizontalCenter: parent.horizontalCenter
            y: kolom.y + kolom.height + 14 * page.s
            width: kolom.width
            height: halaman.contentHeight - y - 16 * page.s
            radius: 14 * page.s
            color: "white"

            Column {
                id: atas
                x: 18 * page.s
                y: 18 * page.s
                width: parent.width - 36 * page.s
                spacing: 14 * page.s
                ProgressBar {
                    objectName: "unduhSuara"
                    visible: ModulUjian.load
                    width: parent.width
                    value: ModulUjian.progress
                    indeterminate: ModulUjian.progressUnknown
                }
                Rectangle {
                    id: tombolSuara
                    objectName: "tombolSuara"
                    visible: logika.adaSuara
                    readonly property bool diputar: ModulUjian.suara === ModulUjian.Playing
                    readonly property color warna: logika.ikonSuara === "putar" ? "#43a047" : "#fb8c00"
                    width: 161 * page.s
                    height: 36 * page.s
                    radius: 18 * page.s
                    border.width: 2 * page.s
                    border.color: diputar ? "#fb8c00" : "#43a047"
                    color: suaraTap.pressed ? "#f1f8e9" : "white"
                    Row {
                        anchors.centerIn: parent
                        spacing: 6 * page.s
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: logika.ikonSuara === "unduh" ? "\uF1DA" : logika.ikonSuara === "jeda" ? "\uF3E4" : "\uF40A"
                            font.family: Tema.ikon
                            font.pixelSize: 20 * page.s
                            color: tombolSuara.warna
                        }
                        Text {
                            objectName: "labelSuara"
                            anchors.verticalCenter: parent.verticalCenter
                            text: logika.labelSuara
                            font.pixelSize: 14 * page.s
                            font.bold: true
                            color: tombolSuara.warna
                        }
                    }
                    Tekan { id: suaraTap; nama: logika.labelSuara; onDitekan: logika.tombolSuara() }
                }
            }

            Flickable {
                id: gulir
                objectName: "gulirUjian"
                x: 18 * page.s
                y: atas.height > 0 ? atas.y + atas.height + 14 * page.s : 18 * page.s
                width: parent.width - 36 * page.s
                height: tombol.y - 14 * page.s - y
                contentHeight: isiSoal.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Shown whenever there is more below, so nobody misses an answer.
                ScrollBar.vertical: ScrollBar {
                    policy: gulir.contentHeight > gulir.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }
                // Each question opens at its top.
                readonly property int nomor: logika.currentNo
                onNomorChanged: contentY = 0

                Column {
                    id: isiSoal
                    width: gulir.width
                    spacing: 14 * page.s
                    WVZEVA2 {
                        objectName: "teksSoal"
                        width: parent.width
                        html: logika.soalHtml
                    }
                    Column {
                        width: parent.width
                        spacing: 8 * page.s
                        Repeater {
                            model: logika.pilihan
                            delegate: Rectangle {
                                id: opsi
                                required property int index
                                required property string huruf
                                required property string teks
                                required property bool dipilih
                                objectName: "pilihan" + index
                                width: parent.width
                                height: Math.max(44 * page.s, isiOpsi.implicitHeight + 16 * page.s)
                                radius: 10 * page.s
                                color: opsiTap.containsMouse ? "#f3f7fc" : "transparent"
                                Accessible.role: Accessible.RadioButton
                                Accessible.name: huruf + ". " + teks
                                Accessible.checked: dipilih
                                Accessible.onPressAction: logika.pilih(opsi.index)
                                Rectangle {
                                    id: bulat
                                    x: 4 * page.s
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 34 * page.s
                                    height: width
                                    radius: width / 2
                                    color: opsi.dipilih ? "#263238" : "white"
                                    border.width: 2 * page.s
                                    border.color: "#263238"
                                    Text {
                                        anchors.centerIn: parent
                                        text: opsi.huruf
                                        font.pixelSize: 16 * page.s
                                        font.bold: true
                                        color: opsi.dipilih ? "white" : "#263238"
                                    }
                                }
                                Text {
                                    id: isiOpsi
                                    anchors.left: bulat.right
                                    anchors.leftMargin: 12 * page.s
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: opsi.teks
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.pixelSize: 16 * page.s
                                    color: Tema.teks
                                }
                                MouseArea {
                                    id: opsiTap
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: logika.pilih(opsi.index)
                                }
                            }
                        }
                    }
                }
            }

            Row {
                id: tombol
                x: 18 * page.s
                y: parent.height - 18 * page.s - height
                width: parent.width - 36 * page.s
                spacing: 12 * page.s
                TombolPenuh {
                    objectName: "tombolSimpan"
                    width: logika.adaLewati ? (parent.width - parent.spacing) / 2 : parent.width
                    text: logika.tombolSimpan
                    warna: Tema.biru
                    Accessible.name: text
                    onClicked: logika.simpanTombol()
                }
                Button {
                    id: lewati
                    objectName: "tombolLewati"
                    visible: logika.adaLewati
                    focusPolicy: Qt.TabFocus
                    width: (parent.width - parent.spacing) / 2
                    height: 50 * page.s
                    text: "Lewati"
                    font.pixelSize: 18 * page.s
                    font.bold: true
                    Accessible.name: text
                    contentItem: Text {
                        text: lewati.text
                        font: lewati.font
                        color: Tema.biru
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 12 * page.s
                        color: lewati.down ? "#e3f2fd" : "white"
                        border.width: 2 * page.s
                        border.color: Tema.biru
                        CincinFokus { kontrol: lewati; lengkung: parent.radius }
                    }
                    onClicked: logika.lewati()
                }
            }
        }
    }

    // Back after leaving the application.
    Rectangle {
        objectName: "lapisanLanjut"
        anchors.fill: parent
        visible: logika.resumeOverlay
        gradient: Gradient {
            GradientStop { position: 0; color: "#e3f2fd" }
            GradientStop { position: 1; color: "#90caf9" }
        }
        // The keyboard lands on it, so Enter continues.
        onVisibleChanged: if (visible) lanjut.forceActiveFocus()
        Text {
            anchors.centerIn: parent
            text: "Klik untuk lanjutkan"
            font.pixelSize: 34 * page.s
            font.bold: true
            color: Tema.biruTua
        }
        Tekan { id: lanjut; nama: "Klik untuk lanjutkan"; onDitekan: logika.lanjutkan() }
    }

    Hider1 {
        id: header
        title: "Soal Ujian"
        onBack: page.kehome()
    }

    // The camera preview's place; the proctoring camera draws into it.
    Item {
        id: pratinjau
        objectName: "pratinjauKamera"
        visible: logika.streaming
        readonly property real lebar: logika.previewSmall ? 60 * page.s : 137 * page.s
        readonly property real tinggi: logika.previewSmall ? 60 * page.s : 230 * page.s
        readonly property real jarak: logika.previewSmall ? 0 : 15 * page.s
        x: page.width - lebar - jarak
        y: page.height - tinggi - jarak
        width: lebar
        height: tinggi
        clip: true
        Behavior on x { NumberAnimation { duration: 300 } }
        Behavior on y { NumberAnimation { duration: 300 } }
        Behavior on width { NumberAnimation { duration: 300 } }
        Behavior on height { NumberAnimation { duration: 300 } }
        // Drawn at full size from the box's corner: the small box shows part of it.
        Loader {
            active: logika.streaming
            width: 137 * page.s
            height: 230 * page.s
            sourceComponent: CameraExampleHome { ujianId: page.ujianId }
        }
        Tekan { nama: "Pratinjau kamera"; onDitekan: logika.togglePreview() }
    }

    // The side panel: who, which section, and every question's number.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        opacity: page.panelTerbuka ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent; onClicked: page.panelTerbuka = false }
    }
    Rectangle {
        id: panel
        objectName: "panelSamping"
        visible: logika.method !== 1 && x > -width
        width: Math.min(page.width * 0.85, 330 * page.s)
        height: page.height
        x: page.panelTerbuka ? 0 : -width
        Behavior on x { NumberAnimation { duration: 200 } }
        color: "white"
        Flickable {
            anchors.fill: parent
            contentHeight: isiPanel.height + 32 * page.s
            clip: true
            Column {
                id: isiPanel
                x: 16 * page.s
                y: 20 * page.s
                width: panel.width - 32 * page.s
                spacing: 14 * page.s
                Text {
                    text: "Keterangan Ujian"
                    font.pixelSize: 20 * page.s
                    font.bold: true
                    color: Tema.teks
                }
                Rectangle {
                    width: parent.width
                    height: info.height + 20 * page.s
                    radius: 10 * page.s
                    color: "#f5f8fc"
                    border.color: "#dce6f0"
                    Column {
                        id: info
                        x: 10 * page.s
                        y: 10 * page.s
                        width: parent.width - 20 * page.s
                        spacing: 6 * page.s
                        // The blank after the colon is not measured.
                        readonly property real lebarLabel: ukurLabel.advanceWidth + 5 * page.s
                        TextMetrics {
                            id: ukurLabel
                            font.pixelSize: 14 * page.s
                            text: "Kategori Ujian  : "
                        }
                        // Label and value in two columns: a long value wraps in its own.
                        Repeater {
                            model: [
                                { nama: "namaPeserta", label: "Nama Peserta  : ", nilai: Link.userNama },
                                { nama: "kategoriUjian", label: "Kategori Ujian  : ", nilai: logika.namaKategori }
                            ]
                            delegate: Row {
                                required property var modelData
                                width: info.width
                                Text {
                                    id: labelInfo
                                    width: info.lebarLabel
                                    text: modelData.label
                                    font.pixelSize: 14 * page.s
                                    color: Tema.teks
                                }
                                Text {
                                    objectName: modelData.nama
                                    width: parent.width - labelInfo.width
                                    text: modelData.nilai
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.pixelSize: 14 * page.s
                                    color: Tema.teks
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 36 * page.s
                    radius: 8 * page.s
                    color: Tema.biru
                    Text {
                        anchors.centerIn: parent
                        text: "Nomor Soal"
                        font.pixelSize: 16 * page.s
                        font.bold: true
                        color: "white"
                    }
                }
                Grid {
                    id: grid
                    columns: 5
                    spacing: 10 * page.s
                    readonly property real sel: (isiPanel.width - 4 * spacing) / 5
                    Repeater {
                        model: logika.nomor
                        delegate: Rectangle {
                            id: sel
                            required property int nomor
                            required property string keadaan
                            required property bool dijawab
                            objectName: "nomor" + nomor
                            width: grid.sel
                            height: grid.sel
                            radius: width / 2
                            color: keadaan === "sekarang" ? Tema.biru : keadaan === "sudah" ? "#43a047" : "#f5f5f5"
                            border.color: "#cfd8dc"
                            border.width: keadaan === "belum" ? 1 : 0
                            Text {
                                objectName: "nomorTeks" + sel.nomor
                                anchors.centerIn: parent
                                text: sel.nomor
                                font.pixelSize: 15 * page.s
                                font.bold: true
                                // Dark on every unanswered cell, the current one too.
                                color: sel.dijawab ? "white" : "#263238"
                            }
                            Tekan { nama: "Soal " + sel.nomor; onDitekan: logika._bukasoal(sel.nomor) }
                        }
                    }
                }
                Repeater {
                    model: [
                        { warna: "#43a047", teks: ": Sudah Dikerjakan" },
                        { warna: "#e0e0e0", teks: ": Belum Dikerjakan" },
                        { warna: Tema.biru, teks: ": Sedang Dikerjakan" }
                    ]
                    delegate: Row {
                        required property var modelData
                        spacing: 8 * page.s
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * page.s
                            height: width
                            radius: width / 2
                            color: modelData.warna
                        }
                        Text {
                            text: modelData.teks
                            font.pixelSize: 14 * page.s
                            color: Tema.teks
                        }
                    }
                }
            }
        }
    }
}
