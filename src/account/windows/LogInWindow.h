#pragma once
#include "account/windows/SignInParams.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// Asks for the e-mail address and the password, and leads on to registering, a new password or a new
/// confirmation mail. Typing the developer keyword instead of an address turns on the developer features.
class LogInWindow : public TypedWindow<LogInWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, emailIpt)
    TEMPLATE_FIELD(QQuickItem, passwordIpt)
    TEMPLATE_FIELD(QQuickItem, buttonsGrp)

public:
    static const QString DEVELOPER_KEYWORD_KEY;
    static const QString DEFAULT_DEVELOPER_KEYWORD;

    Q_INVOKABLE void ClickLogIn();
    Q_INVOKABLE void ClickRegister();
    Q_INVOKABLE void ClickForgottenPassword();
    Q_INVOKABLE void ClickResendConfirmation();
    Q_INVOKABLE void ClickBack() { CloseSelf(); }
    void NavigateBack() override {
        if (!HoldsTypedText())
            ClickBack();
    }
    void LoseFocus1() override { buttonsGrp->setVisible(false); }
    void GainFocus() override { buttonsGrp->setVisible(true); }
};
