import QtQuick
import Quillmere

BackupWindow {
    MessageBox {
        headingTag: "UI_Account_Backing_Up"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
