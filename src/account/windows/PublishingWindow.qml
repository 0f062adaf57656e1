import QtQuick
import Quillmere

PublishingWindow {
    MessageBox {
        headingText: "Publishing your scenario"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
