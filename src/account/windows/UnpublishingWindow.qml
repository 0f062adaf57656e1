import QtQuick
import Quillmere

UnpublishingWindow {
    MessageBox {
        headingText: "Unpublishing"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
