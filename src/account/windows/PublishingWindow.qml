import QtQuick
import Quillmere

PublishingWindow {
    MessageBox {
        headingTag: "UI_Account_Publishing"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
