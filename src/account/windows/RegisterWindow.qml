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
        property string hint

        width: parent.width
        height: Theme.touch
        radius: Theme.radius
        color: Theme.sunken
        border.color: input.activeFocus ? Theme.focus : Theme.outline
        Accessible.role: Accessible.EditableText
        Accessible.name: hint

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
        Text {
            anchors.fill: input
            verticalAlignment: Text.AlignVCenter
            visible: input.text === "" && !input.activeFocus
            text: parent.hint
            textFormat: Text.PlainText
            color: Theme.inkFaint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
    }

    MessageBox {
        headingText: "Register"
        badgeIcon: "person-circle"

        extra: Column {
            width: parent.width
            spacing: Theme.unit * 2

            Field {
                id: email

                hint: "E-mail address"
            }
            Field {
                id: username

                hint: "User name"
            }
            Field {
                id: password1

                hint: "Password"
                echoMode: TextInput.Password
            }
            Field {
                id: password2

                hint: "Password again"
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
            }
            TextButton {
                operation: "ClickRegister"
                tag: "UI_Settings_Register"
                primary: true
            }
        }
    }
}
