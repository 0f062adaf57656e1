#pragma once
#include "account/windows/UIAccountInfo.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// The ways into an account on one screen: the account panel says who is signed in, and beside it one of three
/// panels leads to logging in, registering or asking for a new password. No screen leads here.
class AccountWindow : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, logInPanel)
    TEMPLATE_FIELD(QQuickItem, registerPanel)
    TEMPLATE_FIELD(QQuickItem, forgottenPasswordPanel)
    TEMPLATE_FIELD(UIAccountInfo, accountInfo)

public:
    enum class PanelType { LogIn = 0, Register = 1, ForgottenPassword = 2 };

    using QuillmereWindow::QuillmereWindow;
    void UpdatePanel(PanelType type);
    PanelType CurrentPanel() const { return current; }

    Q_INVOKABLE void ClickLogIn() { UpdatePanel(PanelType::LogIn); }
    Q_INVOKABLE void ClickRegister() { UpdatePanel(PanelType::Register); }
    Q_INVOKABLE void ClickForgottenPassword() { UpdatePanel(PanelType::ForgottenPassword); }
    Q_INVOKABLE void ClickMainMenu();
    /// The panels' buttons: the box of the panel's own way in, over this screen.
    Q_INVOKABLE void OpenLogIn();
    Q_INVOKABLE void OpenRegister();
    Q_INVOKABLE void OpenForgottenPassword();

protected:
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;
    void Enable() override;
    void Disable() override;

private:
    PanelType current = PanelType::LogIn;
    std::vector<Subscription> subscriptions;
};
