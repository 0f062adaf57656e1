import QtQuick
import Quillmere

LogInWindow {
    emailIpt: email
    passwordIpt: password
    buttonsGrp: buttons

    component Field: Rectangle {
        property alias text: input.text
        property alias echoMode: input.echoMode
        property alias hintTag: hintLbl.tag

        width: parent.width
        height: Theme.touch
        radius: Theme.radius
        color: Theme.sunken
        border.color: input.activeFocus ? Theme.focus : Theme.outline
        Accessible.role: Accessible.EditableText
        Accessible.name: hintLbl.shownText

        TextInput {
            id: input

            anchors.fill: parent
            anchors.leftMargin: Theme.unit * 2
            anchors.rightMargin: Theme.unit * 2
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
            clip: true
            activeFocusOnTab: true
            inputMethodHints: echoMode === TextInput.Password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        }
        Label {
            id: hintLbl

            anchors.fill: input
            visible: input.text === "" && !input.activeFocus
            color: Theme.inkFaint
        }
    }

    MessageBox {
        headingTag: "UI_Settings_Log_In"
        badgeIcon: "person-circle"

        extra: Column {
            width: parent.width
            spacing: Theme.unit * 2

            Field {
                id: email

                hintTag: "UI_Account_Email_Hint"
            }
            Field {
                id: password

                hintTag: "UI_Account_Password_Hint"
                echoMode: TextInput.Password
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.unit * 2

                TextButton {
                    operation: "ClickForgottenPassword"
                    tag: "UI_Account_Forgot_Password"
                }
                TextButton {
                    operation: "ClickResendConfirmation"
                    tag: "UI_Account_Resend_Confirmation"
                }
            }
        }

        Row {
            id: buttons

            spacing: Theme.unit * 2

            TextButton {
                operation: "ClickBack"
                tag: "UI_Back"
            }
            TextButton {
                operation: "ClickRegister"
                tag: "UI_Settings_Register"
            }
            TextButton {
                operation: "ClickLogIn"
                tag: "UI_Settings_Log_In"
                icon: "person-circle"
                primary: true
            }
        }
    }
}
