import QtQuick
import App

// A full-width line, 1·s thick.
Rectangle {
    width: Fungsi.qw
    height: 1 * Fungsi.s
}
