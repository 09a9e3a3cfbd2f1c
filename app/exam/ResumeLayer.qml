import QtQuick
import App

// "Klik untuk lanjutkan": covers the exam after the candidate came back to
// the application; a click or Enter anywhere continues.
Rectangle {
    id: resume
    required property UjianState exam
    objectName: "lapisanLanjut"
    visible: exam.resumeOverlay
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.paleBlue }
        GradientStop { position: 1; color: Theme.sky }
    }
    // The keyboard lands on it, so Enter continues.
    onVisibleChanged: if (visible) press.forceActiveFocus()
    Text {
        anchors.centerIn: parent
        text: "Klik untuk lanjutkan"
        font.pixelSize: 34 * Fungsi.s
        font.bold: true
        color: Theme.darkBlue
    }
    Tekan { id: press; nama: "Klik untuk lanjutkan"; onDitekan: resume.exam.lanjutkan() }
}
