pragma Singleton
import QtQuick

// The application's colours and icon font.
QtObject {
    readonly property color biru: "#1e88e5"
    readonly property color biruTua: "#1565c0"
    readonly property color biruMuda: "#bbdefb"
    readonly property color biruHeader: "#42a5f5"
    readonly property color latar: "#f3f8fe"
    readonly property color teks: "#37474f"
    readonly property color abu: "#9e9e9e"
    readonly property color emas: "#ffc107"
    readonly property color aksen: "#e53935"
    readonly property string ikon: "Material Design Icons"
    // Glyphs of the icon font.
    readonly property string panahKiri: "\uF04D"
    readonly property string bumi: "\uF59F"
    readonly property string bintang: "\uF4CE"
    readonly property string hapus: "\uF1C0"
    readonly property string mata: "\uF208"
    readonly property string mataTertutup: "\uF209"
    readonly property string panahKanan: "\uF142"
    readonly property string chevronKiri: "\uF141"
    readonly property string kamera: "\uF100"
    readonly property string lokasi: "\uF34E"
}
