import QtQuick
import Quillmere

// Steps through the world's countries: previous and next around the current country's name.
Row {
    id: stepper

    property string text
    property string previousOperation
    property string nextOperation

    spacing: Theme.unit

    IconButton {
        icon: "arrow-left"
        tag: "UI_World_Previous_Country"
        operation: stepper.previousOperation
    }
    Label {
        width: 420
        height: Theme.touch
        text: stepper.text
        fontSize: Theme.heading
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    IconButton {
        icon: "arrow-left"
        rotation: 180
        tag: "UI_World_Next_Country"
        operation: stepper.nextOperation
    }
}
