import QtQuick
import Quillmere

SettingsWindow {
    soundToggle: sound
    musicToggle: music
    autoSaveToggle: autoSave
    currentLanguageLbl: languageName
    profileLbl: profile
    logInBtn: logIn
    registerBtn: register
    logOutBtn: logOut
    deleteBtn: deleteAccount
    debugClearScenariosBtn: clearServer
    debugClearScenariosAmountLbl: clearServer.label

    MessageBox {
        headingTag: "UI_Settings"
        badgeIcon: "gear"
        closeOperation: "ClickClose"
        panelWidth: 720

        extra: Column {
            width: parent.width
            spacing: Theme.unit

            AudioToggle {
                id: sound

                width: parent.width
                height: Theme.touch
                OnOffSwitch {
                    anchors.fill: parent
                    tag: "UI_Settings_Sound"
                    on: sound.isOn
                }
            }
            AudioToggle {
                id: music

                width: parent.width
                height: Theme.touch
                OnOffSwitch {
                    anchors.fill: parent
                    tag: "UI_Settings_Music"
                    on: music.isOn
                }
            }
            AudioToggle {
                id: autoSave

                width: parent.width
                height: Theme.touch
                OnOffSwitch {
                    anchors.fill: parent
                    tag: "UI_Settings_AutoSave"
                    on: autoSave.isOn
                }
            }
            Item {
                width: parent.width
                height: Theme.touch

                Label {
                    anchors.left: parent.left
                    anchors.right: languageName.left
                    height: parent.height
                    tag: "UI_Language"
                }
                Label {
                    id: languageName

                    anchors.right: changeLanguage.left
                    anchors.rightMargin: Theme.unit * 2
                    height: parent.height
                    width: implicitWidth
                    bold: true
                    color: Theme.accent
                }
                TextButton {
                    id: changeLanguage

                    anchors.right: parent.right
                    operation: "ClickChangeLanguage"
                    tag: "UI_Settings_Change_Language"
                    icon: "translate"
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.outline
            }
            Label {
                id: profile

                width: parent.width
                height: Theme.unit * 5
                visible: shownText !== ""
                color: Theme.inkMuted
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.unit * 2

                TextButton {
                    id: clearServer

                    operation: "ClickClearServerScenarios"
                    destructive: true
                }
                TextButton {
                    id: deleteAccount

                    operation: "ClickDelete"
                    tag: "UI_Settings_Delete_Account"
                    destructive: true
                }
                TextButton {
                    id: logOut

                    operation: "ClickLogOut"
                    tag: "UI_Settings_Log_Out"
                    icon: "box-arrow-right"
                }
                TextButton {
                    id: register

                    operation: "ClickRegister"
                    tag: "UI_Settings_Register"
                }
                TextButton {
                    id: logIn

                    operation: "ClickLogIn"
                    tag: "UI_Settings_Log_In"
                    icon: "person-circle"
                    primary: true
                }
            }
        }
    }
}
