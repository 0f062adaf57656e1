import QtQuick
import Quillmere

UIScenarioEditor_EventCore_Window {
    id: page

    readonly property int indent: 40

    function familyColour(family) {
        if (family === "condition")
            return "#5b8def";
        if (family === "outcome")
            return Theme.accent;
        if (family === "effect")
            return "#4cc38a";
        return Theme.inkFaint;
    }

    itemHolder: column
    scrollRect: scroller

    // One statement: nesting is drawn as indentation with a rail on the left, the kind as the colour of its edge.
    component BlockLine: Item {
        id: line

        required property int index
        required property var modelData

        width: blockList.width
        height: Theme.touch + Theme.unit

        Repeater {
            model: line.modelData.depth

            Rectangle {
                required property int index

                x: index * page.indent + page.indent / 2 - 1
                width: 3
                height: line.height
                color: Theme.outline
            }
        }
        Rectangle {
            id: card

            x: line.modelData.depth * page.indent
            width: line.width - x
            height: Theme.touch
            radius: 10
            color: line.modelData.selected ? Theme.raisedPressed : Theme.raised
            border.width: line.modelData.selected ? 3 : 0
            border.color: Theme.focus

            Rectangle {
                width: 8
                height: parent.height - 12
                anchors.verticalCenter: parent.verticalCenter
                x: 6
                radius: 4
                color: page.familyColour(line.modelData.family)
            }
            Row {
                anchors.fill: parent
                anchors.leftMargin: Theme.unit * 3
                anchors.rightMargin: Theme.unit * 2
                spacing: Theme.unit * 1.5

                Label {
                    width: 64
                    height: parent.height
                    text: line.modelData.label + "."
                    bold: true
                    color: Theme.inkMuted
                }
                Label {
                    height: parent.height
                    visible: line.modelData.word !== ""
                    text: line.modelData.word
                    bold: true
                    color: page.familyColour(line.modelData.family)
                }
                Label {
                    width: parent.width - x
                    height: parent.height
                    text: line.modelData.summary
                    color: line.modelData.kept ? Theme.inkMuted : Theme.ink
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: page.ClickRow(line.index)
            }
        }
    }

    ScreenFrame {
        titleText: page.title
        menuOperation: "ClickMenu"

        Rectangle {
            id: menu

            width: 280
            height: parent.height
            color: Theme.surface

            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.unit * 2
                contentHeight: groups.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: groups

                    width: parent.width
                    spacing: Theme.unit

                    Repeater {
                        model: page.groupTags

                        ListRow {
                            required property int index
                            required property string modelData

                            width: groups.width
                            operation: ""
                            selected: index === page.selectedGroup
                            label.tag: modelData
                            onClicked: page.ClickGroup(index)
                        }
                    }
                }
            }
        }
        Flickable {
            id: scroller

            anchors.left: menu.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: tools.visible ? tools.top : parent.bottom
            anchors.margins: Theme.unit * 3
            contentHeight: (page.blockSection ? blockList.implicitHeight : column.implicitHeight) + Theme.unit * 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: column

                visible: !page.blockSection
                width: Math.min(scroller.width, 960)
                x: (scroller.width - width) / 2
                spacing: Theme.unit * 1.5
            }
            Column {
                id: blockList

                visible: page.blockSection
                width: Math.min(scroller.width, 1100)
                x: (scroller.width - width) / 2

                Repeater {
                    model: page.blockSection ? page.rows : []

                    BlockLine {
                    }
                }
            }
            Label {
                anchors.centerIn: parent
                width: Math.min(scroller.width, 720)
                visible: page.blockSection && page.rows.length === 0
                tag: page.helpTag
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkMuted
            }
        }
        Rectangle {
            id: tools

            visible: page.blockSection
            anchors.left: menu.right
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.touch + Theme.unit * 3
            color: Theme.surface

            Row {
                anchors.centerIn: parent
                spacing: Theme.unit * 1.5

                TextButton {
                    operation: "ClickMoveUp"
                    tag: "UI_Move_Up"
                    icon: "arrow-up"
                    enabled: page.canMove
                }
                TextButton {
                    operation: "ClickMoveDown"
                    tag: "UI_Move_Down"
                    icon: "arrow-down"
                    enabled: page.canMove
                }
                TextButton {
                    operation: "ClickDuplicate"
                    tag: "UI_TechGrid_Duplicate"
                    icon: "files"
                    enabled: page.canDuplicate
                }
                TextButton {
                    operation: "ClickDelete"
                    tag: "UI_TechGrid_Delete"
                    icon: "trash"
                    destructive: true
                    enabled: page.canMove
                }
            }
        }
    }
}
