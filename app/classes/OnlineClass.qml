import QtQuick
import QtQuick.Controls
import App

// The online classes of a month.
Rectangle {
    id: page
    objectName: "OnlineClass"
    readonly property real s: Fungsi.s
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.headerBlue }
        GradientStop { position: 0.45; color: Theme.darkBlue }
    }

    OnlineClassState { id: logika }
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
        anchors.top: months.bottom
        anchors.topMargin: 16 * page.s
        anchors.bottom: parent.bottom
        width: parent.width
        radius: 24 * page.s
        color: Theme.background

        Row {
            visible: logika.loading
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30 * page.s
            BusyIndicator { width: 32 * page.s; height: width; running: logika.loading }
            Text { text: "  Memuat"; font.pixelSize: 16 * page.s; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
        }
        ListView {
            id: list
            objectName: "kelasList"
            visible: !logika.loading
            anchors.fill: parent
            anchors.margins: 20 * page.s
            clip: true
            spacing: 12 * page.s
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (contentY - originY < -80 * page.s) logika._refresh()
            model: logika.kelas
            header: Item {
                width: list.width
                height: logika.kelas.count === 0 ? 160 * page.s : 0
                Cs { visible: logika.kelas.count === 0; anchors.centerIn: parent }
            }
            delegate: Rectangle {
                id: kartu
                objectName: "kelasCard"
                required property int index
                required property var model
                readonly property var kelas: model
                width: list.width
                height: 150 * page.s
                radius: 16 * page.s
                color: "white"
                border.color: "#e3edf7"
                Column {
                    x: 18 * page.s
                    y: 14 * page.s
                    width: parent.width - 36 * page.s - (thumb.visible ? thumb.width + 16 * page.s : 0)
                    spacing: 6 * page.s
                    Text {
                        objectName: "kelasNama"
                        width: parent.width
                        text: kartu.kelas.nama
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 18 * page.s
                        font.bold: true
                        color: Theme.text
                        Tekan { nama: kartu.kelas.nama; onDitekan: logika.detail(kartu.index) }
                    }
                    Text { textFormat: Text.PlainText; text: kartu.kelas.tanggal; font.pixelSize: 14 * page.s; color: Theme.grey }
                    Text {
                        objectName: "kelasDeskripsi"
                        width: parent.width
                        height: 38 * page.s
                        text: kartu.kelas.deskripsi
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        font.pixelSize: 14 * page.s
                        color: Theme.text
                    }
                    Text {
                        objectName: "selengkapnya"
                        text: "Selengkapnya"
                        font.pixelSize: 14 * page.s
                        font.bold: true
                        color: Theme.blue
                        MouseArea { anchors.fill: parent; onClicked: logika.detail(kartu.index) }
                    }
                }
                Image {
                    id: thumb
                    objectName: "kelasThumbnail"
                    visible: kartu.kelas.thumbnail !== ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.rightMargin: 14 * page.s
                    width: 122 * page.s
                    height: width
                    source: kartu.kelas.thumbnail
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    clip: true
                    MouseArea { anchors.fill: parent; onClicked: logika.detail(kartu.index) }
                }
            }
        }
    }
}
