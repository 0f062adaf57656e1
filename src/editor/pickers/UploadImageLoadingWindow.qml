import QtQuick
import Quillmere

UploadImageLoadingWindow {
    MessageBox {
        headingTag: "UI_Image_Processing"
        badgeIcon: "image"
        panelWidth: 480

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
