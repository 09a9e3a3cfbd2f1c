import QtQuick
import QtQuick.Controls

// A vertical scroll bar in a gutter of its own just right of its Flickable,
// so that it never covers what it scrolls: the Flickable leaves `gutter` of
// its room free. Shown whenever there is more to see.
ScrollBar {
    id: bar
    required property Flickable flickable
    readonly property real gutter: width + anchors.leftMargin
    parent: flickable.parent
    anchors.top: flickable.top
    anchors.bottom: flickable.bottom
    anchors.left: flickable.right
    anchors.leftMargin: 4
    policy: flickable.contentHeight > flickable.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
