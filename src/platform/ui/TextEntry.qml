import QtQuick
import Quillmere

// A one-line or multi-line text field. It reports every keystroke through `typing` and the finished text through
// `edited` when it loses the focus or Enter is pressed (in a one-line field), which is also `accepted`. It draws
// `text` as its owner holds it: after each edit too, so a refused or corrected value shows as stored, and at once when
// the owner's text changes while the author is in the field (a picked name, a reset). The limit and the character
// filter act on what the author types, never on the owner's text, which a pooled field may receive before its new
// owner's limit. A one-line field turns a typed or pasted line break into the blank that its file holds.
FocusScope {
    id: entry

    property string text
    property string placeholder
    property int limit: 0
    // "email" keeps only the characters of an e-mail address, with one "@".
    property string validation: ""
    property bool multiline: false
    property bool numeric: false
    property alias accessibleName: field.objectName
    property bool showing: false
    // The owner whose `shown` signal says it has put its value anew (a commit, a picked value, a reset): the field
    // then draws it even where it equals what the owner held before, as the owner drops what was typed.
    property QtObject redrawnBy: null
    signal typing(string text)
    signal edited(string text)
    signal accepted(string text)

    // Draws the owner's text, dropping whatever was typed or selected: from its start for a new value, with the
    // cursor at its end while the author stays in the field.
    function show() {
        showing = true;
        field.text = text;
        field.cursorPosition = field.activeFocus ? field.length : 0;
        if (!field.activeFocus)
            scroller.contentY = 0;
        showing = false;
    }
    function finish() {
        entry.edited(field.text);
        show();
    }
    function filtered(typed) {
        if (!multiline)
            typed = typed.replace(/\r\n|[\r\n\u2028\u2029]/g, " ");
        if (validation !== "email")
            return typed;
        let kept = typed.replace(/[^A-Za-z0-9.!#$%&'*+\/=?^_`{|}~@-]/g, "");
        const at = kept.indexOf("@");
        if (at >= 0)
            kept = kept.slice(0, at + 1) + kept.slice(at + 1).replace(/@/g, "");
        return kept;
    }

    implicitWidth: 360
    implicitHeight: multiline ? 132 : Theme.touch
    activeFocusOnTab: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder

    // An owner that follows the typing hands back what is drawn already: redrawing it would move the cursor.
    onTextChanged: if (!field.activeFocus || text !== field.text)
        show()
    // A pooled field goes hidden when it is handed back: what was typed or scrolled there is not the next owner's.
    onVisibleChanged: if (!visible)
        show()
    Component.onCompleted: show()

    Connections {
        function onShown() {
            entry.show();
        }

        target: entry.redrawnBy
        ignoreUnknownSignals: true
    }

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
                if (!activeFocus || entry.showing)
                    return;
                const kept = entry.filtered(text);
                if (kept !== text) {
                    const at = Math.max(0, cursorPosition - (text.length - kept.length));
                    text = kept;
                    cursorPosition = Math.min(at, length);
                    return;
                }
                if (entry.limit > 0 && length > entry.limit) {
                    remove(entry.limit, length);
                    return;
                }
                entry.typing(text);
            }
            onCursorRectangleChanged: {
                if (cursorRectangle.y < scroller.contentY)
                    scroller.contentY = cursorRectangle.y;
                else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height;
            }
            onActiveFocusChanged: if (!activeFocus)
                entry.finish()
            Keys.onReturnPressed: event => {
                if (entry.multiline && !(event.modifiers & Qt.ControlModifier)) {
                    event.accepted = false;
                    return;
                }
                const typed = text;
                entry.finish();
                entry.accepted(typed);
            }
            Keys.onEnterPressed: {
                const typed = text;
                entry.finish();
                entry.accepted(typed);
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
    ScrollSign {
        view: scroller
        gap: Theme.unit / 2
    }
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.unit / 2
        visible: entry.limit > 0 && field.activeFocus
        text: field.length + " / " + entry.limit
        color: Theme.inkFaint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
    }
}
