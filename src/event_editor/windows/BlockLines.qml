import QtQuick
import Quillmere

// The rows of a block list: nesting drawn as indentation with a rail, the kind of each block as the colour of its
// edge and its word, and the block's text in plain words. A tap selects a row; a second tap clears it.
Column {
    id: lines

    required property var host
    readonly property int indent: 40

    function familyColour(family) {
        if (family === "condition")
            return "#6f9cf2";
        if (family === "outcome")
            return Theme.accent;
        if (family === "effect")
            return "#4cc38a";
        return Theme.inkFaint;
    }

    Repeater {
        model: lines.host.rows

        Item {
            id: line

            required property int index
            required property var modelData

            width: lines.width
            height: Theme.touch + Theme.unit

            Repeater {
                model: line.modelData.depth

                Rectangle {
                    required property int index

                    x: index * lines.indent + lines.indent / 2 - 1
                    width: 3
                    height: line.height
                    color: Theme.outline
                }
            }
            Rectangle {
                id: card

                x: line.modelData.depth * lines.indent
                width: line.width - x
                height: Theme.touch
                radius: 10
                color: line.modelData.selected ? Theme.raisedPressed : Theme.raised
                border.width: line.modelData.selected ? 3 : 0
                border.color: Theme.focus

                Rectangle {
                    width: 8
                    height: parent.height - 12
                    anchors.verticalCenter: parent.verticalCenter
                    x: 6
                    radius: 4
                    color: lines.familyColour(line.modelData.family)
                }
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.unit * 3
                    anchors.rightMargin: Theme.unit * 2
                    spacing: Theme.unit * 1.5

                    Label {
                        width: 56
                        height: parent.height
                        text: line.modelData.label + "."
                        bold: true
                        color: Theme.inkMuted
                    }
                    Label {
                        height: parent.height
                        visible: line.modelData.word !== ""
                        text: line.modelData.word
                        bold: true
                        color: lines.familyColour(line.modelData.family)
                    }
                    Label {
                        width: parent.width - x
                        height: parent.height
                        text: line.modelData.summary
                        color: line.modelData.kept ? Theme.inkMuted : Theme.ink
                        bestFit: false
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: lines.host.ClickRow(line.index)
                    onDoubleClicked: {
                        if (!line.modelData.selected)
                            lines.host.ClickRow(line.index);
                        if (lines.host.canEdit)
                            lines.host.ClickEdit();
                    }
                }
            }
        }
    }
}
