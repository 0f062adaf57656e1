#include "account/windows/LoggingInWindow.h"

#include "account/windows/LogInWindow.h"
#include "account/windows/RegisterWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(LoggingInWindow)
QML_TYPE(RegisteringWindow)

Routine LoggingInWindow::Start(AccountOutcome* outcome) {
    return User::me().LogIn(Params().email, Params().password, outcome);
}

std::function<void()> LoggingInWindow::AfterSuccess() {
    const NextAction next = Params().nextAction;
    return [next] {
        auto* stack = WindowManager::instance();
        if (next == NextAction::BackUp)
            return; // the log-in window beneath stays
        if (next == NextAction::Nothing) {
            stack->CloseWindow(); // the log-in window, whose own close action follows
            return;
        }
        // Publishing goes on in place of the menu the sign-in started from, not above it.
        if (auto* login = stack->FindWindow<LogInWindow>()) {
            login->SetCloseFunc([] { ShareMenuWindow::StartGuarded(NextAction::Publish); });
            stack->CloseWindow(login);
            return;
        }
        ShareMenuWindow::StartGuarded(NextAction::Publish);
    };
}

Routine RegisteringWindow::Start(AccountOutcome* outcome) {
    return User::me().Register(Params().email, Params().username, Params().password, outcome);
}

std::function<void()> RegisteringWindow::AfterSuccess() {
    auto params = std::make_shared<RegisterConfirmEmailWindowParams>();
    params->nextAction = Params().nextAction;
    return [params] { WindowManager::instance()->OpenWindow<RegisterConfirmEmailWindow>(params, 1); };
}
