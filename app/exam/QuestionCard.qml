import QtQuick
import QtQuick.Controls
import App

// The question card: the audio button, the question, its options and the
// buttons. The question stands above its options; in a window wider than
// the 16:10 design a long question (a reading passage, say) stands beside
// its options instead, so the candidate reads while choosing. Each scrolls
// on its own when it does not fit.
Rectangle {
    id: card
    objectName: "kartuSoal"
    required property UjianState exam
    property bool wideWindow: false
    // Set by fitColumns(): whether the question stands beside its options.
    property bool twoColumns: false
    readonly property real s: Fungsi.s
    readonly property real pad: 18 * s
    readonly property real gap: 12 * s
    // The fixed parts and a few lines of the question.
    readonly property real minimumHeight: 2 * pad + audio.height + buttons.height + 3 * gap + 120 * s
    readonly property real innerWidth: width - 2 * pad
    readonly property real columnWidth: twoColumns ? (innerWidth - 2 * gap) / 2 : innerWidth
    readonly property real rightColumnX: twoColumns ? pad + columnWidth + 2 * gap : pad
    radius: 14 * s
    color: Theme.card

    // Each question opens at its top, in the columns it needs.
    function focusQuestion() { question.forceActiveFocus(Qt.OtherFocusReason) }
    function chosenByKey(i) { options.chosenByKey(i) }

    readonly property int number: exam.currentNo
    onNumberChanged: {
        questionPane.contentY = 0
        optionsPane.contentY = 0
        fitColumns()
    }
    onWideWindowChanged: fitColumns()
    onWidthChanged: fitColumns()
    onBodyHeightChanged: fitColumns()
    Component.onCompleted: fitColumns()
    // Measured in one column, at full width: a question that takes much of
    // the card (a passage) or leaves the options no room goes beside them.
    function fitColumns() {
        twoColumns = false
        const question = questionPane.contentHeight
        twoColumns = wideWindow && (question > bodyHeight * 0.3 || question + gap + optionsPane.contentHeight > bodyHeight)
    }

    // The audio button, and beside it the download's progress.
    Item {
        id: audio
        x: card.pad
        y: card.pad
        width: card.columnWidth
        height: card.exam.adaSuara || ModulUjian.load ? 36 * card.s : 0
        visible: height > 0
        Rectangle {
            id: audioButton
            objectName: "tombolSuara"
            visible: card.exam.adaSuara
            readonly property bool playing: ModulUjian.suara === ModulUjian.Playing
            readonly property color tint: card.exam.ikonSuara === "putar" ? Theme.green : Theme.orange
            width: 161 * card.s
            height: 36 * card.s
            radius: 18 * card.s
            border.width: 2 * card.s
            border.color: playing ? Theme.orange : Theme.green
            color: audioTap.pressed ? Theme.paleGreen : "white"
            Row {
                anchors.centerIn: parent
                spacing: 6 * card.s
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.exam.ikonSuara === "unduh" ? Theme.download : card.exam.ikonSuara === "jeda" ? Theme.pause : Theme.play
                    font.family: Theme.iconFont
                    font.pixelSize: 20 * card.s
                    color: audioButton.tint
                }
                Text {
                    objectName: "labelSuara"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.exam.labelSuara
                    font.pixelSize: 14 * card.s
                    font.bold: true
                    color: audioButton.tint
                }
            }
            Tekan { id: audioTap; nama: card.exam.labelSuara; onDitekan: card.exam.tombolSuara() }
        }
        ProgressBar {
            objectName: "unduhSuara"
            visible: ModulUjian.load
            anchors.left: audioButton.visible ? audioButton.right : parent.left
            anchors.leftMargin: audioButton.visible ? card.gap : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            value: ModulUjian.progress
            indeterminate: ModulUjian.progressUnknown
        }
    }

    readonly property real bodyTop: audio.height > 0 ? audio.y + audio.height + gap : pad
    // One column: the room between the audio row and the buttons, shared so
    // that the options are whole whenever they fit and the question keeps at
    // least a few lines.
    readonly property real bodyHeight: (unsavedNote.visible ? unsavedNote.y : buttons.y) - gap - bodyTop
    readonly property real optionsHeight: Math.min(optionsPane.contentHeight,
                                                   Math.max(bodyHeight - questionPane.contentHeight - gap, bodyHeight * 0.55))

    Flickable {
        id: questionPane
        objectName: "gulirUjian"
        x: card.pad
        y: card.bodyTop
        width: card.columnWidth - questionBar.gutter
        height: card.twoColumns ? card.height - card.pad - y
                                : Math.max(0, Math.min(contentHeight, card.bodyHeight - card.optionsHeight - card.gap))
        contentHeight: question.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: GutterScrollBar { id: questionBar; flickable: questionPane }
        WVZEVA2 {
            id: question
            objectName: "teksSoal"
            width: questionPane.width
            html: card.exam.soalHtml
            onHtmlChanged: card.fitColumns()
            // A reading place for the keyboard and a screen reader: the
            // question's number and its plain text.
            activeFocusOnTab: true
            readonly property bool entersSave: true
            Accessible.role: Accessible.StaticText
            Accessible.name: "Soal No " + card.exam.currentNo + " dari " + card.exam.jumlahSoal + ". " + card.exam.questionText
            Accessible.focusable: true
        }
    }

    Rectangle { // the keyboard's place on the question
        x: questionPane.x - 6
        y: questionPane.y - 5
        width: questionPane.width + 12
        height: questionPane.height + 10
        visible: question.activeFocus
        color: "transparent"
        radius: 6
        border.width: 2
        border.color: Theme.darkBlue
    }

    Flickable {
        id: optionsPane
        objectName: "gulirPilihan"
        x: card.rightColumnX
        y: card.twoColumns ? card.pad : questionPane.y + questionPane.height + card.gap
        width: card.columnWidth - optionsBar.gutter
        height: card.twoColumns ? buttons.y - card.gap - y : card.optionsHeight
        contentHeight: options.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: GutterScrollBar { id: optionsBar; flickable: optionsPane }
        AnswerOptions {
            id: options
            width: optionsPane.width
            exam: card.exam
        }
    }

    // A pressed answer that found no server: it is sent again by itself when
    // the server answers again; until then this line says so.
    Text {
        id: unsavedNote
        objectName: "belumTersimpan"
        visible: card.exam.unsaved
        x: card.rightColumnX
        y: buttons.y - card.gap - height
        width: card.columnWidth
        text: "Jawaban belum tersimpan, dikirim lagi saat koneksi kembali"
        wrapMode: Text.Wrap
        font.pixelSize: 15 * card.s
        font.bold: true
        color: Theme.orange
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Row {
        id: buttons
        x: card.rightColumnX
        y: card.height - card.pad - height
        width: card.columnWidth
        spacing: 12 * card.s
        TombolPenuh {
            objectName: "tombolSimpan"
            width: card.exam.adaLewati ? (parent.width - parent.spacing) / 2 : parent.width
            height: 48 * card.s
            text: card.exam.tombolSimpan
            warna: Theme.blue
            Accessible.name: text
            onClicked: card.exam.simpanTombol()
        }
        Button {
            id: skip
            objectName: "tombolLewati"
            visible: card.exam.adaLewati
            focusPolicy: Qt.TabFocus
            width: (parent.width - parent.spacing) / 2
            height: 48 * card.s
            text: "Lewati"
            font.pixelSize: 18 * card.s
            font.bold: true
            Accessible.name: text
            contentItem: Text {
                text: skip.text
                font: skip.font
                color: Theme.blue
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 12 * card.s
                color: skip.down ? Theme.paleBlue : "white"
                border.width: 2 * card.s
                border.color: Theme.blue
                CincinFokus { kontrol: skip; lengkung: parent.radius }
            }
            onClicked: card.exam.lewati()
        }
    }
}
