pragma Singleton
import QtQuick
import Quillmere.Palette

// Every colour, size and duration of the app; the colours are the Palette's. The scene is designed at 1280 x 720
// units and scaled to the window.
Palette {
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
