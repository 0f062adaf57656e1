import QtQuick
import Quillmere

DownloadingWindow {
    MessageBox {
        headingTag: "UI_Account_Downloading"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
