import QtQuick
import Quillmere

UIScenarioEditor_Comp_Label {
    id: comp

    width: parent ? parent.width : 0
    height: caption.implicitHeight + Theme.unit * 2

    Label {
        id: caption

        x: Theme.unit * 2.5
        width: comp.width - Theme.unit * 5
        height: comp.height
        text: comp.title
        wrapMode: Text.Wrap
        bestFit: false
        color: Theme.inkMuted
    }
}
