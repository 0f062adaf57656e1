import QtQuick
import QtQuick.Layouts
import Quillmere

// The screen of the publish and backup choices: the author's scenarios on the left, the chosen one's icon, title,
// description and the window's confirming button on the right.
Item {
    id: body

    required property var window
    required property string confirmOperation

    anchors.fill: parent

    ScreenFrame {
        titleText: body.window.windowTitle
        helpOperation: "ClickTooltip"
        menuOperation: "ClickSettings"
        menuIcon: "gear"
        menuTag: "UI_Settings"

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.unit * 3

            ListFrame {
                Layout.preferredWidth: parent.width * 0.42
                Layout.fillHeight: true
                emptyTag: "UI_No_Scenarios"

                Repeater {
                    model: body.window.rows
                    ChoiceRow {
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radius * 1.5
                color: Theme.surface

                Label {
                    anchors.centerIn: parent
                    width: parent.width - Theme.margin * 2
                    visible: body.window.selected < 0 && body.window.rows.length > 0
                    tag: "UI_Library_Pick_One"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.inkMuted
                }
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.unit * 2
                    visible: body.window.selected >= 0

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.unit * 2

                        Rectangle {
                            Layout.preferredWidth: Theme.unit * 9
                            Layout.preferredHeight: Theme.unit * 9
                            radius: Theme.radius
                            color: Theme.sunken

                            Image {
                                anchors.fill: parent
                                anchors.margins: 4
                                source: body.window.selectedIcon
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            text: body.window.selectedTitle
                            fontSize: Theme.heading
                            bold: true
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            bestFit: false
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: body.window.selectedDescription
                        wrapMode: Text.Wrap
                        verticalAlignment: Text.AlignTop
                        bestFit: false
                        color: Theme.inkMuted
                    }
                    TextButton {
                        Layout.alignment: Qt.AlignRight
                        operation: body.confirmOperation
                        text: body.window.confirmText
                        icon: "cloud-arrow-up"
                        primary: true
                        enabled: !body.window.confirming
                    }
                }
            }
        }
    }

    component ChoiceRow: FocusScope {
        id: choice

        required property var modelData
        required property int index
        readonly property bool chosen: body.window.selected === index

        width: parent ? parent.width : 0
        height: Theme.touch + Theme.unit
        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: modelData.name
        Accessible.selected: chosen
        Accessible.onPressAction: body.window.ClickRow(index)
        Keys.onReturnPressed: body.window.ClickRow(index)
        Keys.onSpacePressed: body.window.ClickRow(index)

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
        Column {
            anchors.left: thumb.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter

            Label {
                width: parent.width
                text: choice.modelData.name
                bold: choice.chosen
            }
            Label {
                width: parent.width
                visible: choice.modelData.file !== choice.modelData.name
                text: choice.modelData.file
                fontSize: Theme.small
                color: Theme.inkMuted
                elide: Text.ElideMiddle
            }
        }
        MouseArea {
            id: area

            anchors.fill: parent
            hoverEnabled: true
            onClicked: body.window.ClickRow(choice.index)
        }
    }
}
