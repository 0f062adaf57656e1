import QtQuick
import Quillmere

// The box of one scenario on the service: its icon, last update, downloads and rating when shown, description, and
// the ways to take it off, manage or update it.
Item {
    id: body

    required property var window
    property bool showsStats: true
    property string removeTag: "UI_Account_Unpublish"

    anchors.fill: parent

    MessageBox {
        panelWidth: 760
        headingText: body.window.title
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
                    source: body.window.icon
                    fillMode: Image.PreserveAspectFit
                }
                Icon {
                    anchors.centerIn: parent
                    visible: body.window.icon === ""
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
                    text: body.window.dateUpdated
                    color: Theme.inkMuted
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 3.5
                    visible: body.showsStats
                    text: body.window.downloads
                    color: Theme.inkMuted
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 3.5
                    visible: body.showsStats
                    text: body.window.rating
                    color: Theme.inkMuted
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 10
                    text: body.window.description
                    wrapMode: Text.Wrap
                    bestFit: false
                }
            }
        }

        TextButton {
            operation: "ClickUnpublish"
            tag: body.removeTag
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
