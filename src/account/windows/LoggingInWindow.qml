import QtQuick
import Quillmere

LoggingInWindow {
    MessageBox {
        headingText: "Logging in"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
