pragma Singleton
import QtQuick

// Every colour, size and duration of the app. The scene is designed at 1280 x 720 units and scaled to the window.
QtObject {
    readonly property color background: "#0d1424"
    readonly property color surface: "#16213a"
    readonly property color sunken: "#111b30"
    readonly property color raised: "#21304f"
    readonly property color raisedPressed: "#2b3d63"
    readonly property color outline: "#33456b"
    readonly property color ink: "#eef2f9"
    readonly property color inkMuted: "#a8b5cc"
    readonly property color inkFaint: "#6f7f9c"
    readonly property color accent: "#f4a23c"
    readonly property color accentPressed: "#d98a26"
    readonly property color inkOnAccent: "#1b1206"
    readonly property color danger: "#e5534b"
    readonly property color focus: "#8fb8ff"
    readonly property color dim: "#b3050a14"

    readonly property string fontFamily: "Inter"
    readonly property int small: 15
    readonly property int body: 19
    readonly property int heading: 26
    readonly property int title: 36

    readonly property int unit: 8
    readonly property int touch: 56
    readonly property int radius: 14
    readonly property int barHeight: 80
    readonly property int margin: 32

    readonly property int quick: 90
    readonly property int calm: 180
}
