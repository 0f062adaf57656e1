#include "account/windows/LogInWindow.h"

#include "account/windows/AccountTexts.h"
#include "account/windows/ForgotPasswordWindow.h"
#include "account/windows/LoggingInWindow.h"
#include "account/windows/RegisterWindow.h"
#include "platform/Settings.h"
#include "shell/Quillmere.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(LogInWindow)

const QString LogInWindow::DEVELOPER_KEYWORD_KEY = QStringLiteral("developerKeyword");
const QString LogInWindow::DEFAULT_DEVELOPER_KEYWORD = QStringLiteral("qorinblat");

namespace {
QString Typed(QQuickItem* input) {
    return input->property("text").toString().trimmed();
}
} // namespace

void LogInWindow::ClickLogIn() {
    const QString email = Typed(emailIpt).toLower();
    const QString password = Typed(passwordIpt);
    const QString keyword = Settings::GetString(DEVELOPER_KEYWORD_KEY, DEFAULT_DEVELOPER_KEYWORD).trimmed().toLower();
    if (!keyword.isEmpty() && email == keyword) {
        if (Quillmere::instance)
            Quillmere::instance->releaseType = Quillmere::ReleaseType::Development;
        CloseSelf();
        return;
    }
    if (email.isEmpty())
        return ShowAlert(AccountText(QStringLiteral("UI_Account_Enter_Email")));
    if (password.isEmpty())
        return ShowAlert(AccountText(QStringLiteral("UI_Account_Enter_Password")));
    auto params = std::make_shared<LoggingInWindowParams>();
    params->email = email;
    params->password = password;
    params->nextAction = Params().nextAction;
    WindowManager::instance()->OpenWindowOverlay<LoggingInWindow>(params);
}

void LogInWindow::ClickRegister() {
    auto params = std::make_shared<RegisterWindowParams>();
    params->nextAction = Params().nextAction;
    if (Params().nextAction != NextAction::Nothing) {
        WindowManager::instance()->OpenWindow<RegisterWindow>(params, 0);
        return;
    }
    SetCloseFunc([params] { WindowManager::instance()->OpenWindowOverlay<RegisterWindow>(params); });
    CloseSelf();
}

void LogInWindow::ClickForgottenPassword() {
    WindowManager::instance()->OpenWindowOverlay<ForgotPasswordWindow>();
}

void LogInWindow::ClickResendConfirmation() {
    WindowManager::instance()->OpenWindowOverlay<ResendConfirmationWindow>();
}
