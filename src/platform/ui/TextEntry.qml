import QtQuick
import Quillmere

// A one-line or multi-line text field. It reports every keystroke through `typing` and the finished text through
// `edited` when it loses the focus or Enter is pressed (in a one-line field), which is also `accepted`.
FocusScope {
    id: entry

    property string text
    property string placeholder
    property int limit: 0
    property bool multiline: false
    property bool numeric: false
    property alias accessibleName: field.objectName
    signal typing(string text)
    signal edited(string text)
    signal accepted(string text)

    implicitWidth: 360
    implicitHeight: multiline ? 132 : Theme.touch
    activeFocusOnTab: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder

    onTextChanged: if (!field.activeFocus)
        field.text = text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.background
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.accent : Theme.outline
    }
    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.margins: Theme.unit * 1.5
        contentWidth: width
        contentHeight: field.implicitHeight
        clip: true
        interactive: entry.multiline && contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: field

            width: scroller.width
            height: Math.max(implicitHeight, scroller.height)
            focus: true
            text: entry.text
            textFormat: TextEdit.PlainText
            wrapMode: entry.multiline ? TextEdit.Wrap : TextEdit.NoWrap
            verticalAlignment: entry.multiline ? TextEdit.AlignTop : TextEdit.AlignVCenter
            color: Theme.ink
            selectionColor: Theme.accent
            selectedTextColor: Theme.inkOnAccent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
            inputMethodHints: entry.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
            onTextChanged: {
                if (entry.limit > 0 && length > entry.limit)
                    remove(entry.limit, length);
                if (activeFocus)
                    entry.typing(text);
            }
            onActiveFocusChanged: if (!activeFocus)
                entry.edited(text)
            Keys.onReturnPressed: event => {
                if (entry.multiline && !(event.modifiers & Qt.ControlModifier)) {
                    event.accepted = false;
                    return;
                }
                entry.edited(text);
                entry.accepted(text);
            }
            Keys.onEnterPressed: {
                entry.edited(text);
                entry.accepted(text);
            }
            // Tab leaves the field, as in every other control, rather than typing a tab.
            Keys.onTabPressed: {
                const next = field.nextItemInFocusChain(true);
                if (next)
                    next.forceActiveFocus(Qt.TabFocusReason);
            }
            Keys.onBacktabPressed: {
                const previous = field.nextItemInFocusChain(false);
                if (previous)
                    previous.forceActiveFocus(Qt.BacktabFocusReason);
            }

            Text {
                anchors.fill: parent
                visible: field.length === 0 && !field.activeFocus
                text: entry.placeholder
                textFormat: Text.PlainText
                color: Theme.inkFaint
                font: field.font
                verticalAlignment: field.verticalAlignment
                elide: Text.ElideRight
            }
        }
    }
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.unit / 2
        visible: entry.limit > 0 && field.activeFocus
        text: field.length + " / " + entry.limit
        color: Theme.inkFaint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small - 2
    }
}
