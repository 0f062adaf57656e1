import QtQuick
import Quillmere

UIScenarioEditor_Comp_TechIconEdit {
    id: comp

    iconHolder: holder
    width: parent ? parent.width : 0
    height: row.implicitHeight

    PropertyRow {
        id: row

        width: comp.width
        height: comp.height
        title: comp.title
        hasHelp: comp.hasHelp

        Row {
            width: parent.width
            spacing: Theme.unit * 2

            Item {
                width: 110
                height: 96

                MouseArea {
                    anchors.fill: parent
                    onClicked: comp.ClickChange()
                }
                Item {
                    id: holder

                    anchors.fill: parent
                }
            }
            TextButton {
                anchors.verticalCenter: parent.verticalCenter
                operation: "ClickChange"
                tag: "UI_Edit"
                icon: "pencil-square"
            }
        }
    }
}
