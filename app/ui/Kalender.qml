import QtQuick
import App

// The month carousel: twelve cards, endless, the current one centred and
// enlarged. Reports the page it settles on.
PathView {
    id: view
    objectName: "kalender"
    property int bulanAwal: 1        // 1 to 12, the card to start on
    signal gantipage(int index)
    readonly property real s: Fungsi.s
    height: 110 * s
    model: Fungsi.kalender()
    currentIndex: bulanAwal - 1
    pathItemCount: 3
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    highlightRangeMode: PathView.StrictlyEnforceRange
    snapMode: PathView.SnapOneItem
    highlightMoveDuration: 300
    onCurrentIndexChanged: gantipage(currentIndex)

    // The keyboard: Tab reaches the carousel, the arrows turn the months.
    activeFocusOnTab: true
    Keys.onLeftPressed: decrementCurrentIndex()
    Keys.onRightPressed: incrementCurrentIndex()
    Accessible.role: Accessible.List
    Accessible.name: "Bulan"
    Accessible.focusable: true

    path: Path {
        startX: -0.2 * view.width
        startY: view.height / 2
        PathAttribute { name: "itemScale"; value: 0.8 }
        PathLine { x: view.width / 2; y: view.height / 2 }
        PathAttribute { name: "itemScale"; value: 1.0 }
        PathLine { x: 1.2 * view.width; y: view.height / 2 }
        PathAttribute { name: "itemScale"; value: 0.8 }
    }

    delegate: Item {
        id: page
        required property string modelData
        required property int index
        width: 0.4 * view.width
        height: view.height
        scale: PathView.itemScale
        z: scale
        Accessible.role: Accessible.ListItem
        Accessible.name: page.modelData
        Accessible.selected: PathView.isCurrentItem
        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width - 12 * view.s, 200 * view.s)
            height: parent.height
            source: "qrc:/App/assets/img/k1.png"
            sourceSize.width: 400
            fillMode: Image.Stretch
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12 * view.s
                text: page.modelData
                font.pixelSize: 20 * view.s
                font.bold: true
                color: "white"
            }
            MouseArea { anchors.fill: parent; onClicked: view.currentIndex = page.index }
            Rectangle { // the keyboard's focus on the current month
                anchors.fill: parent
                visible: view.activeFocus && page.PathView.isCurrentItem
                color: "transparent"
                radius: 8 * view.s
                border.width: 3
                border.color: "white"
            }
        }
    }
}
