import QtQuick
import Quillmere

UnpublishingWindow {
    MessageBox {
        headingTag: "UI_Account_Unpublishing"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
