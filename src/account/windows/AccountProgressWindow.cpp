#include "account/windows/AccountProgressWindow.h"

#include "account/windows/SignInParams.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

void ShowAccountAlert(const QString& message) {
    auto params = std::make_shared<AccountAlertWindowParams>();
    params->message = message;
    WindowManager::instance()->OpenWindowOverlay<AccountAlertWindow>(params);
}

void AccountProgressWindow::OnAnimateInComplete() {
    routines.Start(Run());
}

Routine AccountProgressWindow::Run() {
    co_await Start(&outcome);
    Finish(outcome);
}

void AccountProgressWindow::Finish(const AccountOutcome& result) {
    SetCloseFunc(result.ok ? AfterSuccess() : AfterFailure(result.message));
    CloseSelf();
}

std::function<void()> AccountProgressWindow::AfterFailure(const QString& message) {
    return [message] { ShowAccountAlert(message); };
}
