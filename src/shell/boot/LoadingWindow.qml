import QtQuick
import Quillmere

LoadingWindow {
    Rectangle {
        anchors.fill: parent
        color: Theme.background

        Column {
            anchors.centerIn: parent
            spacing: Theme.unit * 3

            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                tag: "UI_Opening_Editor"
                fontSize: Theme.heading
                color: Theme.inkMuted
            }
        }
    }
}
