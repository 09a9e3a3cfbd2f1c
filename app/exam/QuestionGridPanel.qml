import QtQuick
import QtQuick.Controls
import App

// The side panel over a dimmed screen: who, which section, and every
// question's number, coloured by its state; a number opens its question.
Item {
    id: gridPanel
    required property UjianState exam
    property bool open: false
    readonly property real s: Fungsi.s
    signal closeRequested()

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: gridPanel.open ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent; onClicked: gridPanel.closeRequested() }
    }
    Rectangle {
        id: panel
        objectName: "panelSamping"
        visible: gridPanel.exam.method !== 1 && x > -width
        width: Math.min(gridPanel.width * 0.85, 330 * gridPanel.s)
        height: gridPanel.height
        x: gridPanel.open ? 0 : -width
        Behavior on x { NumberAnimation { duration: 200 } }
        color: Theme.card
        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.rightMargin: bar.gutter
            contentHeight: content.height + 32 * gridPanel.s
            clip: true
            ScrollBar.vertical: GutterScrollBar { id: bar; flickable: scroller }
            Column {
                id: content
                x: 16 * gridPanel.s
                y: 20 * gridPanel.s
                width: scroller.width - 32 * gridPanel.s
                spacing: 14 * gridPanel.s
                Text {
                    text: "Keterangan Ujian"
                    font.pixelSize: 20 * gridPanel.s
                    font.bold: true
                    color: Theme.text
                }
                Rectangle {
                    width: parent.width
                    height: info.height + 20 * gridPanel.s
                    radius: 10 * gridPanel.s
                    color: Theme.cardTint
                    border.color: Theme.cardBorder
                    Column {
                        id: info
                        x: 10 * gridPanel.s
                        y: 10 * gridPanel.s
                        width: parent.width - 20 * gridPanel.s
                        spacing: 6 * gridPanel.s
                        // The blank after the colon is not measured.
                        readonly property real labelWidth: labelMetrics.advanceWidth + 5 * gridPanel.s
                        TextMetrics {
                            id: labelMetrics
                            font.pixelSize: 14 * gridPanel.s
                            text: "Kategori Ujian  : "
                        }
                        // Label and value in two columns: a long value wraps in its own.
                        Repeater {
                            model: [
                                { name: "namaPeserta", label: "Nama Peserta  : ", value: Link.userNama },
                                { name: "kategoriUjian", label: "Kategori Ujian  : ", value: gridPanel.exam.namaKategori }
                            ]
                            delegate: Row {
                                required property var modelData
                                width: info.width
                                Text {
                                    id: infoLabel
                                    width: info.labelWidth
                                    text: modelData.label
                                    font.pixelSize: 14 * gridPanel.s
                                    color: Theme.text
                                }
                                Text {
                                    objectName: modelData.name
                                    width: parent.width - infoLabel.width
                                    text: modelData.value
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.pixelSize: 14 * gridPanel.s
                                    color: Theme.text
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 36 * gridPanel.s
                    radius: 8 * gridPanel.s
                    color: Theme.blue
                    Text {
                        anchors.centerIn: parent
                        text: "Nomor Soal"
                        font.pixelSize: 16 * gridPanel.s
                        font.bold: true
                        color: "white"
                    }
                }
                Grid {
                    id: grid
                    columns: 5
                    spacing: 10 * gridPanel.s
                    readonly property real cellSize: (content.width - 4 * spacing) / 5
                    Repeater {
                        model: gridPanel.exam.nomor
                        delegate: Rectangle {
                            id: cell
                            required property int nomor
                            required property string keadaan
                            required property bool dijawab
                            objectName: "nomor" + nomor
                            width: grid.cellSize
                            height: grid.cellSize
                            radius: width / 2
                            color: keadaan === "sekarang" ? Theme.blue : keadaan === "sudah" ? Theme.green : Theme.cellGrey
                            border.color: Theme.cellBorder
                            border.width: keadaan === "belum" ? 1 : 0
                            Text {
                                objectName: "nomorTeks" + cell.nomor
                                anchors.centerIn: parent
                                text: cell.nomor
                                font.pixelSize: 15 * gridPanel.s
                                font.bold: true
                                // Dark on every unanswered cell, the current one too.
                                color: cell.dijawab ? "white" : Theme.ink
                            }
                            Tekan { nama: "Soal " + cell.nomor; onDitekan: gridPanel.exam._bukasoal(cell.nomor) }
                        }
                    }
                }
                Repeater {
                    model: [
                        { tint: Theme.green, label: ": Sudah Dikerjakan" },
                        { tint: Theme.lightGrey, label: ": Belum Dikerjakan" },
                        { tint: Theme.blue, label: ": Sedang Dikerjakan" }
                    ]
                    delegate: Row {
                        required property var modelData
                        spacing: 8 * gridPanel.s
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * gridPanel.s
                            height: width
                            radius: width / 2
                            color: modelData.tint
                        }
                        Text {
                            text: modelData.label
                            font.pixelSize: 14 * gridPanel.s
                            color: Theme.text
                        }
                    }
                }
            }
        }
    }
}
