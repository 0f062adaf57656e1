import QtQuick
import Quillmere

UIScenarioManagerWindow {
    id: root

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
    component PanelBox: Rectangle {
        default property alias content: column.data
        property string heading

        anchors.centerIn: parent
        width: 640
        height: column.implicitHeight + Theme.margin * 2
        radius: Theme.radius * 1.5
        color: Theme.surface
        border.color: Theme.outline

        Column {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.unit * 2

            Label {
                width: parent.width
                height: Theme.unit * 5
                text: parent.parent.heading
                fontSize: Theme.heading
                bold: true
            }
        }
    }

    ScreenFrame {
        titleText: "Scenario manager"
        backOperation: "ClickMainMenu"

        Row {
            id: tools

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: Theme.unit * 2
            spacing: Theme.unit * 2
            visible: root.panel === 0

            TextButton {
                operation: "ClickCreateScenario"
                text: "New scenario"
                icon: "plus-circle"
            }
            TextButton {
                text: "Log in"
                icon: "person-circle"
                onClicked: root.UpdatePanel(1)
            }
            TextButton {
                text: "Register"
                onClicked: root.UpdatePanel(2)
            }
            TextButton {
                text: "Forgot password"
                onClicked: root.UpdatePanel(3)
            }
            TextButton {
                operation: "ClickChangeScrolling"
                text: root.isScrollingMaskOn ? "Clip: on" : "Clip: off"
            }
        }
        ListFrame {
            anchors.top: tools.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.unit * 2
            visible: root.panel === 0
            clip: root.isScrollingMaskOn
            emptyTag: "UI_No_Scenarios"

            Repeater {
                model: root.rows

                Item {
                    id: entry

                    required property var modelData
                    required property int index

                    width: parent ? parent.width : 0
                    height: Theme.touch + Theme.unit

                    Image {
                        id: thumb

                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 5
                        height: width
                        source: entry.modelData.icon
                        fillMode: Image.PreserveAspectFit
                    }
                    Label {
                        anchors.left: thumb.right
                        anchors.leftMargin: Theme.unit * 2
                        anchors.right: actions.left
                        height: parent.height
                        visible: root.renamingRow !== entry.index
                        text: entry.modelData.label
                    }
                    Field {
                        id: rename

                        anchors.left: thumb.right
                        anchors.leftMargin: Theme.unit * 2
                        anchors.right: actions.left
                        anchors.rightMargin: Theme.unit * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: 400
                        visible: root.renamingRow === entry.index
                        hint: "Folder name"
                        onVisibleChanged: if (visible)
                            text = entry.modelData.filename
                        Keys.onReturnPressed: root.OnFilenameEditFinished(entry.index, text)
                    }
                    Row {
                        id: actions

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.unit

                        TextButton {
                            visible: root.renamingRow === entry.index
                            text: "Done"
                            onClicked: root.OnFilenameEditFinished(entry.index, rename.text)
                        }
                        TextButton {
                            text: "Rename"
                            icon: "pencil"
                            onClicked: root.ClickEditName(entry.index)
                        }
                        TextButton {
                            text: "Edit"
                            icon: "pencil-square"
                            onClicked: root.ClickEdit(entry.index)
                        }
                        TextButton {
                            text: "Test"
                            onClicked: root.ClickTest(entry.index)
                        }
                        TextButton {
                            text: "More"
                            onClicked: root.ClickMore(entry.index)
                        }
                    }
                }
            }
        }
    }
    MessageBox {
        visible: root.moreActionsRow >= 0
        headingText: "Actions"
        closeOperation: "ClickClose"

        TextButton {
            operation: "ClickRename"
            text: "Rename"
            icon: "pencil"
        }
        TextButton {
            operation: "ClickCopy"
            adds: true
            text: "Copy"
        }
        TextButton {
            operation: "ClickSave"
            text: "Upload or remove"
            enabled: root.canStore
        }
        TextButton {
            operation: "ClickPublish"
            text: "Publish"
            enabled: root.canStore
        }
        TextButton {
            operation: "ClickShare"
            text: "Share"
        }
        TextButton {
            operation: "ClickDelete"
            text: "Delete"
            icon: "trash"
            destructive: true
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.panel !== 0
        color: Theme.dim

        MouseArea {
            anchors.fill: parent
        }

        UIScenarioManager_LogIn {
            id: logIn

            anchors.fill: parent
            visible: root.panel === 1

            PanelBox {
                heading: "Log in"

                Field {
                    id: logInEmail
                    hint: "E-mail address"
                    enabled: logIn.state !== 1
                    onTextChanged: logIn.OnValueChanged()
                }
                Field {
                    id: logInPassword
                    hint: "Password"
                    echoMode: TextInput.Password
                    enabled: logIn.state !== 1
                    onTextChanged: logIn.OnValueChanged()
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 4
                    visible: logIn.state !== 0
                    text: logIn.errorText
                    color: Theme.inkMuted
                }
                Row {
                    spacing: Theme.unit * 2
                    TextButton {
                        text: "Close"
                        onClicked: logIn.ClickClose()
                    }
                    TextButton {
                        text: "Log in"
                        icon: "person-circle"
                        primary: true
                        visible: logIn.buttonShown
                        onClicked: logIn.ClickLogIn(logInEmail.text, logInPassword.text)
                    }
                }
            }
        }
        UIScenarioManager_Register {
            id: register

            anchors.fill: parent
            visible: root.panel === 2

            PanelBox {
                heading: "Register"

                Field {
                    id: regEmail
                    hint: "E-mail address"
                    enabled: register.state !== 1
                    onTextChanged: register.OnRegisterValueChanged()
                }
                Field {
                    id: regName
                    hint: "User name"
                    enabled: register.state !== 1
                    onTextChanged: register.OnRegisterValueChanged()
                }
                Field {
                    id: regPassword
                    hint: "Password"
                    echoMode: TextInput.Password
                    enabled: register.state !== 1
                    onTextChanged: register.OnRegisterValueChanged()
                }
                Field {
                    id: regConfirm
                    hint: "Password again"
                    echoMode: TextInput.Password
                    enabled: register.state !== 1
                    onTextChanged: register.OnRegisterValueChanged()
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 4
                    visible: register.errorText !== ""
                    text: register.errorText
                    color: Theme.inkMuted
                }
                Row {
                    spacing: Theme.unit * 2
                    TextButton {
                        text: "Close"
                        onClicked: register.ClickClose()
                    }
                    TextButton {
                        text: "Register"
                        primary: true
                        visible: register.buttonShown
                        onClicked: register.ClickRegister(regEmail.text, regName.text, regPassword.text, regConfirm.text)
                    }
                }
            }
        }
        UIScenarioManager_ForgottenPassword {
            id: forgotten

            anchors.fill: parent
            visible: root.panel === 3

            PanelBox {
                heading: "Forgot password"

                Field {
                    id: forgotEmail
                    hint: "E-mail address"
                }
                Label {
                    width: parent.width
                    height: Theme.unit * 4
                    visible: forgotten.errorText !== ""
                    text: forgotten.errorText
                    color: Theme.inkMuted
                }
                Row {
                    spacing: Theme.unit * 2
                    TextButton {
                        text: "Close"
                        onClicked: forgotten.ClickClose()
                    }
                    TextButton {
                        text: "Send"
                        primary: true
                        visible: forgotten.buttonShown
                        onClicked: forgotten.ClickSubmit(forgotEmail.text)
                    }
                }
            }
        }
    }
}
