import QtQuick
import Quillmere

// The look of an item list: the rows on the left, the chosen item's actions on the right. The window passes
// itself as `list` and names the operation of each action; an empty name hides that action.
ScreenFrame {
    id: body

    required property Item list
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

    Connections {
        target: body.list
        function onScrollTo(index) {
            rows.positionViewAtIndex(index, ListView.Contain);
        }
    }

    ListView {
        id: rows

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: panel.left
        anchors.margins: Theme.unit * 2
        anchors.rightMargin: Theme.unit * 3
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: body.list.rows
        delegate: ListRow {
            required property int index
            required property string modelData

            width: rows.width - Theme.unit * 2
            operation: ""
            selected: index === body.list.selectedRow
            label.text: modelData
            onClicked: body.list.ClickRow(index)
        }

        Rectangle {
            anchors.right: parent.right
            y: rows.visibleArea.yPosition * rows.height
            width: 4
            radius: 2
            height: rows.visibleArea.heightRatio * rows.height
            visible: rows.visibleArea.heightRatio < 1
            color: Theme.outline
        }
        Label {
            anchors.centerIn: parent
            visible: body.list.empty
            tag: body.emptyTag
            color: Theme.inkMuted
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
                tag: body.addTag
                icon: "plus-circle"
                enabled: body.list.canAdd
            }
            TextButton {
                width: parent.width
                visible: body.importOperation !== ""
                operation: body.importOperation
                tag: body.importTag
                icon: "download"
                enabled: body.list.canAdd
            }
            TextButton {
                width: parent.width
                visible: body.duplicateOperation !== ""
                operation: body.duplicateOperation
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
