import QtQuick
import QtQuick.Controls
import App

// A book kept on this device, one page at a time. A page is shown whole
// when its text is readable so (enlarged at most to that readable size),
// and fitted to the width otherwise, scrolling within it; Ctrl with the wheel or
// with + and - zooms, Ctrl+0 fits again. Page 1 comes first; the arrows, the
// keyboard and the mouse wheel turn the pages. The page-turn bar shows when
// the mouse moves or a key is pressed, and fades while the candidate reads.
Rectangle {
    id: page
    objectName: "ZEVAPDFViewer"
    property string berkas
    property var kembali
    readonly property real s: Fungsi.s
    color: "#eceff1"

    // Body text (about 10 pt) drawn at least 11 px tall.
    readonly property real skalaTerbaca: 1.1
    // The whole page, enlarged at most to the readable size; the width of the page area.
    readonly property real skalaHalaman: logika.ukuran.width > 0 && logika.ukuran.height > 0
        ? Math.min(skalaTerbaca, gulir.width / logika.ukuran.width, gulir.height / logika.ukuran.height) : 0
    readonly property real skalaLebar: logika.ukuran.width > 0 ? gulir.width / logika.ukuran.width : 0
    readonly property bool pasLebar: skalaHalaman < skalaTerbaca
    property real zoom: 1
    readonly property real skala: (pasLebar ? skalaLebar : skalaHalaman) * zoom

    function perbesar(faktor) {
        page.zoom = Math.max(0.25, Math.min(5, page.zoom * faktor))
        page.tunjukkanBar()
    }
    function pas() { page.zoom = 1; page.tunjukkanBar() }
    // Turns to the next page, or scrolls on within a page taller than the window.
    function turun(langkah) {
        if (gulir.contentY + gulir.height < gulir.contentHeight - 1) {
            gulir.contentY = Math.min(gulir.contentHeight - gulir.height, gulir.contentY + langkah)
        } else if (logika.halaman < logika.jumlahHalaman) {
            logika.maju()
            gulir.contentY = 0
        }
    }
    function naik(langkah) {
        if (gulir.contentY > 1) {
            gulir.contentY = Math.max(0, gulir.contentY - langkah)
        } else if (logika.halaman > 1) {
            logika.mundur()
            gulir.contentY = Math.max(0, gulir.contentHeight - gulir.height)
        }
    }
    function keHalaman(n) {
        logika.halaman = n
        gulir.contentY = 0
    }
    function tunjukkanBar() {
        bar.tampil = true
        sembunyikan.restart()
    }

    ZEVAPDFViewerState { id: logika; berkas: page.berkas; kembali: page.kembali }
    Hider1 {
        id: header
        // First in the Tab order, as it stands first on screen; drawn over the content.
        z: 1
        title: "E Book "
        onBack: page.kehome()
    }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika.loadDocument()

    Flickable {
        id: gulir
        objectName: "areaHalaman"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        interactive: contentHeight > height || contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: Math.max(width, lembar.width)
        contentHeight: Math.max(height, lembar.height)
        ScrollBar.vertical: ScrollBar { objectName: "gulirHalaman"; policy: gulir.contentHeight > gulir.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        ScrollBar.horizontal: ScrollBar { policy: gulir.contentWidth > gulir.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        HalamanPdf {
            id: lembar
            objectName: "halamanPdf"
            visible: !logika.loading
            sumber: logika
            // Page 1 is asked for as soon as the book is open; shown once drawn.
            halaman: logika.jumlahHalaman > 0 ? logika.halaman : 0
            // Drawn at the size shown (HalamanPdf renders at its own size).
            width: Math.floor(logika.ukuran.width * page.skala)
            height: Math.floor(logika.ukuran.height * page.skala)
            x: Math.max(0, (gulir.width - width) / 2)
            y: Math.max(0, (gulir.height - height) / 2)
        }

        // Without Ctrl: one notch (120 eighths of a degree) turns one page
        // when the page fits, however the wheel or touchpad splits it into
        // events (a turn the other way starts afresh); a taller page scrolls
        // first. With Ctrl: zoom.
        WheelHandler {
            enabled: !logika.loading
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            property real sisa: 0
            onWheel: (event) => {
                const dy = event.angleDelta.y
                if (dy === 0)
                    return
                page.tunjukkanBar()
                if (event.modifiers & Qt.ControlModifier) {
                    page.perbesar(Math.pow(1.25, dy / 120))
                    return
                }
                if (gulir.contentHeight > gulir.height + 1) {
                    sisa = 0
                    const langkah = Math.abs(dy) / 120 * 80 * page.s
                    if (dy < 0)
                        page.turun(langkah)
                    else
                        page.naik(langkah)
                    return
                }
                if (sisa !== 0 && (sisa > 0) !== (dy > 0))
                    sisa = 0
                sisa += dy
                while (sisa <= -120) { sisa += 120; logika.maju() }
                while (sisa >= 120) { sisa -= 120; logika.mundur() }
            }
        }
        // Only a real movement counts: Qt Quick repeats hover events at a
        // still pointer while anything animates (the bar's own fade).
        HoverHandler {
            property point terakhir: Qt.point(-1, -1)
            onPointChanged: {
                const p = point.scenePosition
                if (Math.abs(p.x - terakhir.x) + Math.abs(p.y - terakhir.y) < 2)
                    return
                terakhir = p
                page.tunjukkanBar()
            }
        }
    }

    Shortcut { sequences: ["PgDown"]; enabled: !logika.loading; onActivated: { page.tunjukkanBar(); page.turun(gulir.height * 0.9) } }
    Shortcut { sequences: ["Down"]; enabled: !logika.loading; onActivated: { page.tunjukkanBar(); page.turun(60 * page.s) } }
    Shortcut { sequences: ["Right"]; enabled: !logika.loading; onActivated: { page.tunjukkanBar(); page.keHalaman(logika.halaman + 1) } }
    // Space goes on unless a control has the focus: then it presses that one.
    Shortcut {
        sequence: "Space"
        enabled: !logika.loading && !(page.Window.activeFocusItem && page.Window.activeFocusItem.activeFocusOnTab)
        onActivated: { page.tunjukkanBar(); page.turun(gulir.height * 0.9) }
    }
    Shortcut { sequences: ["PgUp"]; enabled: !logika.loading; onActivated: { page.tunjukkanBar(); page.naik(gulir.height * 0.9) } }
    Shortcut { sequences: ["Up"]; enabled: !logika.loading; onActivated: { page.tunjukkanBar(); page.naik(60 * page.s) } }
    Shortcut { sequences: ["Left"]; enabled: !logika.loading; onActivated: { page.tunjukkanBar(); if (logika.halaman > 1) page.keHalaman(logika.halaman - 1) } }
    Shortcut { sequence: "Home"; enabled: !logika.loading; onActivated: { page.tunjukkanBar(); page.keHalaman(1) } }
    Shortcut { sequence: "End"; enabled: !logika.loading; onActivated: { page.tunjukkanBar(); page.keHalaman(logika.jumlahHalaman) } }
    Shortcut { sequences: [StandardKey.ZoomIn, "Ctrl+="]; enabled: !logika.loading; onActivated: page.perbesar(1.25) }
    Shortcut { sequences: [StandardKey.ZoomOut]; enabled: !logika.loading; onActivated: page.perbesar(1 / 1.25) }
    Shortcut { sequence: "Ctrl+0"; enabled: !logika.loading; onActivated: page.pas() }

    Timer {
        id: sembunyikan
        interval: 2500
        running: true
        onTriggered: bar.tampil = false
    }

    // Page turning, floating over the bottom of the page; only for books of several pages.
    Rectangle {
        id: bar
        objectName: "navigasiHalaman"
        // Faded out while reading, never gone: the pointer on its way to it shows it first.
        property bool tampil: true
        readonly property bool dipakai: arahBar.hovered || sebelumnya.visualFocus || berikutnya.visualFocus
        opacity: tampil || dipakai ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        HoverHandler { id: arahBar }
        visible: !logika.loading && logika.jumlahHalaman > 1
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * page.s
        anchors.horizontalCenter: parent.horizontalCenter
        width: baris.width + 16 * page.s
        height: 44 * page.s
        radius: height / 2
        color: Qt.rgba(0.15, 0.2, 0.25, 0.82)
        Row {
            id: baris
            anchors.centerIn: parent
            spacing: 4 * page.s
            TombolHalaman {
                id: sebelumnya
                objectName: "halamanSebelumnya"
                teks: Theme.chevronLeft
                Accessible.name: "Halaman sebelumnya"
                enabled: logika.halaman > 1
                onClicked: page.keHalaman(logika.halaman - 1)
            }
            Text {
                objectName: "nomorHalaman"
                anchors.verticalCenter: parent.verticalCenter
                text: logika.halaman + " / " + logika.jumlahHalaman
                font.pixelSize: 15 * page.s
                color: "white"
            }
            TombolHalaman {
                id: berikutnya
                objectName: "halamanBerikutnya"
                teks: Theme.arrowRight
                Accessible.name: "Halaman berikutnya"
                enabled: logika.halaman < logika.jumlahHalaman
                onClicked: page.keHalaman(logika.halaman + 1)
            }
        }
    }

    component TombolHalaman: ToolButton {
        id: tombolHalaman
        property string teks
        width: 40 * page.s
        height: 40 * page.s
        contentItem: Text {
            text: parent.teks
            font.family: Theme.iconFont
            font.pixelSize: 24 * page.s
            color: parent.enabled ? "white" : Qt.rgba(1, 1, 1, 0.35)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Item {
            CincinFokus { kontrol: tombolHalaman; lengkung: width / 2; border.color: "white" }
        }
    }
}
