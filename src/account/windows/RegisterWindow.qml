import QtQuick
import Quillmere

RegisterWindow {
    usernameIpt: username
    emailIpt: email
    password1Ipt: password1
    password2Ipt: password2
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
        headingTag: "UI_Settings_Register"
        badgeIcon: "person-circle"

        extra: Column {
            width: parent.width
            spacing: Theme.unit * 2

            Field {
                id: email

                hintTag: "UI_Account_Email_Hint"
            }
            Field {
                id: username

                hintTag: "UI_Account_User_Name_Hint"
            }
            Field {
                id: password1

                hintTag: "UI_Account_Password_Hint"
                echoMode: TextInput.Password
            }
            Field {
                id: password2

                hintTag: "UI_Account_Password_Again_Hint"
                echoMode: TextInput.Password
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
                operation: "ClickLogIn"
                tag: "UI_Settings_Log_In"
                icon: "person-circle"
            }
            TextButton {
                operation: "ClickRegister"
                tag: "UI_Settings_Register"
                primary: true
            }
        }
    }
}
