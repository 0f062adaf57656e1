import QtQuick
import Quillmere

RegisteringWindow {
    MessageBox {
        headingText: "Registering"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
