import QtQuick

// An empty box of size zero.
Item { width: 0; height: 0 }
