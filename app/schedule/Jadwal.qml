import QtQuick
import QtQuick.Controls
import App

// The schedule calendar: a month carousel and the month's schedules.
Rectangle {
    id: page
    objectName: "Jadwal"
    readonly property real s: Fungsi.s
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.headerBlue }
        GradientStop { position: 0.45; color: Theme.darkBlue }
    }

    JadwalState { id: logika }
    function kehome() { logika.kehome() }
    Component.onCompleted: logika._getJadwal()

    Hider1 {
        id: header
        plain: true
        title: logika.judul
        onBack: page.kehome()
    }

    Kalender {
        id: months
        anchors.top: header.bottom
        anchors.topMargin: 8 * page.s
        width: parent.width
        bulanAwal: Link.bulan
        onGantipage: (index) => logika.gantipage(index)
    }

    Rectangle {
        id: panel
        anchors.top: months.bottom
        anchors.topMargin: 16 * page.s
        anchors.bottom: parent.bottom
        width: parent.width
        radius: 24 * page.s
        color: Theme.background

        Row {
            objectName: "jadwalLoading"
            visible: logika.loading
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30 * page.s
            BusyIndicator { width: 32 * page.s; height: width; running: logika.loading }
            Text { text: "  Memuat"; font.pixelSize: 16 * page.s; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
        }

        ListView {
            id: list
            objectName: "jadwalList"
            visible: !logika.loading
            anchors.fill: parent
            anchors.margins: 20 * page.s
            clip: true
            spacing: 12 * page.s
            boundsBehavior: Flickable.DragOverBounds
            model: logika.data
            onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
            header: Item {
                width: list.width
                height: logika.data.count === 0 ? 160 * page.s : 0
                Cs { objectName: "jadwalKosong"; visible: logika.data.count === 0; anchors.centerIn: parent; judul: logika.kosong }
            }
            delegate: JadwalCard {
                required property var model
                width: list.width
                jadwal: model
                onPilih: (id) => logika.pilih(id)
            }
        }
    }
}
