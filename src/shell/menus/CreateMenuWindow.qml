import QtQuick
import QtQuick.Layouts
import Quillmere

CreateMenuWindow {
    ScreenFrame {
        titleTag: "UI_Create_Menu_Title"
        backOperation: "ClickHome"
        menuOperation: "ClickSettings"
        menuIcon: "gear"
        menuTag: "UI_Settings"

        GridLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.margin * 2, 1120)
            columns: 3
            columnSpacing: Theme.unit * 3

            HubCard {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                operation: "ClickCreateNew"
                icon: "plus-circle"
                tag: "UI_Create_Menu_New"
                lineTag: "UI_Create_Menu_New_Line"
                primary: true
                focus: true
            }
            HubCard {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                operation: "ClickLoad"
                icon: "folder2-open"
                tag: "UI_Create_Menu_Load"
                lineTag: "UI_Create_Menu_Load_Line"
            }
            HubCard {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                operation: "ClickBackup"
                icon: "cloud-arrow-up"
                tag: "UI_Create_Menu_Backup"
                lineTag: "UI_Create_Menu_Backup_Line"
            }
        }
    }
}
