import QtQuick
import QtQuick.Window

Window {
    width: 1280
    height: 720
    visible: true
    color: "#0d1424"

    Text {
        anchors.centerIn: parent
        text: "A bare window"
        color: "white"
        font.pixelSize: 32
    }
}
