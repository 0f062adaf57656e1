import QtQuick
import Quillmere

UIScenarioEditor_Comp_ActiveAbilityHeader {
    id: comp

    width: parent ? parent.width : 0
    height: heading.implicitHeight + Theme.unit * 3

    Label {
        id: heading

        x: Theme.unit * 2.5
        y: Theme.unit * 2
        width: comp.width - Theme.unit * 5
        text: comp.selection
        fontSize: Theme.heading
        bold: true
        bestFit: false
        color: Theme.accent
    }
}
