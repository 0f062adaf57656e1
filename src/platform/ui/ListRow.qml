import QtQuick
import Quillmere

// One row of a list or picker: a caption that the row's owner fills, a selected state with the accent and a check,
// and the operation a tap calls on the item around it. A long caption keeps its size and wraps onto a second line,
// for which the row grows; `compact` rows, as side menus use, are otherwise one touch target high.
FocusScope {
    id: row

    property string operation: "Click"
    property alias label: caption
    property bool selected: false
    property bool compact: false
    signal clicked

    function activate() {
        clicked();
        Ops.run(row, operation);
    }

    width: parent ? parent.width : implicitWidth
    implicitWidth: 480
    implicitHeight: Math.max(compact ? Theme.touch - Theme.unit : Theme.touch + Theme.unit, caption.implicitHeight + Theme.unit * (compact ? 2.5 : 3))
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.ListItem
    Accessible.name: caption.shownText
    Accessible.selected: selected
    Accessible.onPressAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.unit / 2
        anchors.bottomMargin: Theme.unit / 2
        radius: Theme.radius
        color: area.pressed ? Theme.raisedPressed : row.selected || area.containsMouse ? Theme.raised : Theme.sunken
        border.width: row.activeFocus ? 3 : row.selected ? 2 : 0
        border.color: row.activeFocus ? Theme.focus : Theme.accent
    }
    Label {
        id: caption

        anchors.left: parent.left
        anchors.right: check.left
        anchors.leftMargin: row.compact ? Theme.unit * 2 : Theme.unit * 3
        anchors.rightMargin: row.compact ? Theme.unit : Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        height: implicitHeight
        bold: row.selected
        bestFit: false
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        balanced: true
        lineHeight: 0.9
    }
    // Made only while the row is selected: rows wait in pools by the hundred.
    Loader {
        id: check

        anchors.right: parent.right
        anchors.rightMargin: row.compact ? Theme.unit * 2 : Theme.unit * 3
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        active: row.selected
        sourceComponent: Icon {
            name: "check2"
            size: 24
            color: Theme.accent
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.activate()
    }
}
