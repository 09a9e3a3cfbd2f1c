import QtQuick
import App

// The answer options of the current question: a letter in a circle and the
// option's plain text; the chosen one has a dark circle. A click on the row
// chooses it. For the keyboard and a screen reader they are one group of
// radio buttons: Tab reaches the chosen one (or the first), the arrow keys
// move between them, Space or the option's letter chooses.
Column {
    id: options
    required property UjianState exam
    readonly property real s: Fungsi.s
    // The option Tab reaches.
    readonly property int tabStop: exam.chosenIndex >= 0 ? exam.chosenIndex : 0
    spacing: 6 * s
    Accessible.role: Accessible.Grouping
    Accessible.name: "Pilihan jawaban"

    // Called when a key chose option i: the focus follows, so that a screen
    // reader says which option is now checked.
    function chosenByKey(i) {
        const item = choices.itemAt(i)
        if (item)
            item.forceActiveFocus(Qt.OtherFocusReason)
    }

    Repeater {
        id: choices
        model: options.exam.pilihan
        delegate: Rectangle {
            id: option
            required property int index
            required property string huruf
            required property string teks
            required property bool dipilih
            // Enter still saves while an option has the focus (see Ujian.qml).
            readonly property bool entersSave: true
            objectName: "pilihan" + index
            width: options.width
            height: Math.max(42 * options.s, label.implicitHeight + 14 * options.s)
            radius: 10 * options.s
            color: pointer.containsMouse ? Theme.hover : "transparent"
            // The one with the focus stays a stop until it lets go (Qt keeps
            // it so anyway), then the binding gives the stop back.
            activeFocusOnTab: index === options.tabStop || activeFocus
            Accessible.role: Accessible.RadioButton
            Accessible.name: huruf + ". " + teks
            Accessible.checkable: true
            Accessible.checked: dipilih
            Accessible.focusable: true
            Accessible.onPressAction: options.exam.pilih(option.index)
            Accessible.onToggleAction: options.exam.pilih(option.index)
            Keys.onSpacePressed: options.exam.pilih(option.index)
            Keys.onUpPressed: options.chosenByKey((index + choices.count - 1) % choices.count)
            Keys.onDownPressed: options.chosenByKey((index + 1) % choices.count)
            Keys.onLeftPressed: options.chosenByKey((index + choices.count - 1) % choices.count)
            Keys.onRightPressed: options.chosenByKey((index + 1) % choices.count)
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
            Rectangle { // the keyboard's place
                anchors.fill: parent
                visible: option.activeFocus
                color: "transparent"
                radius: parent.radius
                border.width: 2
                border.color: Theme.darkBlue
            }
        }
    }
}
