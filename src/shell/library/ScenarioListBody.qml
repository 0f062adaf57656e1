import QtQuick
import QtQuick.Layouts
import Quillmere

// The screen of a list of local scenarios: the rows on the left, and on the right the chosen one's icon, title and
// description above the window's own buttons.
ScreenFrame {
    id: frame

    required property var window
    property alias holder: rows.holder
    default property alias buttons: actions.data

    helpOperation: "ClickTooltip"
    menuOperation: "ClickSettings"
    menuIcon: "gear"
    menuTag: "UI_Settings"

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.unit * 3

        ListFrame {
            id: rows

            Layout.preferredWidth: parent.width * 0.42
            Layout.fillHeight: true
            emptyTag: "UI_Library_Empty"
            holder.spacing: Theme.unit
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radius * 1.5
            color: Theme.surface

            Label {
                anchors.centerIn: parent
                width: parent.width - Theme.margin * 2
                visible: !frame.window.hasSelection && !frame.window.empty
                tag: "UI_Library_Pick_One"
                color: Theme.inkMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.unit * 2
                visible: frame.window.hasSelection

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.unit * 2

                    Image {
                        Layout.preferredWidth: Theme.unit * 9
                        Layout.preferredHeight: Theme.unit * 9
                        visible: frame.window.selectedIcon !== ""
                        source: frame.window.selectedIcon
                        sourceSize: Qt.size(Theme.unit * 18, Theme.unit * 18)
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: frame.window.selectedTitle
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
                    text: frame.window.selectedDescription
                    color: Theme.inkMuted
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignTop
                    bestFit: false
                }
                Row {
                    id: actions

                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.unit * 2
                }
            }
        }
    }
}
