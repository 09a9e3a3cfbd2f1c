import QtQuick
import App

// The answer options of the current question: a letter in a circle and the
// option's plain text; the chosen one has a dark circle. A click on the row
// chooses it.
Column {
    id: options
    required property UjianState exam
    readonly property real s: Fungsi.s
    spacing: 6 * s

    Repeater {
        model: options.exam.pilihan
        delegate: Rectangle {
            id: option
            required property int index
            required property string huruf
            required property string teks
            required property bool dipilih
            objectName: "pilihan" + index
            width: options.width
            height: Math.max(42 * options.s, label.implicitHeight + 14 * options.s)
            radius: 10 * options.s
            color: pointer.containsMouse ? Theme.hover : "transparent"
            Accessible.role: Accessible.RadioButton
            Accessible.name: huruf + ". " + teks
            Accessible.checked: dipilih
            Accessible.onPressAction: options.exam.pilih(option.index)
            Rectangle {
                id: circle
                x: 4 * options.s
                anchors.verticalCenter: parent.verticalCenter
                width: 34 * options.s
                height: width
                radius: width / 2
                color: option.dipilih ? Theme.ink : "white"
                border.width: 2 * options.s
                border.color: Theme.ink
                Text {
                    anchors.centerIn: parent
                    text: option.huruf
                    font.pixelSize: 16 * options.s
                    font.bold: true
                    color: option.dipilih ? "white" : Theme.ink
                }
            }
            Text {
                id: label
                anchors.left: circle.right
                anchors.leftMargin: 12 * options.s
                anchors.right: parent.right
                anchors.rightMargin: 4 * options.s
                anchors.verticalCenter: parent.verticalCenter
                text: option.teks
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 16 * options.s
                color: Theme.text
            }
            MouseArea {
                id: pointer
                anchors.fill: parent
                hoverEnabled: true
                onClicked: options.exam.pilih(option.index)
            }
        }
    }
}
