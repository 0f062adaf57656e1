import QtQuick
import QtQuick.Layouts
import Quillmere

AboutWindow {
    versionLbl: version
    bundleLbl: bundle
    bodyLbl: body

    ScreenFrame {
        titleTag: "UI_About"
        backOperation: "ClickClose"

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.margin * 2, 1120)
            spacing: Theme.unit * 6

            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.unit * 2

                Label {
                    id: bundle

                    width: parent.width
                    height: Theme.unit * 6
                    tag: "UI_About_Bundle"
                    fontSize: Theme.title
                    bold: true
                }
                Label {
                    id: version

                    width: parent.width
                    color: Theme.accent
                    bold: true
                }
                Label {
                    id: body

                    width: parent.width
                    tag: "UI_About_Body"
                    bestFit: false
                    wrapMode: Text.Wrap
                    color: Theme.inkMuted
                    lineHeight: 1.2
                }
            }
            GridLayout {
                Layout.preferredWidth: 640
                Layout.alignment: Qt.AlignTop
                columns: 2
                columnSpacing: Theme.unit * 2
                rowSpacing: Theme.unit * 2

                // Equal columns: a caption that shrinks to fit would otherwise resize its column, and so itself.
                TextButton {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    operation: "ClickContact"
                    tag: "UI_About_Contact"
                    icon: "envelope"
                    primary: true
                    focus: true
                }
                TextButton {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    operation: "ClickRateUs"
                    tag: "UI_About_Rate"
                    icon: "star"
                }
                TextButton {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    operation: "ClickTerms"
                    tag: "UI_About_Terms"
                    icon: "file-earmark-text"
                }
                TextButton {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    operation: "ClickPrivacy"
                    tag: "UI_Privacy_Title"
                    icon: "shield-check"
                }
                TextButton {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    operation: "ClickFacebook"
                    tag: "UI_About_Social_1"
                    icon: "people"
                }
                TextButton {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    operation: "ClickTwitter"
                    tag: "UI_About_Social_2"
                    icon: "megaphone"
                }
            }
        }
    }
}
