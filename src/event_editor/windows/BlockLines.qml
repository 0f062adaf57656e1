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

    // Rows are many and their texts come translated, so a plain text serves; `shownText` names it as a label does.
    component RowText: Text {
        readonly property string shownText: text

        height: parent ? parent.height : 0
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Repeater {
        model: lines.host.rows

        Item {
            id: line

            required property int index
            required property var modelData
            readonly property bool selected: index === lines.host.selectedRow

            width: lines.width
            height: card.height + Theme.unit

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
                // A long text wraps, and its row grows for it, rather than being cut.
                height: Math.max(Theme.touch, summary.implicitHeight + Theme.unit * 2)
                radius: 10
                color: line.selected ? Theme.raisedPressed : Theme.raised
                border.width: line.selected ? 3 : 0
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

                    RowText {
                        width: 56
                        text: line.modelData.label + "."
                        font.bold: true
                        color: Theme.inkMuted
                    }
                    RowText {
                        visible: text !== ""
                        text: line.modelData.word
                        font.bold: true
                        color: lines.familyColour(line.modelData.family)
                    }
                    RowText {
                        id: summary

                        width: parent.width - x
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        text: line.modelData.summary
                        color: line.modelData.kept ? Theme.inkMuted : Theme.ink
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: lines.host.ClickRow(line.index)
                    onDoubleClicked: {
                        if (!line.selected)
                            lines.host.ClickRow(line.index);
                        if (lines.host.canEdit)
                            lines.host.ClickEdit();
                    }
                }
            }
        }
    }
}
