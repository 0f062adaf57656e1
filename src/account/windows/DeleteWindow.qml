import QtQuick
import Quillmere

DeleteWindow {
    MessageBox {
        headingText: "Deleting the backup"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
