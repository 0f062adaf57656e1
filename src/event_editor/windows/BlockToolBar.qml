import QtQuick
import Quillmere

// The actions on a block list: Add and Edit first, then what changes the selected block's place.
Rectangle {
    id: bar

    required property var host

    height: Theme.touch + Theme.unit * 3
    color: Theme.surface

    Row {
        anchors.centerIn: parent
        spacing: Theme.unit * 1.5

        TextButton {
            operation: "ClickAdd"
            adds: true
            tag: "UI_Add"
            icon: "plus-circle"
            primary: true
        }
        TextButton {
            operation: "ClickEdit"
            tag: "UI_Edit"
            icon: "pencil-square"
            enabled: bar.host.canEdit
        }
        IconButton {
            operation: "ClickMoveUp"
            tag: "UI_Move_Up"
            icon: "arrow-up"
            enabled: bar.host.canMove
        }
        IconButton {
            operation: "ClickMoveDown"
            tag: "UI_Move_Down"
            icon: "arrow-down"
            enabled: bar.host.canMove
        }
        IconButton {
            operation: "ClickDuplicate"
            adds: true
            tag: "UI_TechGrid_Duplicate"
            icon: "files"
            enabled: bar.host.canDuplicate
        }
        IconButton {
            operation: "ClickDelete"
            tag: "UI_TechGrid_Delete"
            icon: "trash"
            enabled: bar.host.canMove
        }
    }
}
