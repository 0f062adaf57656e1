#pragma once
#include "account/User.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// Asks whether to erase the account. Yes waits for the service: only once it has erased the account is the
/// author signed out and told; a failure leaves the account and the sign-in as they were and says why.
class DeleteAccountWindow : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, buttonsGrp)

public:
    using QuillmereWindow::QuillmereWindow;
    Q_INVOKABLE void YesClicked();
    Q_INVOKABLE void NoClicked() { CloseSelf(); }
    Q_INVOKABLE void ClickBack() { CloseSelf(); }
    // Not once the erasure is asked for: only its answer ends the box.
    void NavigateBack() override {
        if (!busy)
            NoClicked();
    }
    void LoseFocus1() override { buttonsGrp->setVisible(false); }
    void GainFocus() override { buttonsGrp->setVisible(!busy); }

private:
    Routine Erase();
    AccountOutcome outcome;
    bool busy = false;
};

/// Confirms that the account was erased.
class DeleteAccConfirmationWindow : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, buttonsGrp)

public:
    using QuillmereWindow::QuillmereWindow;
    Q_INVOKABLE void OkClicked() { CloseSelf(); }
    Q_INVOKABLE void ClickBack() { CloseSelf(); }
    void NavigateBack() override { OkClicked(); }
    void LoseFocus1() override { buttonsGrp->setVisible(false); }
    void GainFocus() override { buttonsGrp->setVisible(true); }
};
