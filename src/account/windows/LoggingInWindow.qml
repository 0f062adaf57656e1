import QtQuick
import Quillmere

LoggingInWindow {
    MessageBox {
        headingTag: "UI_Account_Logging_In"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
