import QtQuick
import QtQuick.Templates as T
import App

// The page stack every screen change goes through, with its fade. Its
// library (Qt Quick Templates) is not needed for the first frame: the root
// screen makes the stack once that frame is on screen.
T.StackView {
    objectName: "pageStack"
    focus: true
    TransisiFade { id: fade }
    replaceEnter: fade.masuk
    replaceExit: fade.keluar
    pushEnter: fade.masuk
    pushExit: fade.keluar
    popEnter: fade.masuk
    popExit: fade.keluar

    // Takes in the screen shown before the stack was there, with no fade.
    function adopt(screen) {
        replace(null, screen, {}, T.StackView.Immediate)
    }
    function change(url, properties, clearStack) {
        if (clearStack || depth === 0)
            replace(null, url, properties)
        else
            replace(url, properties)
    }
}
