import QtQuick
import App

// Five stars, gold up to the rating (no rounding), grey after.
Row {
    id: stars
    property real rating: 0
    property real size: 17
    Repeater {
        model: 5
        delegate: Text {
            required property int index
            objectName: "bintang"
            readonly property bool gold: Fungsi.bintangEmas(stars.rating, index)
            text: Theme.star
            font.family: Theme.iconFont
            font.pixelSize: stars.size * Fungsi.s
            color: gold ? Theme.gold : "#cfd8dc"
        }
    }
}
