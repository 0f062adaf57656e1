import QtQuick
import Quillmere

DownloadingWindow {
    MessageBox {
        headingText: "Downloading your scenario"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
