#pragma once
#include "account/windows/SignInParams.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// The registration form: e-mail address, user name and the password twice.
class RegisterWindow : public TypedWindow<RegisterWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, usernameIpt)
    TEMPLATE_FIELD(QQuickItem, emailIpt)
    TEMPLATE_FIELD(QQuickItem, password1Ipt)
    TEMPLATE_FIELD(QQuickItem, password2Ipt)
    TEMPLATE_FIELD(QQuickItem, buttonsGrp)

public:
    Q_INVOKABLE void ClickRegister();
    Q_INVOKABLE void ClickLogIn();
    Q_INVOKABLE void ClickBack() { CloseSelf(); }
    void NavigateBack() override {
        if (!HoldsTypedText())
            ClickBack();
    }
    void LoseFocus1() override { buttonsGrp->setVisible(false); }
    void GainFocus() override { buttonsGrp->setVisible(true); }
};

/// Tells that the account waits for the mail's confirmation, and leads on to logging in.
class RegisterConfirmEmailWindow : public TypedWindow<RegisterConfirmEmailWindowParams, QuillmereWindow> {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickLogIn();
    // Its one way on is also the way out.
    void NavigateBack() override { ClickLogIn(); }
};

/// Opens the log-in form after a registration step: in place of the current screen when the sign-in is for
/// publishing or backing up, otherwise over what lies beneath once `window` has closed.
void OpenLogInAfter(Window* window, NextAction next, int dir);
