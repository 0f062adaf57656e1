import QtQuick
import QtQuick.Layouts
import Quillmere

TermsWindow {
    id: terms

    bodyLbl: body.holder
    confirmGrp: confirm
    privacyPolicy: privacy.label
    closeBtn: close

    ScreenFrame {
        showBack: false
        titleTag: "UI_Terms_Title"

        // Anchored rather than laid out: the terms' rows wrap to the frame's width, which a layout would pass on.
        Item {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: Theme.unit * 3

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: bar.top
                anchors.bottomMargin: Theme.unit * 3
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.outline

                ListFrame {
                    id: body

                    anchors.fill: parent
                    anchors.margins: Theme.unit * 3
                    holder.spacing: Theme.unit * 2

                    Repeater {
                        model: terms.parts

                        Label {
                            required property var modelData

                            width: body.holder.width
                            text: modelData.text
                            bold: modelData.heading
                            fontSize: modelData.heading ? Theme.heading : Theme.body
                            color: modelData.heading ? Theme.ink : Theme.inkMuted
                            bestFit: false
                            wrapMode: Text.Wrap
                            verticalAlignment: Text.AlignTop
                            lineHeight: 1.2
                        }
                    }
                }
            }
            RowLayout {
                id: bar

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: Theme.unit * 2

                TextButton {
                    id: privacy

                    operation: "ClickPrivacyTitle"
                    icon: "shield-check"
                }
                Item {
                    Layout.fillWidth: true
                }
                Row {
                    id: confirm

                    spacing: Theme.unit * 2

                    TextButton {
                        operation: "ClickReject"
                        tag: "UI_Terms_Reject"
                    }
                    TextButton {
                        operation: "ClickAgree"
                        tag: "UI_Terms_Agree"
                        icon: "check2"
                        primary: true
                        focus: true
                    }
                }
                TextButton {
                    id: close

                    operation: "ClickClose"
                    tag: "UI_Close"
                    primary: true
                }
            }
        }
    }
}
