import QtQuick
import Quillmere

UIScenarioEditor_Comp_IconSelect {
    id: comp

    mainRawImg: picture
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

            Rectangle {
                width: Theme.unit * 11
                height: width
                radius: Theme.radius
                color: Theme.sunken
                border.color: Theme.outline

                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.unit
                    visible: comp.iconSource !== ""
                    source: comp.iconSource
                    sourceSize: Qt.size(width * 2, height * 2)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
                PictureView {
                    id: picture

                    anchors.fill: parent
                    anchors.margins: Theme.unit / 2
                    visible: hasPicture
                }
                Icon {
                    anchors.centerIn: parent
                    visible: !comp.hasImage
                    name: "image"
                    color: Theme.inkFaint
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: comp.ClickChange()
                }
            }
            TextButton {
                anchors.verticalCenter: parent.verticalCenter
                operation: "ClickChange"
                tag: "UI_Choose"
                icon: "image"
            }
        }
    }
}
