import QtQuick

// The drawer's notification item; it draws nothing.
Item { width: 0; height: 0 }
