#pragma once
#include <QString>

#include "shell/menus/ShareMenuWindow.h"
#include "shell/windows/WindowParams.h"

// The records the sign-in windows are opened with. `nextAction` says what follows a successful sign-in; every
// window passes it on unchanged.
using NextAction = ShareMenuWindow::NextAction;

struct LogInWindowParams : WindowParams {
    NextAction nextAction = NextAction::Nothing;
};

struct LoggingInWindowParams : WindowParams {
    QString email;
    QString password;
    NextAction nextAction = NextAction::Nothing;
};

struct RegisterWindowParams : WindowParams {
    NextAction nextAction = NextAction::Nothing;
};

struct RegisteringWindowParams : WindowParams {
    QString email;
    QString username;
    QString password;
    NextAction nextAction = NextAction::Nothing;
};

struct RegisterConfirmEmailWindowParams : WindowParams {
    NextAction nextAction = NextAction::Nothing;
};

struct ForgotPasswordWindowParams : WindowParams {
    QString email;
};

struct ResendConfirmationWindowParams : WindowParams {
    QString email;
};

struct ForgotPasswordSubmissionWindowParams : WindowParams {
    QString message;
};
