import QtQuick
import Quillmere

// The two values of a yes-or-no variable side by side; the one chosen wears the accent.
UIScenarioEditor_Comp_Event_Expression_Toggle {
    id: toggle

    implicitWidth: parts.implicitWidth
    implicitHeight: Theme.touch

    component Part: FocusScope {
        id: part

        property string operation
        property string caption
        property bool chosen: false

        width: Math.max(Theme.touch * 3, text.implicitWidth + Theme.unit * 6)
        height: Theme.touch
        activeFocusOnTab: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: caption
        Accessible.checkable: true
        Accessible.checked: chosen
        Accessible.onPressAction: Ops.run(part, operation)
        Keys.onReturnPressed: Ops.run(part, operation)
        Keys.onEnterPressed: Ops.run(part, operation)
        Keys.onSpacePressed: Ops.run(part, operation)

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: part.chosen ? Theme.accent : area.pressed ? Theme.raisedPressed : Theme.raised
            border.width: part.activeFocus ? 3 : 0
            border.color: Theme.focus
        }
        Label {
            id: text

            anchors.fill: parent
            text: part.caption
            bold: part.chosen
            horizontalAlignment: Text.AlignHCenter
            color: part.chosen ? Theme.inkOnAccent : Theme.ink
            bestFit: false
        }
        MouseArea {
            id: area

            anchors.fill: parent
            onClicked: Ops.run(part, part.operation)
        }
    }

    Row {
        id: parts

        spacing: Theme.unit

        Part {
            operation: "DoClickOn"
            caption: toggle.onText
            chosen: toggle.chosen && toggle.isOn
        }
        Part {
            operation: "DoClickOff"
            caption: toggle.offText
            chosen: toggle.chosen && !toggle.isOn
        }
    }
}
