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

            // The room beside the buttons, whatever the texts' own widths: a column's natural width follows from its
            // texts, which follow from the column's width, and a grid of buttons would share the room otherwise.
            Column {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.alignment: Qt.AlignTop
                spacing: Theme.unit * 2

                // A long name wraps rather than shrinking or being cut.
                Label {
                    id: bundle

                    width: parent.width
                    height: implicitHeight
                    tag: "UI_About_Bundle"
                    fontSize: Theme.title
                    bold: true
                    bestFit: false
                    wrapMode: Text.Wrap
                }
                Label {
                    id: version

                    width: parent.width
                    color: Theme.accent
                    bold: true
                    // Fitting a label to a height taken from its own text shrinks it at random.
                    bestFit: false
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
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignTop
                columns: 2
                columnSpacing: Theme.unit * 2
                rowSpacing: Theme.unit * 2

                LinkButton {
                    operation: "ClickContact"
                    tag: "UI_About_Contact"
                    icon: "envelope"
                    primary: true
                    focus: true
                }
                LinkButton {
                    operation: "ClickRateUs"
                    tag: "UI_About_Rate"
                    icon: "star"
                }
                LinkButton {
                    operation: "ClickTerms"
                    tag: "UI_About_Terms"
                    icon: "file-earmark-text"
                }
                LinkButton {
                    operation: "ClickPrivacy"
                    tag: "UI_Privacy_Title"
                    icon: "shield-check"
                }
                LinkButton {
                    operation: "ClickFacebook"
                    tag: "UI_About_Social_1"
                    icon: "people"
                }
                LinkButton {
                    operation: "ClickTwitter"
                    tag: "UI_About_Social_2"
                    icon: "megaphone"
                }
            }
        }
    }

    // Equal columns, whatever the widths of their captions.
    component LinkButton: TextButton {
        Layout.preferredWidth: 1
        Layout.fillWidth: true
    }
}
