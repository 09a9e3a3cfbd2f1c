import QtQuick
import App

// The banner carousel: endless, the centre page enlarged, turning every 8 s.
Item {
    id: carousel
    objectName: "ZEVABanner"
    readonly property real s: Fungsi.s
    property int current: 0
    // A page of the carousel has the keyboard focus: it stays still, and the
    // focus follows the page Left and Right turn to (made only once the
    // carousel has turned far enough to show it).
    property bool fokus: false
    width: parent ? parent.width : 0
    height: 132 * s + 26 * s

    Component.onCompleted: Banner._getBanner()

    Rectangle {
        objectName: "bannerPlaceholder"
        visible: Banner.banner.count === 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: 345 * carousel.s
        height: 132 * carousel.s
        radius: 14 * carousel.s
        color: "#e0e0e0"
    }

    PathView {
        id: view
        objectName: "bannerView"
        visible: count > 0
        width: parent.width
        height: 132 * carousel.s
        model: Banner.banner
        pathItemCount: 3
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        snapMode: PathView.SnapOneItem
        highlightMoveDuration: 500
        onCurrentIndexChanged: carousel.current = currentIndex
        onCurrentItemChanged: if (carousel.fokus && currentItem) currentItem.fokuskan()

        // Three pages of 0.4 width each across a path 1.2 widths long.
        path: Path {
            startX: -0.2 * view.width
            startY: view.height / 2
            PathAttribute { name: "itemScale"; value: 0.82 }
            PathLine { x: view.width / 2; y: view.height / 2 }
            PathAttribute { name: "itemScale"; value: 1.0 }
            PathLine { x: 1.2 * view.width; y: view.height / 2 }
            PathAttribute { name: "itemScale"; value: 0.82 }
        }

        // A focus scope, so that the focus PathView gives its current page
        // reaches the page's pressable area.
        delegate: FocusScope {
            id: page
            required property string thumbnail
            required property int index
            width: 0.4 * view.width
            height: view.height
            // Undefined for a page PathView has just taken off the path.
            scale: PathView.itemScale ?? 0.82
            z: scale
            function fokuskan() { tekan.forceActiveFocus(Qt.TabFocusReason) }

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width - 10 * carousel.s, 345 * carousel.s)
                height: parent.height
                radius: 14 * carousel.s
                color: "#e0e0e0"
                GambarBulat {
                    anchors.fill: parent
                    source: page.thumbnail
                    radius: parent.radius
                }
                Tekan {
                    id: tekan
                    focus: true
                    nama: "Banner " + (page.index + 1)
                    // One Tab stop, the centre page (the others are partly
                    // outside the window); Left and Right turn the carousel.
                    activeFocusOnTab: enabled && (page.PathView.isCurrentItem || activeFocus)
                    onActiveFocusChanged: carousel.fokus = activeFocus
                    Keys.onLeftPressed: view.decrementCurrentIndex()
                    Keys.onRightPressed: view.incrementCurrentIndex()
                    onDitekan: Banner.buka(page.index)
                }
            }
        }
    }

    Timer {
        objectName: "bannerTurn"
        interval: 8000
        repeat: true
        running: view.count > 1 && carousel.visible && !carousel.fokus
        onTriggered: view.incrementCurrentIndex()
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 24 * carousel.s
        anchors.bottom: parent.bottom
        spacing: 6 * carousel.s
        Repeater {
            model: view.count
            delegate: Rectangle {
                required property int index
                objectName: "bannerDot"
                width: 8 * carousel.s
                height: width
                radius: width / 2
                color: index === carousel.current ? Theme.darkBlue : "#cfd8dc"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4 * carousel.s
                    onClicked: {
                        view.highlightMoveDuration = 200
                        view.currentIndex = index
                        view.highlightMoveDuration = 500
                    }
                }
            }
        }
    }
}
