import QtQuick
import QtQuick.Layouts
import Quillmere

AccountWindow {
    id: window

    logInPanel: logIn
    registerPanel: register
    forgottenPasswordPanel: forgotten
    accountInfo: info

    // One way into the account: what it is for, and the button that opens its box.
    component WayIn: Rectangle {
        property alias headingTag: heading.tag
        property alias lineTag: line.tag
        property alias buttonTag: button.tag
        property alias buttonOperation: button.operation
        property alias icon: button.icon

        anchors.fill: parent
        radius: Theme.radius * 1.5
        color: Theme.surface
        border.color: Theme.outline

        Column {
            anchors.centerIn: parent
            width: parent.width - Theme.margin * 4
            spacing: Theme.unit * 3

            Label {
                id: heading

                width: parent.width
                fontSize: Theme.heading
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: line

                width: parent.width
                bestFit: false
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkMuted
            }
            TextButton {
                id: button

                anchors.horizontalCenter: parent.horizontalCenter
                primary: true
            }
        }
    }

    ScreenFrame {
        titleTag: "UI_Account_Window_Title"
        backOperation: "ClickMainMenu"

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.unit * 3

            UIAccountInfo {
                id: info

                Layout.preferredWidth: 380
                Layout.fillHeight: true

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius * 1.5
                    color: Theme.raised

                    Column {
                        anchors.centerIn: parent
                        width: parent.width - Theme.margin * 2
                        spacing: Theme.unit * 2

                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "person-circle"
                            size: 64
                            color: info.loggedIn ? Theme.accent : Theme.inkMuted
                        }
                        Label {
                            width: parent.width
                            visible: info.loggedIn
                            tag: "UI_Account_Window_Signed_In"
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.inkMuted
                        }
                        Label {
                            width: parent.width
                            visible: info.loggedIn
                            text: info.username
                            fontSize: Theme.heading
                            bold: true
                            horizontalAlignment: Text.AlignHCenter
                        }
                        TextButton {
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: info.loggedIn
                            operation: "ClickLogOut"
                            tag: "UI_Settings_Log_Out"
                            icon: "box-arrow-right"
                        }
                        Repeater {
                            model: [{
                                    "operation": "ClickLogIn",
                                    "tag": "UI_Settings_Log_In",
                                    "panel": logIn
                                }, {
                                    "operation": "ClickRegister",
                                    "tag": "UI_Settings_Register",
                                    "panel": register
                                }, {
                                    "operation": "ClickForgotPassword",
                                    "tag": "UI_Account_Forgot_Password",
                                    "panel": forgotten
                                }]

                            ListRow {
                                width: parent.width
                                visible: !info.loggedIn
                                operation: modelData.operation
                                label.tag: modelData.tag
                                selected: modelData.panel.visible
                            }
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                WayIn {
                    id: logIn

                    headingTag: "UI_Settings_Log_In"
                    lineTag: "UI_Account_Window_Log_In_Line"
                    buttonTag: "UI_Settings_Log_In"
                    buttonOperation: "OpenLogIn"
                    icon: "person-circle"
                }
                WayIn {
                    id: register

                    visible: false
                    headingTag: "UI_Settings_Register"
                    lineTag: "UI_Account_Window_Register_Line"
                    buttonTag: "UI_Settings_Register"
                    buttonOperation: "OpenRegister"
                }
                WayIn {
                    id: forgotten

                    visible: false
                    headingTag: "UI_Account_Forgot_Password_Title"
                    lineTag: "UI_Account_Window_Forgotten_Line"
                    buttonTag: "UI_Account_Send"
                    buttonOperation: "OpenForgottenPassword"
                }
            }
        }
    }
}
