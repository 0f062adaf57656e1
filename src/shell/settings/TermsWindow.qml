import QtQuick
import QtQuick.Layouts
import Quillmere

TermsWindow {
    bodyLbl: body
    confirmGrp: confirm
    privacyPolicy: privacy.label
    closeBtn: close

    ScreenFrame {
        showBack: false
        titleTag: "UI_Terms_Title"

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: Theme.unit * 3
            spacing: Theme.unit * 3

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.outline

                ListFrame {
                    anchors.fill: parent
                    anchors.margins: Theme.unit * 3

                    Label {
                        id: body

                        width: parent.width
                        bestFit: false
                        wrapMode: Text.Wrap
                        verticalAlignment: Text.AlignTop
                        color: Theme.inkMuted
                        lineHeight: 1.2
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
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
