#pragma once
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/audio/AudioToggle.h"
#include "shell/windows/QuillmereWindow.h"

struct SettingsWindowParams : WindowParams {
    /// Closing the box reopens the editor's menu box.
    bool isFromOptions = false;
};

/// The settings box most screens open over themselves: sound, music and autosave, the UI language, and the
/// account's buttons. Opening it changes nothing; each click on a switch applies and stores its value.
class SettingsWindow : public TypedWindow<SettingsWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(AudioToggle, soundToggle)
    TEMPLATE_FIELD(AudioToggle, musicToggle)
    TEMPLATE_FIELD(AudioToggle, autoSaveToggle)
    TEMPLATE_FIELD(AutoTranslateLabel, currentLanguageLbl)
    TEMPLATE_FIELD(AutoTranslateLabel, profileLbl)
    TEMPLATE_FIELD(QQuickItem, logInBtn)
    TEMPLATE_FIELD(QQuickItem, registerBtn)
    TEMPLATE_FIELD(QQuickItem, logOutBtn)
    TEMPLATE_FIELD(QQuickItem, deleteBtn)
    TEMPLATE_FIELD(QQuickItem, debugClearScenariosBtn)
    TEMPLATE_FIELD(AutoTranslateLabel, debugClearScenariosAmountLbl)

public:
    Q_INVOKABLE void ClickClose();
    Q_INVOKABLE void ClickChangeLanguage();
    Q_INVOKABLE void ClickLogIn();
    Q_INVOKABLE void ClickRegister();
    Q_INVOKABLE void ClickLogOut();
    Q_INVOKABLE void ClickDelete();
    Q_INVOKABLE void ClickClearServerScenarios();
    /// Closes the box onto the main menu, as a log-out outside the editor does.
    void CloseToMainMenu();
    void NavigateBack() override { ClickClose(); }
    void Refresh() override { RefreshLanguage(); }

    void RefreshProfile();

protected:
    void FillFromParams() override;
    void Enable() override;
    void Disable() override;

private:
    void RefreshLanguage();
    void LocalizeScene(const QString& language);

    Subscription soundChanged;
    Subscription musicChanged;
    Subscription autoSaveChanged;
    Subscription userChanged;
};
