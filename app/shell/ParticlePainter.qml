import QtQuick
import App

// Draws the particles each frame: a light-blue circle of radius 0.2 * width * size
// centred on each particle's position.
Item {
    id: painter

    Particles { id: particles; count: 5 }

    FrameAnimation {
        running: painter.visible
        onTriggered: particles.frame(elapsedTime * 1000)
    }

    Repeater {
        model: particles.particles
        delegate: Rectangle {
            required property QtObject modelData
            readonly property real r: 0.2 * painter.width * modelData.size
            x: modelData.x * painter.width - r
            y: modelData.y * painter.height - r
            width: 2 * r
            height: 2 * r
            radius: r
            color: Theme.lightBlue
        }
    }
}
