import QtQuick
import Quillmere

BackupWindow {
    MessageBox {
        headingText: "Backing up your scenario"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
