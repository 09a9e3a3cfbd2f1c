import QtQuick
import QtQuick.Controls
import App

// Shows the open dialogs, the newest on top. A tap beside a dialog closes it.
Item {
    id: host
    objectName: "dialogHost"
    readonly property real s: Fungsi.s

    Repeater {
        model: Dialogs.daftar
        delegate: Item {
            id: entry
            required property int dialogId
            required property string kind
            required property string title
            required property string content
            required property var buttons
            readonly property bool info: kind === "info" || kind === "peraturan"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.54)
                MouseArea {
                    anchors.fill: parent
                    onClicked: Dialogs.tapOutside(entry.dialogId)
                }
            }

            Rectangle {
                objectName: "dialog"
                // A screen reader says the title and the message as the focus
                // comes to the first button.
                Accessible.role: entry.buttons.length > 1 ? Accessible.Dialog : Accessible.AlertMessage
                Accessible.name: entry.title
                Accessible.description: entry.content
                anchors.centerIn: parent
                width: Math.min(parent.width * 0.85, 480 * host.s)
                height: body.implicitHeight
                radius: 14 * host.s
                color: "white"
                MouseArea { anchors.fill: parent } // taps on the dialog itself stay here

                Column {
                    id: body
                    width: parent.width
                    padding: 24 * host.s
                    spacing: 14 * host.s

                    Row {
                        width: body.width - 2 * body.padding
                        spacing: 8 * host.s
                        Text {
                            objectName: "dialogTitle"
                            width: Math.min(implicitWidth, parent.width - (ikonJudul.visible ? ikonJudul.width + parent.spacing : 0))
                            text: entry.title
                            textFormat: Text.PlainText // server text: no markup is meant
                            wrapMode: Text.Wrap
                            font.pixelSize: 22 * host.s
                            font.bold: entry.info
                            color: entry.info ? Theme.accent : Theme.text
                        }
                        Text { // the rules dialog's warning sign
                            id: ikonJudul
                            objectName: "dialogIcon"
                            visible: entry.kind === "peraturan"
                            text: "\uF028"
                            font.family: Theme.iconFont
                            font.pixelSize: 26 * host.s
                            color: Theme.accent
                        }
                    }
                    Text {
                        objectName: "dialogContent"
                        width: body.width - 2 * body.padding
                        text: entry.content
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 17 * host.s
                        color: Theme.text
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: body.padding
                        spacing: 8 * host.s
                        Repeater {
                            model: entry.buttons
                            delegate: Button {
                                id: dialogButton
                                required property string modelData
                                required property int index
                                objectName: "dialogButton"
                                text: modelData
                                flat: true
                                font.pixelSize: 16 * host.s
                                font.bold: true
                                palette.buttonText: Theme.blue
                                background: Rectangle {
                                    implicitWidth: 64 * host.s
                                    implicitHeight: 40 * host.s
                                    radius: 6 * host.s
                                    color: dialogButton.down ? Theme.paleBlue : "transparent"
                                    CincinFokus { kontrol: dialogButton; lengkung: parent.radius }
                                }
                                onClicked: Dialogs.choose(entry.dialogId, index)
                                // The keyboard starts on the first button, with its ring in
                                // sight (Enter presses it, see Main.qml).
                                Component.onCompleted: if (index === 0) forceActiveFocus(Qt.TabFocusReason)
                            }
                        }
                    }
                }
            }
        }
    }
}
