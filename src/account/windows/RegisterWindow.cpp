#include "account/windows/RegisterWindow.h"

#include "account/windows/AccountTexts.h"
#include "account/windows/LogInWindow.h"
#include "account/windows/LoggingInWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(RegisterWindow)
QML_TYPE(RegisterConfirmEmailWindow)

namespace {
QString Typed(QQuickItem* input) {
    return input->property("text").toString().trimmed();
}
} // namespace

void OpenLogInAfter(Window* window, NextAction next, int dir) {
    auto params = std::make_shared<LogInWindowParams>();
    params->nextAction = next;
    if (next != NextAction::Nothing) {
        WindowManager::instance()->OpenWindow<LogInWindow>(params, dir);
        return;
    }
    window->SetCloseFunc([params] { WindowManager::instance()->OpenWindowOverlay<LogInWindow>(params); });
    WindowManager::instance()->CloseWindow(window);
}

void RegisterWindow::ClickRegister() {
    const QString email = Typed(emailIpt);
    const QString username = Typed(usernameIpt);
    const QString password = Typed(password1Ipt);
    if (email.isEmpty())
        return ShowAlert(AccountText(QStringLiteral("UI_Account_Invalid_Email")));
    if (username.isEmpty())
        return ShowAlert(AccountText(QStringLiteral("UI_Account_Invalid_Username")));
    if (password.size() < 3)
        return ShowAlert(AccountText(QStringLiteral("UI_Account_Password_Too_Short")));
    if (password != Typed(password2Ipt))
        return ShowAlert(AccountText(QStringLiteral("UI_Account_Passwords_Differ")));
    auto params = std::make_shared<RegisteringWindowParams>();
    params->email = email;
    params->username = username;
    params->password = password;
    params->nextAction = Params().nextAction;
    WindowManager::instance()->OpenWindowOverlay<RegisteringWindow>(params);
}

void RegisterWindow::ClickLogIn() {
    OpenLogInAfter(this, Params().nextAction, 0);
}

void RegisterConfirmEmailWindow::ClickLogIn() {
    OpenLogInAfter(this, Params().nextAction, 1);
}
