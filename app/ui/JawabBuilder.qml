import QtQuick

// A column of `count` items built by `delegate` in index order.
Column {
    property alias count: repeater.model
    property alias delegate: repeater.delegate
    Repeater { id: repeater }
}
