import QtQuick
import QtQuick.Layouts
import Quillmere

ShareMenuWindow {
    ScreenFrame {
        titleTag: "UI_Share_Menu_Title"
        backOperation: "ClickHome"
        menuOperation: "ClickSettings"
        menuIcon: "gear"
        menuTag: "UI_Settings"

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.margin * 2, 880)
            spacing: Theme.unit * 3

            HubCard {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                operation: "ClickPublish"
                icon: "globe2"
                tag: "UI_Share_Menu_Publish"
                lineTag: "UI_Share_Menu_Publish_Line"
                primary: true
                focus: true
            }
            HubCard {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                operation: "ClickExport"
                icon: "box-arrow-up"
                tag: "UI_Share_Menu_Export"
                lineTag: "UI_Share_Menu_Export_Line"
            }
        }
    }
}
