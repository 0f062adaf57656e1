import QtQuick
import Quillmere

// The screen of the publish and backup lists: a column of slots, a page at a time, with the page controls below.
Item {
    id: body

    required property var window

    anchors.fill: parent

    ScreenFrame {
        titleText: body.window.title
        helpOperation: "ClickTooltip"
        menuOperation: "ClickSettings"
        menuIcon: "gear"
        menuTag: "UI_Settings"

        // The lists could not be fetched whole: the slots below may not be all there is.
        Rectangle {
            id: problem

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
            height: visible ? Math.max(problemText.implicitHeight, retry.height) + Theme.unit * 2 : 0
            visible: body.window.listProblem !== ""
            radius: Theme.radius
            color: Theme.surface
            border.width: 2
            border.color: Theme.danger

            Label {
                id: problemText

                objectName: "listProblemLbl"
                anchors.left: parent.left
                anchors.leftMargin: Theme.unit * 2
                anchors.right: retry.left
                anchors.rightMargin: Theme.unit * 2
                anchors.verticalCenter: parent.verticalCenter
                height: implicitHeight
                text: body.window.listProblem
                fontSize: Theme.small
                wrapMode: Text.WordWrap
            }
            TextButton {
                id: retry

                anchors.right: parent.right
                anchors.rightMargin: Theme.unit
                anchors.verticalCenter: parent.verticalCenter
                operation: "ClickRetry"
                tag: "UI_Try_Again"
            }
        }
        ListFrame {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: problem.visible ? problem.height + Theme.margin * 2 : Theme.margin
            anchors.bottomMargin: Theme.margin + Theme.touch + Theme.unit * 2

            Repeater {
                model: body.window.slots
                SlotRow {
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            spacing: Theme.unit * 2
            visible: body.window.hasNext || body.window.hasPrevious

            TextButton {
                operation: "ClickPrevious"
                tag: "UI_Previous"
                enabled: body.window.hasPrevious
            }
            Label {
                width: implicitWidth
                height: Theme.touch
                text: body.window.pageText
                color: Theme.inkMuted
            }
            TextButton {
                operation: "ClickNext"
                tag: "UI_Next"
                enabled: body.window.hasNext
            }
        }
    }

    component SlotRow: FocusScope {
        id: slotRow

        required property var modelData
        required property int index

        width: parent ? parent.width : 0
        height: Theme.unit * 10
        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: modelData.title
        Accessible.onPressAction: body.window.ClickSlot(index)
        Keys.onReturnPressed: body.window.ClickSlot(index)
        Keys.onSpacePressed: body.window.ClickSlot(index)

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: Theme.unit / 2
            anchors.bottomMargin: Theme.unit / 2
            radius: Theme.radius
            color: area.pressed ? Theme.raisedPressed : area.containsMouse ? Theme.raised : Theme.surface
            border.width: slotRow.activeFocus ? 3 : 1
            border.color: slotRow.activeFocus ? Theme.focus : Theme.outline
        }
        Rectangle {
            id: picture

            anchors.left: parent.left
            anchors.leftMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.unit * 7
            height: width
            radius: Theme.radius / 2
            color: Theme.sunken

            Image {
                anchors.fill: parent
                anchors.margins: 2
                visible: slotRow.modelData.filled && slotRow.modelData.icon !== ""
                source: visible ? slotRow.modelData.icon : ""
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Icon {
                anchors.centerIn: parent
                visible: !slotRow.modelData.filled || slotRow.modelData.icon === ""
                name: slotRow.modelData.filled ? "file-earmark-text" : "plus-circle"
                size: 28
                color: slotRow.modelData.filled ? Theme.inkMuted : Theme.accent
            }
        }
        Column {
            anchors.left: picture.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit / 2

            Label {
                width: parent.width
                height: Theme.unit * 3.5
                text: slotRow.modelData.title
                bold: true
                color: slotRow.modelData.filled ? Theme.ink : Theme.inkFaint
            }
            Label {
                width: parent.width
                height: Theme.unit * 3
                text: slotRow.modelData.description
                fontSize: Theme.small
                elide: Text.ElideRight
                color: slotRow.modelData.filled ? Theme.inkMuted : Theme.inkFaint
            }
        }
        MouseArea {
            id: area

            anchors.fill: parent
            hoverEnabled: true
            onClicked: body.window.ClickSlot(slotRow.index)
        }
    }
}
