import QtQuick
import QtQuick.Layouts
import Quillmere

// The frame of one property on a page: its title and help button on the left, its editor (the children) on
// the right, over the full width of the page's column.
Rectangle {
    id: row

    property string title
    property bool hasHelp: false
    property string infoOperation: "ClickInfo"
    property bool wide: false
    default property alias editor: holder.data

    implicitHeight: Math.max(Theme.touch + Theme.unit * 3, (wide ? holder.childrenRect.height + titleRow.height + Theme.unit : holder.childrenRect.height) + Theme.unit * 3)
    radius: Theme.radius
    color: Theme.surface

    Row {
        id: titleRow

        x: Theme.unit * 2.5
        y: row.wide ? Theme.unit * 1.5 : (row.height - height) / 2
        width: row.wide ? row.width - Theme.unit * 5 : row.width * 0.38
        spacing: Theme.unit

        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (help.visible ? help.width + Theme.unit : 0)
            text: row.title
            wrapMode: Text.Wrap
            maximumLineCount: 2
            bestFit: false
        }
        IconButton {
            id: help

            anchors.verticalCenter: parent.verticalCenter
            visible: row.hasHelp
            width: Theme.touch - Theme.unit
            height: width
            icon: "question-circle"
            tag: "UI_Help"
            operation: row.infoOperation
        }
    }
    Item {
        id: holder

        x: row.wide ? Theme.unit * 2.5 : row.width * 0.38 + Theme.unit * 5
        y: row.wide ? titleRow.y + titleRow.height + Theme.unit : Theme.unit * 1.5
        width: row.wide ? row.width - Theme.unit * 5 : row.width - x - Theme.unit * 2.5
        height: childrenRect.height
    }
}
