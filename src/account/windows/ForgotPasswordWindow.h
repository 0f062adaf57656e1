#pragma once
#include "account/User.h"
#include "account/windows/SignInParams.h"
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/QuillmereWindow.h"

/// Asks for an e-mail address and sends one mail request for it, showing no buttons until the answer is in.
class MailRequestWindow : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, emailIpt)
    TEMPLATE_FIELD(QQuickItem, buttonsGrp)

public:
    using QuillmereWindow::QuillmereWindow;
    Q_INVOKABLE void ClickSubmit();
    Q_INVOKABLE void ClickBack() { CloseSelf(); }
    // Not while the request is out: the box waits for its answer.
    void NavigateBack() override {
        if (buttonsGrp->isVisible() && !HoldsTypedText())
            ClickBack();
    }

protected:
    virtual Routine Send(const QString& email, AccountOutcome* outcome) = 0;
    /// The tag of the note that the mail is on its way.
    virtual QString SentTag() const = 0;

private:
    Routine Submit(QString email);
    AccountOutcome outcome;
};

/// Asks the service to mail a new password.
class ForgotPasswordWindow : public MailRequestWindow {
    Q_OBJECT

protected:
    Routine Send(const QString& email, AccountOutcome* outcome) override;
    QString SentTag() const override { return QStringLiteral("UI_Nexus_Forgotten_Password_Sent"); }
};

/// Asks the service to mail the account's confirmation link again.
class ResendConfirmationWindow : public MailRequestWindow {
    Q_OBJECT

protected:
    Routine Send(const QString& email, AccountOutcome* outcome) override;
    QString SentTag() const override { return QStringLiteral("UI_Nexus_Resend_Confirmation_Sent"); }
};

/// Says that the mail is on its way.
class ForgotPasswordSubmissionWindow : public TypedWindow<ForgotPasswordSubmissionWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, mainLbl)

public:
    Q_INVOKABLE void ClickProceed() { CloseSelf(); }
    void NavigateBack() override { ClickProceed(); }

protected:
    void FillFromParams() override { mainLbl->SetText(Params().message); }
};
