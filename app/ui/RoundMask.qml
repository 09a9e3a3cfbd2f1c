import QtQuick

// Covers the corners of what lies below with `color`, leaving a rounded
// rectangle (or a circle, with radius = half the side) uncovered. Clips
// pictures to rounded shapes on every renderer, the software one included.
Canvas {
    id: mask
    property color color: "white"
    property real radius: 0
    onColorChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = mask.color
        ctx.beginPath()
        ctx.rect(0, 0, width, height)
        const r = Math.min(radius, width / 2, height / 2)
        ctx.moveTo(r, 0)
        ctx.arcTo(0, 0, 0, r, r)
        ctx.lineTo(0, height - r)
        ctx.arcTo(0, height, r, height, r)
        ctx.lineTo(width - r, height)
        ctx.arcTo(width, height, width, height - r, r)
        ctx.lineTo(width, r)
        ctx.arcTo(width, 0, width - r, 0, r)
        ctx.closePath()
        ctx.fill("evenodd")
    }
}
