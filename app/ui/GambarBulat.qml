import QtQuick
import QtQuick.Window

// A picture inside a rounded rectangle, or a circle with the default radius.
// The shape is a real mask with a smooth edge, drawn on every renderer (the
// software one included): nothing of the picture, or of what lies below,
// shows outside it. The canvas draws the picture from its full-size decode
// in the screen's pixels, so it stays sharp at any scale.
Item {
    id: root
    property url source
    property real radius: Math.min(width, height) / 2
    property bool crop: true           // fills the shape keeping proportions; false: stretched
    property color latar: "transparent" // inside the shape while there is no picture
    readonly property alias status: gambar.status

    // Its size and status only; the canvas shares its decode.
    Image {
        id: gambar
        visible: false
        source: root.source
        asynchronous: true
        onStatusChanged: kanvas.requestPaint()
    }

    Canvas {
        id: kanvas
        // Drawn in the screen's own pixels and shown at the item's size: a
        // canvas knows nothing of a screen's scale, and at 2 would show the
        // picture enlarged from a quarter of the pixels.
        readonly property real rasio: Screen.devicePixelRatio
        width: root.width * rasio
        height: root.height * rasio
        scale: 1 / rasio
        transformOrigin: Item.TopLeft
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onImageLoaded: requestPaint()
        Component.onCompleted: if (root.source != "") loadImage(root.source)
        Connections {
            target: root
            function onSourceChanged() {
                if (root.source != "")
                    kanvas.loadImage(root.source)
                kanvas.requestPaint()
            }
            function onRadiusChanged() { kanvas.requestPaint() }
            function onLatarChanged() { kanvas.requestPaint() }
            function onCropChanged() { kanvas.requestPaint() }
        }
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const w = width, h = height
            if (w <= 0 || h <= 0)
                return
            const iw = gambar.implicitWidth, ih = gambar.implicitHeight
            if (!(gambar.status === Image.Ready && iw > 0 && ih > 0 && isImageLoaded(root.source))) {
                ctx.fillStyle = root.latar
                ctx.fillRect(0, 0, w, h)
            } else {
                if (root.crop) {
                    // The middle of the picture, in its proportions.
                    // At most the whole picture: w / (w / iw) can come out a
                    // hair over iw at a fractional size, and a source past the
                    // picture's edge draws nothing at all.
                    const k = Math.max(w / iw, h / ih)
                    const sw = Math.min(iw, w / k), sh = Math.min(ih, h / k)
                    ctx.drawImage(root.source, (iw - sw) / 2, (ih - sh) / 2, sw, sh, 0, 0, w, h)
                } else {
                    ctx.drawImage(root.source, 0, 0, w, h)
                }
            }
            // Clears the corners outside the shape; the edge is antialiased.
            const r = Math.max(0, Math.min(root.radius * rasio, w / 2, h / 2))
            ctx.globalCompositeOperation = "destination-out"
            ctx.fillRule = Qt.OddEvenFill
            ctx.fillStyle = "black"
            ctx.beginPath()
            ctx.rect(-2, -2, w + 4, h + 4) // past the last, partly covered pixels
            ctx.roundedRect(0, 0, w, h, r, r)
            ctx.fill()
        }
    }
}
