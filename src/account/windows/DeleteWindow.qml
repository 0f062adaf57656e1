import QtQuick
import Quillmere

DeleteWindow {
    MessageBox {
        headingTag: "UI_Account_Deleting_Backup"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
