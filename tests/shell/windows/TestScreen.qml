import QtQuick
import Quillmere

TestScreen {
    ScreenFrame {
        titleText: "A screen"

        TextButton {
            anchors.centerIn: parent
            operation: "ClickNext"
            text: "Next"
        }
    }
}
