import QtQuick
import Quillmere

// Shows that long work is under way: three dots that rise in turn. It stops drawing when hidden.
Row {
    id: spinner

    property int phase: 0

    spacing: Theme.unit * 1.5
    Repeater {
        model: 3
        Rectangle {
            width: Theme.unit * 1.75
            height: width
            radius: width / 2
            color: Theme.accent
            opacity: spinner.phase === index ? 1 : 0.35
            y: spinner.phase === index ? -Theme.unit : 0
        }
    }
    Timer {
        interval: 240
        repeat: true
        running: spinner.visible
        onTriggered: spinner.phase = (spinner.phase + 1) % 3
    }
}
