import QtQuick
import App

// Draws the particles each frame: a light-blue circle of radius 0.2 * width * size
// centred on each particle's position.
Item {
    id: painter

    Particles { id: particles; count: 5 } // as many as the dots below

    FrameAnimation {
        running: painter.visible
        onTriggered: particles.frame(elapsedTime * 1000)
    }

    component Dot: Rectangle {
        required property int index
        readonly property QtObject particle: particles.particles[index] ?? null
        readonly property real r: particle ? 0.2 * painter.width * particle.size : 0
        visible: particle !== null
        x: particle ? particle.x * painter.width - r : 0
        y: particle ? particle.y * painter.height - r : 0
        width: 2 * r
        height: 2 * r
        radius: r
        color: Theme.lightBlue
    }
    // One dot per particle, written out: a Repeater would load the model
    // library before the splash's first frame.
    Dot { index: 0 }
    Dot { index: 1 }
    Dot { index: 2 }
    Dot { index: 3 }
    Dot { index: 4 }
}
