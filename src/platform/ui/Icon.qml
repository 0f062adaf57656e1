import QtQuick

// One of the app's stock icons, by name, drawn in the given colour.
Image {
    id: icon

    property string name
    property color color: Theme.ink
    property int size: 28

    width: size
    height: size
    source: name ? "image://icons/" + name + "/" + color : ""
    sourceSize: Qt.size(size * 2, size * 2)
    fillMode: Image.PreserveAspectFit
    smooth: true
}
