#include "account/windows/ForgotPasswordWindow.h"
#include "account/windows/AccountTexts.h"

#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(ForgotPasswordWindow)
QML_TYPE(ResendConfirmationWindow)
QML_TYPE(ForgotPasswordSubmissionWindow)

void MailRequestWindow::ClickSubmit() {
    const QString email = emailIpt->property("text").toString().trimmed();
    if (email.isEmpty())
        return ShowAlert(AccountText(QStringLiteral("UI_Account_Enter_Email")));
    buttonsGrp->setVisible(false);
    routines.Start(Submit(email));
}

Routine MailRequestWindow::Submit(QString email) {
    co_await Send(email, &outcome);
    if (!outcome.ok) {
        ShowAlert(outcome.message);
        buttonsGrp->setVisible(true);
        co_return;
    }
    auto params = std::make_shared<ForgotPasswordSubmissionWindowParams>();
    params->message = AccountText(SentTag());
    SetCloseFunc([params] { WindowManager::instance()->OpenWindowOverlay<ForgotPasswordSubmissionWindow>(params); });
    CloseSelf();
}

Routine ForgotPasswordWindow::Send(const QString& email, AccountOutcome* outcome) {
    return User::me().ForgotPassword(email, outcome);
}

Routine ResendConfirmationWindow::Send(const QString& email, AccountOutcome* outcome) {
    return User::me().ResendConfirmationCo(email, outcome);
}
