#include "account/windows/AccountProgressWindow.h"

#include "account/windows/SignInParams.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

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
    return [message] { ShowAlert(message); };
}
