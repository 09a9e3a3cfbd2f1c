import QtQuick
import QtQuick.Controls
import App

// A book kept on this device: one page at a time, at its own size or scaled
// down to fit (never enlarged), centred. Page 1 comes first; the arrows, the
// keyboard and the mouse wheel turn the pages.
Rectangle {
    id: page
    objectName: "ZEVAPDFViewer"
    property string berkas
    property var kembali
    readonly property real s: Fungsi.s
    color: "#eceff1"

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

    Item {
        id: area
        objectName: "areaHalaman"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        HalamanPdf {
            objectName: "halamanPdf"
            visible: !logika.loading
            sumber: logika
            halaman: logika.loading ? 0 : logika.halaman
            readonly property real skala: logika.ukuran.width > 0 && logika.ukuran.height > 0
                ? Math.min(1, area.width / logika.ukuran.width, area.height / logika.ukuran.height) : 0
            width: Math.floor(logika.ukuran.width * skala)
            height: Math.floor(logika.ukuran.height * skala)
            anchors.centerIn: parent
        }

        // One notch (120 eighths of a degree) turns one page, however the
        // wheel or touchpad splits it into events; a turn the other way
        // starts afresh.
        WheelHandler {
            enabled: !logika.loading
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            property real sisa: 0
            onWheel: (event) => {
                const dy = event.angleDelta.y
                if (dy === 0)
                    return
                if (sisa !== 0 && (sisa > 0) !== (dy > 0))
                    sisa = 0
                sisa += dy
                while (sisa <= -120) { sisa += 120; logika.maju() }
                while (sisa >= 120) { sisa -= 120; logika.mundur() }
            }
        }
    }

    Shortcut { sequences: ["PgDown", "Right", "Down"]; enabled: !logika.loading; onActivated: logika.maju() }
    // Space turns the page unless a control has the focus: then it presses that one.
    Shortcut {
        sequence: "Space"
        enabled: !logika.loading && !(page.Window.activeFocusItem && page.Window.activeFocusItem.activeFocusOnTab)
        onActivated: logika.maju()
    }
    Shortcut { sequences: ["PgUp", "Left", "Up"]; enabled: !logika.loading; onActivated: logika.mundur() }
    Shortcut { sequence: "Home"; enabled: !logika.loading; onActivated: logika.halaman = 1 }
    Shortcut { sequence: "End"; enabled: !logika.loading; onActivated: logika.halaman = logika.jumlahHalaman }

    // Page turning, floating over the bottom of the page; only for books of several pages.
    Rectangle {
        objectName: "navigasiHalaman"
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
                objectName: "halamanSebelumnya"
                teks: Tema.chevronKiri
                Accessible.name: "Halaman sebelumnya"
                enabled: logika.halaman > 1
                onClicked: logika.mundur()
            }
            Text {
                objectName: "nomorHalaman"
                anchors.verticalCenter: parent.verticalCenter
                text: logika.halaman + " / " + logika.jumlahHalaman
                font.pixelSize: 15 * page.s
                color: "white"
            }
            TombolHalaman {
                objectName: "halamanBerikutnya"
                teks: Tema.panahKanan
                Accessible.name: "Halaman berikutnya"
                enabled: logika.halaman < logika.jumlahHalaman
                onClicked: logika.maju()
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
            font.family: Tema.ikon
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
