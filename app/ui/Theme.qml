pragma Singleton
import QtQuick

// The application's colours and icon font.
QtObject {
    readonly property color blue: "#1e88e5"
    readonly property color darkBlue: "#1565c0"
    readonly property color lightBlue: "#bbdefb"
    readonly property color paleBlue: "#e3f2fd"
    readonly property color sky: "#90caf9"
    readonly property color headerBlue: "#42a5f5"
    readonly property color background: "#f3f8fe"
    // The exam's backdrop, a shade darker so that its white cards stand out.
    readonly property color examBackground: "#e4ebf3"
    readonly property color card: "white"
    readonly property color cardTint: "#f5f8fc"
    readonly property color cardBorder: "#dce6f0"
    readonly property color hover: "#f3f7fc"
    readonly property color text: "#37474f"
    readonly property color ink: "#263238"
    readonly property color grey: "#9e9e9e"
    readonly property color darkGrey: "#424242"
    readonly property color lightGrey: "#e0e0e0"
    readonly property color cellGrey: "#f5f5f5"
    readonly property color cellBorder: "#cfd8dc"
    readonly property color green: "#43a047"
    readonly property color darkGreen: "#2e7d32"
    readonly property color paleGreen: "#f1f8e9"
    readonly property color orange: "#fb8c00"
    readonly property color gold: "#ffc107"
    readonly property color accent: "#e53935"
    readonly property color shade: Qt.rgba(0, 0, 0, 0.4)
    readonly property string iconFont: "Material Design Icons"
    // Glyphs of the icon font.
    readonly property string arrowLeft: "\uF04D"
    readonly property string globe: "\uF59F"
    readonly property string star: "\uF4CE"
    readonly property string trash: "\uF1C0"
    readonly property string eye: "\uF208"
    readonly property string eyeClosed: "\uF209"
    readonly property string arrowRight: "\uF142"
    readonly property string chevronLeft: "\uF141"
    readonly property string camera: "\uF100"
    readonly property string location: "\uF34E"
    readonly property string menu: "\uF35C"
    readonly property string download: "\uF1DA"
    readonly property string pause: "\uF3E4"
    readonly property string play: "\uF40A"
}
