import QtQuick
import Quillmere

SelectPublishScenarioWindow {
    id: root

    ScreenFrame {
        titleText: root.windowTitle
        helpOperation: "ClickTooltip"
        menuOperation: "ClickSettings"
        menuIcon: "gear"
        menuTag: "UI_Settings"

        ListFrame {
            id: list

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            width: parent.width * 0.45
            emptyTag: "UI_No_Scenarios"

            Repeater {
                model: root.rows
                ChoiceRow {
                }
            }
        }
        Column {
            anchors.left: list.right
            anchors.leftMargin: Theme.margin
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.top: parent.top
            anchors.topMargin: Theme.margin
            spacing: Theme.unit * 2
            visible: root.selected >= 0

            Rectangle {
                width: Theme.unit * 12
                height: width
                radius: Theme.radius
                color: Theme.sunken

                Image {
                    anchors.fill: parent
                    anchors.margins: 4
                    source: root.selectedIcon
                    fillMode: Image.PreserveAspectFit
                }
            }
            Label {
                width: parent.width
                height: Theme.unit * 5
                text: root.selectedTitle
                fontSize: Theme.heading
                bold: true
            }
            Label {
                width: parent.width
                height: Theme.unit * 12
                text: root.selectedDescription
                wrapMode: Text.Wrap
                bestFit: false
                color: Theme.inkMuted
            }
            TextButton {
                operation: "ClickPublish"
                text: root.confirmText
                icon: "cloud-arrow-up"
                primary: true
                enabled: !root.confirming
            }
        }
    }

    component ChoiceRow: FocusScope {
        id: choice

        required property var modelData
        required property int index
        readonly property bool chosen: root.selected === index

        width: parent ? parent.width : 0
        height: Theme.touch + Theme.unit
        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: modelData.name
        Accessible.selected: chosen
        Accessible.onPressAction: root.ClickRow(index)
        Keys.onReturnPressed: root.ClickRow(index)
        Keys.onSpacePressed: root.ClickRow(index)

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: Theme.unit / 2
            anchors.bottomMargin: Theme.unit / 2
            radius: Theme.radius
            color: area.pressed ? Theme.raisedPressed : choice.chosen || area.containsMouse ? Theme.raised : Theme.sunken
            border.width: choice.activeFocus ? 3 : choice.chosen ? 2 : 0
            border.color: choice.activeFocus ? Theme.focus : Theme.accent
        }
        Image {
            id: thumb

            anchors.left: parent.left
            anchors.leftMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.unit * 5
            height: width
            source: choice.modelData.icon
            fillMode: Image.PreserveAspectFit
        }
        Label {
            anchors.left: thumb.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 2
            height: parent.height
            text: choice.modelData.name
            bold: choice.chosen
        }
        MouseArea {
            id: area

            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.ClickRow(choice.index)
        }
    }
}
