import QtQuick
import Quillmere

UIScenarioEditor_TechGrid_Window {
    id: grid

    itemHolder: holder

    ScreenFrame {
        titleText: grid.title
        helpOperation: "ClickTooltip"
        menuOperation: "ClickMenu"

        Item {
            id: board

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: panel.left
            anchors.margins: Theme.unit * 2

            Item {
                id: holder

                width: 920
                height: 624
                anchors.centerIn: parent
                scale: Math.min(board.width / width, board.height / height)
            }
        }
        Rectangle {
            id: panel

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: Theme.unit * 2
            width: 288
            radius: Theme.radius
            color: Theme.surface

            Column {
                anchors.fill: parent
                anchors.margins: Theme.unit * 2
                spacing: Theme.unit

                Label {
                    width: parent.width
                    height: Theme.touch
                    text: grid.currentTech !== "" ? grid.currentTech : ""
                    tag: grid.currentTech === "" ? "UI_TechGrid_Pick_Hex" : ""
                    fontSize: Theme.body
                    bold: grid.currentTech !== ""
                    color: grid.currentTech !== "" ? Theme.ink : Theme.inkMuted
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                }
                TextButton {
                    width: parent.width
                    operation: "ClickEdit"
                    tag: "UI_Edit"
                    icon: "pencil-square"
                    primary: true
                    enabled: grid.canEdit
                }
                TextButton {
                    width: parent.width
                    operation: "ClickAddNewTech"
                    adds: true
                    tag: "UI_TechGrid_Add_New"
                    icon: "plus-circle"
                    enabled: grid.canAdd
                }
                TextButton {
                    width: parent.width
                    operation: "ClickImportTech"
                    adds: true
                    tag: "UI_TechGrid_Import"
                    icon: "download"
                    enabled: grid.canAdd
                }
                TextButton {
                    width: parent.width
                    operation: "ClickDuplicateTech"
                    adds: true
                    tag: "UI_TechGrid_Duplicate"
                    icon: "files"
                    enabled: grid.canDuplicate
                }
                Item {
                    width: 1
                    height: Theme.unit
                }
                TextButton {
                    width: parent.width
                    operation: "ClickDeleteTech"
                    tag: "UI_TechGrid_Delete"
                    icon: "trash"
                    destructive: true
                    enabled: grid.canEdit
                }
                TextButton {
                    width: parent.width
                    operation: "ClickDeleteAllTechs"
                    tag: "UI_TechGrid_Delete_All"
                    destructive: true
                    enabled: grid.canDeleteAll
                }
                TextButton {
                    width: parent.width
                    operation: "ClickResetAllTechs"
                    tag: "UI_TechGrid_Reset_All"
                    destructive: true
                }
            }
        }
    }
}
