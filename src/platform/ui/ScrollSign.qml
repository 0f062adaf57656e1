import QtQuick
import Quillmere

// Shows that `view` scrolls, and where in its content it stands: a thumb on a thin track beside the view's right
// edge, there while the content is taller than the view. It is the view's sibling, so that it stays put as the
// content moves.
Rectangle {
    id: track

    required property Flickable view
    // From the view's right edge to the track.
    property real gap: Theme.unit

    x: view.x + view.width + gap
    y: view.y
    width: Theme.unit / 2
    height: view.height
    radius: width / 2
    color: Theme.raised
    visible: view.visible && view.contentHeight > view.height + 1

    Rectangle {
        width: parent.width
        radius: width / 2
        color: Theme.inkFaint
        // Never taller than half a short track, so that it still moves along it.
        height: Math.max(Math.min(Theme.unit * 3, track.height / 2), track.view.visibleArea.heightRatio * track.height)
        y: Math.min(track.view.visibleArea.yPosition * track.height, track.height - height)
    }
}
