import QtQuick
import QtQuick.Controls
import App

// A modal date picker: day, Indonesian month name and year, from 1 January of
// `tahunAwal` to 31 December of `tahunAkhir`. Emits dipilih(year, month 1-12,
// day) on "OK"; "Batal" or a tap beside it closes.
Item {
    id: picker
    objectName: "tanggalPicker"
    property int tahunAwal
    property int tahunAkhir
    signal dipilih(int tahun, int bulan, int hari)
    readonly property real s: Fungsi.s
    visible: false

    // Opens on the given day (month 1-12), with the keyboard on the days.
    function buka(tahun, bulan, hari) {
        // Shown first: a hidden Tumbler does not keep the index it is given.
        visible = true
        years.currentIndex = tahun - tahunAwal
        months.currentIndex = bulan - 1
        days.currentIndex = hari - 1
        // At once, not scrolled through every year in between.
        years.positionViewAtIndex(years.currentIndex, Tumbler.Center)
        months.positionViewAtIndex(months.currentIndex, Tumbler.Center)
        days.positionViewAtIndex(days.currentIndex, Tumbler.Center)
        days.forceActiveFocus(Qt.OtherFocusReason)
    }
    function tutup() { visible = false }
    // Escape closes the picker alone: it is taken before the screen's own
    // back shortcut sees it.
    Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: tutup()
    function daysIn(year, month) { return new Date(year, month + 1, 0).getDate() }
    readonly property int tahun: tahunAwal + years.currentIndex
    readonly property int bulan: months.currentIndex

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.54)
        MouseArea { anchors.fill: parent; onClicked: picker.tutup() }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 420 * picker.s
        height: 330 * picker.s
        radius: 14 * picker.s
        color: "white"
        MouseArea { anchors.fill: parent }
        Text {
            x: 24 * picker.s
            y: 18 * picker.s
            text: "Tanggal Lahir"
            font.pixelSize: 20 * picker.s
            font.bold: true
            color: Theme.text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60 * picker.s
            spacing: 8 * picker.s
            Tumbler {
                id: days
                objectName: "tumblerHari"
                width: 70 * picker.s
                height: 190 * picker.s
                model: picker.daysIn(picker.tahun, picker.bulan)
                delegate: Text {
                    required property int index
                    text: index + 1
                    font.pixelSize: 18 * picker.s
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
                }
            }
            Tumbler {
                id: months
                objectName: "tumblerBulan"
                width: 150 * picker.s
                height: 190 * picker.s
                model: Fungsi.kalender()
                delegate: Text {
                    required property string modelData
                    required property int index
                    text: modelData
                    font.pixelSize: 18 * picker.s
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
                }
            }
            Tumbler {
                id: years
                objectName: "tumblerTahun"
                // A century does not turn over from its last year to its
                // first; unwrapped, the list also puts the year shown on the
                // selection line (a wrapped one of this length did not).
                wrap: false
                width: 100 * picker.s
                height: 190 * picker.s
                model: picker.tahunAkhir - picker.tahunAwal + 1
                delegate: Text {
                    required property int index
                    text: picker.tahunAwal + index
                    font.pixelSize: 18 * picker.s
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
                }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 14 * picker.s
            spacing: 8 * picker.s
            Button {
                text: "Batal"
                flat: true
                font.pixelSize: 16 * picker.s
                onClicked: picker.tutup()
            }
            Button {
                objectName: "tanggalOk"
                text: "OK"
                flat: true
                font.pixelSize: 16 * picker.s
                font.bold: true
                palette.buttonText: Theme.blue
                onClicked: {
                    picker.visible = false
                    const day = Math.min(days.currentIndex + 1, picker.daysIn(picker.tahun, picker.bulan))
                    picker.dipilih(picker.tahun, picker.bulan + 1, day)
                }
            }
        }
    }
}
