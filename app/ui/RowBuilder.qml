import QtQuick

// A row of `count` items built by `delegate` in index order.
Row {
    property alias count: repeater.model
    property alias delegate: repeater.delegate
    Repeater { id: repeater }
}
