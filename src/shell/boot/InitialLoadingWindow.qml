import QtQuick
import Quillmere

InitialLoadingWindow {
    Rectangle {
        anchors.fill: parent
        color: Theme.background

        Column {
            anchors.centerIn: parent
            spacing: Theme.unit * 3

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Quillmere"
                fontSize: Theme.title * 1.6
                bold: true
            }
            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                tag: "UI_Loading"
                color: Theme.inkMuted
            }
        }
    }
}
