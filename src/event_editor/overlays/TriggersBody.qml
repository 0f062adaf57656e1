import QtQuick
import Quillmere

// The two lists of a trigger condition, each with the button that picks it, and Cancel and OK.
MessageBox {
    id: body

    required property var overlay

    headingText: overlay.heading
    badgeIcon: overlay.tech ? "virus" : "lightning-charge"
    closeOperation: "ClickedClose"
    panelWidth: 720

    component TriggerLine: Rectangle {
        id: line

        property string captionTag
        property string shown
        property string pickOperation

        width: parent.width
        height: Math.max(Theme.touch * 1.6, texts.implicitHeight + Theme.unit * 3)
        radius: Theme.radius
        color: Theme.sunken

        Column {
            id: texts

            anchors.left: parent.left
            anchors.right: pick.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.unit * 3
            anchors.rightMargin: Theme.unit * 2
            spacing: Theme.unit / 2

            Label {
                width: parent.width
                tag: line.captionTag
                fontSize: Theme.small
                color: Theme.inkMuted
            }
            Label {
                width: parent.width
                text: line.shown === "" ? noneText.shownText : line.shown
                color: line.shown === "" ? Theme.inkFaint : Theme.ink
                bestFit: false
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
        }
        TextButton {
            id: pick

            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            operation: line.pickOperation
            tag: "UI_Event_Choose"
            icon: "pencil"
        }
    }

    extra: Column {
        width: parent.width
        spacing: Theme.unit * 2

        AutoTranslateLabel {
            id: noneText

            visible: false
            tag: "UI_Event_Trigger_None"
        }
        TriggerLine {
            captionTag: body.overlay.tech ? "UI_Event_Evolved_Techs" : "UI_Event_Triggered_Events"
            shown: body.overlay.triggeredText
            pickOperation: "ClickOpenTriggeredList"
        }
        TriggerLine {
            captionTag: body.overlay.tech ? "UI_Event_Unevolved_Techs" : "UI_Event_Untriggered_Events"
            shown: body.overlay.untriggeredText
            pickOperation: "ClickOpenUntriggeredList"
        }
    }

    TextButton {
        operation: "ClickedClose"
        tag: "UI_Cancel"
    }
    TextButton {
        operation: "ClickedApply"
        tag: "UI_OK"
        primary: true
        enabled: body.overlay.canApply
    }
}
