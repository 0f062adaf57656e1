#pragma once
#include "account/windows/AccountProgressWindow.h"
#include "account/windows/SignInParams.h"
#include "platform/QmlType.h"

/// Signs in with what the log-in window was given, then carries on with what the sign-in was for.
class LoggingInWindow : public TypedWindow<LoggingInWindowParams, AccountProgressWindow> {
    Q_OBJECT

protected:
    Routine Start(AccountOutcome* outcome) override;
    std::function<void()> AfterSuccess() override;
};

/// Registers the account; on success the confirmation note follows, on failure the form stays for another try.
class RegisteringWindow : public TypedWindow<RegisteringWindowParams, AccountProgressWindow> {
    Q_OBJECT

protected:
    Routine Start(AccountOutcome* outcome) override;
    std::function<void()> AfterSuccess() override;
};
