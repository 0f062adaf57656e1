import QtQuick
import Quillmere

// The look of an item list: the rows on the left, the chosen item's actions on the right. The window passes
// itself as `list`, places its rows in `holder` and names the operation of each action; an empty name hides that
// action.
ScreenFrame {
    id: body

    required property Item list
    property alias holder: rows.holder
    property string helpName: "ClickTooltip"
    property string addOperation
    property string addTag
    property string importOperation
    property string importTag
    property string duplicateOperation
    property string deleteOperation
    property string deleteAllOperation
    property string editOperation
    property string emptyTag: "UI_List_Empty"

    titleText: list.title
    helpOperation: helpName
    menuOperation: "ClickMenu"

    ListFrame {
        id: rows

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: panel.left
        anchors.margins: Theme.unit * 2
        anchors.rightMargin: Theme.unit * 3
        emptyTag: body.emptyTag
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

            TextButton {
                width: parent.width
                visible: body.editOperation !== ""
                operation: body.editOperation
                tag: "UI_Edit"
                icon: "pencil-square"
                primary: true
                enabled: body.list.hasSelection
            }
            TextButton {
                width: parent.width
                visible: body.addOperation !== ""
                operation: body.addOperation
                adds: true
                tag: body.addTag
                icon: "plus-circle"
                enabled: body.list.canAdd
            }
            TextButton {
                width: parent.width
                visible: body.importOperation !== ""
                operation: body.importOperation
                adds: true
                tag: body.importTag
                icon: "download"
                enabled: body.list.canAdd
            }
            TextButton {
                width: parent.width
                visible: body.duplicateOperation !== ""
                operation: body.duplicateOperation
                adds: true
                tag: "UI_TechGrid_Duplicate"
                icon: "files"
                enabled: body.list.hasSelection
            }
            Item {
                width: 1
                height: Theme.unit
            }
            TextButton {
                width: parent.width
                visible: body.deleteOperation !== ""
                operation: body.deleteOperation
                tag: "UI_TechGrid_Delete"
                icon: "trash"
                destructive: true
                enabled: body.list.hasSelection
            }
            TextButton {
                width: parent.width
                visible: body.deleteAllOperation !== ""
                operation: body.deleteAllOperation
                tag: "UI_TechGrid_Delete_All"
                destructive: true
                enabled: !body.list.empty
            }
        }
    }
}
