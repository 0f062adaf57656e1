import QtQuick
import Quillmere

PublishedScenarioInfoWindow {
    id: root

    MessageBox {
        panelWidth: 760
        headingText: root.title
        closeOperation: "ClickBack"

        extra: Row {
            width: parent.width
            spacing: Theme.margin

            Rectangle {
                width: Theme.unit * 16
                height: width
                radius: Theme.radius
                color: Theme.sunken

                Image {
                    anchors.fill: parent
                    anchors.margins: 4
                    source: root.icon
                    fillMode: Image.PreserveAspectFit
                }
                Icon {
                    anchors.centerIn: parent
                    visible: root.icon === ""
                    name: "file-earmark-text"
                    size: 48
                    color: Theme.inkMuted
                }
            }
            Column {
                width: parent.width - Theme.unit * 16 - Theme.margin
                spacing: Theme.unit

                Label {
                    width: parent.width
                    height: Theme.unit * 3.5
                    text: root.dateUpdated
                    color: Theme.inkMuted
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 3.5
                    text: root.downloads
                    color: Theme.inkMuted
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 3.5
                    text: root.rating
                    color: Theme.inkMuted
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 10
                    text: root.description
                    wrapMode: Text.Wrap
                    bestFit: false
                }
            }
        }

        TextButton {
            operation: "ClickUnpublish"
            tag: "UI_Account_Unpublish"
            destructive: true
        }
        TextButton {
            operation: "ClickManage"
            tag: "UI_Account_Manage"
        }
        TextButton {
            operation: "ClickUpdate"
            tag: "UI_Update"
            icon: "cloud-arrow-up"
            primary: true
        }
    }
}
