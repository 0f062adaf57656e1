import QtQuick
import Quillmere

RegisteringWindow {
    MessageBox {
        headingTag: "UI_Account_Registering"

        extra: Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
