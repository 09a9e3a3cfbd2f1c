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
    color: Theme.examBackground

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
                onActivated: {
                    logika.pilih(index)
                    card.chosenByKey(index)
                }
            }
        }
    }
    // Enter saves unless a control has the focus: then it presses that one.
    // The question and its options are no such control: Enter saves there.
    readonly property bool kontrolBerfokus: page.Window.activeFocusItem !== null
                                            && page.Window.activeFocusItem.activeFocusOnTab === true
                                            && page.Window.activeFocusItem.entersSave !== true

    // Each question shown takes the focus, so that a screen reader says its
    // number and text; while a dialog or an overlay is up, once it has gone.
    property bool questionToAnnounce: false
    readonly property int questionNumber: logika.currentNo
    readonly property int questionCount: logika.jumlahSoal
    onQuestionNumberChanged: announceQuestion()
    onQuestionCountChanged: announceQuestion()
    onBebasChanged: if (questionToAnnounce) announceQuestion()
    onPanelTerbukaChanged: if (questionToAnnounce) announceQuestion()
    // The page stack gives the screen itself the focus as it opens.
    onActiveFocusChanged: if (activeFocus && logika.jumlahSoal > 0) announceQuestion()
    function announceQuestion() {
        questionToAnnounce = true
        if (!page.bebas || page.panelTerbuka || logika.jumlahSoal === 0)
            return
        questionToAnnounce = false
        card.focusQuestion()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: page.bebas && !page.panelTerbuka && !page.kontrolBerfokus
        onActivated: logika.simpanTombol()
    }

    // The layout in design units: the scale fits the 16:10 design into the
    // window, so a wider window has room beside it, which a long question's
    // options take.
    readonly property real margin: 16 * s
    readonly property bool wideWindow: width / s > 1060
    readonly property real columnWidth: Math.min(width - 2 * margin, 1200 * s)
    readonly property real columnX: (width - columnWidth) / 2
    // The camera preview has its own place at the bottom right, beside the card.
    readonly property real cameraRoom: logika.streaming ? (137 + 15 + 12) * s : 0
    readonly property real cardWidth: Math.min(columnX + columnWidth, width - cameraRoom) - columnX

    // The progress, the question's number, its countdown, the options and the
    // buttons are in the window together; only a window too short even for
    // the card's fixed parts scrolls as a whole.
    Flickable {
        id: halaman
        objectName: "halamanUjian"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real minimumHeight: topRow.y + topRow.height + 10 * page.s + card.minimumHeight + 12 * page.s
        contentHeight: Math.max(height, minimumHeight)
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { visible: halaman.interactive }

        Row {
            id: topRow
            x: page.columnX
            y: 12 * page.s
            width: page.columnWidth
            spacing: 12 * page.s
            ExamProgressCard {
                id: progressCard
                exam: logika
            }
            QuestionHeaderCard {
                width: topRow.width - progressCard.width - topRow.spacing
                exam: logika
                onMenuRequested: page.panelTerbuka = true
            }
        }

        QuestionCard {
            id: card
            x: page.columnX
            y: topRow.y + topRow.height + 10 * page.s
            width: page.cardWidth
            height: halaman.contentHeight - y - 12 * page.s
            wideWindow: page.wideWindow
            exam: logika
        }
    }

    ResumeLayer {
        anchors.fill: parent
        exam: logika
    }

    Hider1 {
        id: header
        title: "Soal Ujian"
        onBack: page.kehome()
    }

    // The camera preview's place; the proctoring camera draws into it.
    Item {
        id: preview
        objectName: "pratinjauKamera"
        visible: logika.streaming
        readonly property real boxWidth: logika.previewSmall ? 60 * page.s : 137 * page.s
        readonly property real boxHeight: logika.previewSmall ? 60 * page.s : 230 * page.s
        readonly property real edge: logika.previewSmall ? 0 : 15 * page.s
        x: page.width - boxWidth - edge
        y: page.height - boxHeight - edge
        width: boxWidth
        height: boxHeight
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

    QuestionGridPanel {
        anchors.fill: parent
        exam: logika
        open: page.panelTerbuka
        onCloseRequested: page.panelTerbuka = false
    }
}
