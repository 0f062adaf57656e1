#include "account/windows/AccountWindow.h"

#include "account/windows/ForgotPasswordWindow.h"
#include "account/windows/LogInWindow.h"
#include "account/windows/RegisterWindow.h"
#include "account/windows/SignInParams.h"
#include "shell/menus/ShareMenuWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(AccountWindow)

Routine AccountWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    UpdatePanel(PanelType::LogIn);
    co_await QuillmereWindow::ProcessOpen(std::move(parameters), dir);
}

void AccountWindow::UpdatePanel(PanelType type) {
    current = type;
    logInPanel->setVisible(type == PanelType::LogIn);
    registerPanel->setVisible(type == PanelType::Register);
    forgottenPasswordPanel->setVisible(type == PanelType::ForgottenPassword);
}

void AccountWindow::Enable() {
    QuillmereWindow::Enable();
    subscriptions.push_back(accountInfo->onClickLogIn.Add([this] { UpdatePanel(PanelType::LogIn); }));
    subscriptions.push_back(accountInfo->onClickRegister.Add([this] { UpdatePanel(PanelType::Register); }));
    subscriptions.push_back(
        accountInfo->onClickForgottenPassword.Add([this] { UpdatePanel(PanelType::ForgottenPassword); }));
}

void AccountWindow::Disable() {
    subscriptions.clear();
    QuillmereWindow::Disable();
}

void AccountWindow::ClickMainMenu() {
    WindowManager::instance()->OpenWindow<ShareMenuWindow>(-1);
}

void AccountWindow::OpenLogIn() {
    WindowManager::instance()->OpenWindowOverlay<LogInWindow>(std::make_shared<LogInWindowParams>());
}

void AccountWindow::OpenRegister() {
    WindowManager::instance()->OpenWindowOverlay<RegisterWindow>(std::make_shared<RegisterWindowParams>());
}

void AccountWindow::OpenForgottenPassword() {
    WindowManager::instance()->OpenWindowOverlay<ForgotPasswordWindow>(std::make_shared<ForgotPasswordWindowParams>());
}
