import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_Options_Window {
    component MenuAction: ListRow {
        property string icon

        width: 420
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 3
            anchors.verticalCenter: parent.verticalCenter
            name: parent.icon
            size: 24
            color: Theme.inkMuted
        }
    }

    MessageBox {
        headingTag: "UI_Options_Title"
        closeOperation: "ClickClose"
        panelWidth: 520

        extra: Column {
            width: parent.width
            spacing: Theme.unit

            MenuAction {
                width: parent.width
                operation: "ClickSave"
                label.tag: "UI_Options_Save"
                icon: "check2"
            }
            MenuAction {
                width: parent.width
                operation: "ClickSaveAs"
                label.tag: "UI_Options_Save_As"
                icon: "save2"
            }
            MenuAction {
                width: parent.width
                operation: "ClickSaveAndExit"
                label.tag: "UI_Options_Save_And_Exit"
                icon: "box-arrow-right"
            }
            MenuAction {
                width: parent.width
                operation: "ClickTest"
                label.tag: "UI_Options_Test"
                icon: "controller"
            }
            MenuAction {
                width: parent.width
                operation: "ClickSettings"
                label.tag: "UI_Settings"
                icon: "gear"
            }
            MenuAction {
                width: parent.width
                operation: "ClickExit"
                label.tag: "UI_Options_Exit"
                label.color: Theme.danger
                icon: "x-lg"
            }
        }
    }
}
