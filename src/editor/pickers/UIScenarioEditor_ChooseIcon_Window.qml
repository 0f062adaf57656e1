import QtQuick
import Quillmere

UIScenarioEditor_ChooseIcon_Window {
    id: picker

    itemHolder: tiles
    iconHolder: preview

    MessageBox {
        headingTag: picker.isTech ? "" : picker.standaloneTab
        badgeIcon: picker.isTech ? "" : "image"
        closeOperation: "ClickCancel"
        panelWidth: 900

        extra: Column {
            width: parent.width
            spacing: Theme.unit * 2

            Row {
                id: tabs

                anchors.horizontalCenter: parent.horizontalCenter
                visible: picker.isTech
                spacing: Theme.unit

                Repeater {
                    model: picker.tabTags

                    Segment {
                        required property int index
                        required property string modelData

                        width: Math.max(Theme.touch * 2.5, implicitWidth)
                        chosen: index === picker.currentTab
                        // The chosen tab is where the author is: tapping it again changes nothing.
                        operation: chosen ? "" : "ClickTab" + (index + 1)
                        // The tab keeps the focus it has when it becomes the chosen one; Tab then skips it.
                        activeFocusOnTab: !chosen || activeFocus
                        caption.tag: modelData
                        Accessible.role: Accessible.PageTab
                        Accessible.selected: chosen
                    }
                }
            }
            Row {
                width: parent.width
                spacing: Theme.unit * 3

                Rectangle {
                    width: picker.isTech ? 150 : 0
                    height: list.height
                    visible: picker.isTech
                    radius: Theme.radius
                    color: Theme.sunken

                    Item {
                        id: preview

                        x: (parent.width - 110) / 2
                        y: (parent.height - 96) / 2 - Theme.unit * 2
                        width: 110
                        height: 96
                    }
                    Label {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.unit * 1.5
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        tag: "UI_Preview"
                        color: Theme.inkMuted
                        fontSize: Theme.small
                    }
                }
                ListFrame {
                    id: list

                    width: parent.width - (picker.isTech ? 150 + Theme.unit * 3 : 0)
                    height: Math.min(Theme.unit * 12 * 3 + Theme.unit, Math.max(Theme.unit * 13, tiles.height))

                    Flow {
                        id: tiles

                        width: parent.width
                    }
                }
            }
        }

        IconButton {
            visible: picker.hasHelp
            icon: "question-circle"
            tag: "UI_Help"
            operation: "ClickHelp"
        }
        TextButton {
            visible: picker.canClear
            operation: "ClickClear"
            tag: "UI_Clear"
        }
        TextButton {
            visible: picker.canUpload
            operation: "ClickUpload"
            tag: "UI_Upload_Image"
            icon: "upload"
        }
        TextButton {
            operation: "ClickCancel"
            tag: "UI_Cancel"
        }
        TextButton {
            operation: "ClickConfirm"
            tag: "UI_Confirm"
            primary: true
        }
    }
}
