/*
 * Runs the sign-in, registration and password reset forms of the scenario manager. A click checks
 * the input, locks the form and starts a routine that calls the User. Results come back either in
 * an AccountOutcome or through the User's signals, which the constructors subscribe to. The Closed
 * state marks a request under way and makes further log-in and register clicks return at once.
 */
#include "account/windows/UIScenarioManagerPanels.h"

#include "account/windows/UIScenarioManagerWindow.h"

#include <QRegularExpression>

QML_TYPE(UIScenarioManager_LogIn)
QML_TYPE(UIScenarioManager_Register)
QML_TYPE(UIScenarioManager_ForgottenPassword)

namespace {
void BackToScenarios() {
    // The panels can outlive or lack a manager window, in which case there is nothing to switch.
    if (UIScenarioManagerWindow::instance)
        UIScenarioManagerWindow::instance->UpdatePanel(int(UIScenarioManagerWindow::PanelType::Scenarios));
}

QString Verifying() {
    return QStringLiteral("Verifying...");
}

QString Sent() {
    return QStringLiteral("Sent");
}
} // namespace

bool UIScenarioManagerPanel::IsValidEmail(const QString& email) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([A-Z|a-z|0-9](\.|_){0,1})+[A-Z|a-z|0-9]\@([A-Z|a-z|0-9])+((\.){0,1}[A-Z|a-z|0-9]){2}\.[a-z]{2,20}$)"));
    return pattern.match(email).hasMatch();
}

void UIScenarioManagerPanel::UpdateState(PanelState value) {
    state = value;
    // The button goes away in the Error state too, until an edit brings the panel back to Open.
    buttonShown = state == PanelState::Open;
    Q_EMIT changed();
}

void UIScenarioManagerPanel::Say(const QString& text) {
    errorText = text;
    Q_EMIT changed();
}

void UIScenarioManagerPanel::SetError(const QString& message) {
    UpdateState(PanelState::Error);
    Say(message);
}

void UIScenarioManagerPanel::OnValueChanged() {
    // Edits during a request are ignored, since returning to Open would unlock the form while the
    // answer is pending.
    if (state != PanelState::Closed)
        UpdateState(PanelState::Open);
}

void UIScenarioManagerPanel::ClickClose() {
    BackToScenarios();
}

UIScenarioManager_LogIn::UIScenarioManager_LogIn(QQuickItem* parent) : UIScenarioManagerPanel(parent) {
    onError = User::onError.Add([this](const QString& message) {
        // The signal belongs to the User, not to this panel, so a message is taken only while this
        // panel waits for an answer. SetError then ends the wait.
        if (state == PanelState::Closed)
            SetError(message);
    });
    onDone = User::onLogIn.Add([](User*) { BackToScenarios(); });
}

bool UIScenarioManager_LogIn::Verify(const QString& email, const QString& password) {
    if (!email.isEmpty() && !IsValidEmail(email)) {
        SetError(QStringLiteral("Invalid email address"));
        return false;
    }
    if (!email.isEmpty() && !password.isEmpty())
        return true;
    SetError(QStringLiteral("Please enter password"));
    return false;
}

void UIScenarioManager_LogIn::ClickLogIn(const QString& email, const QString& password) {
    if (state == PanelState::Closed)
        return;
    routines.Start(TryLogInCo(email.trimmed(), password.trimmed()));
}

// The strings are taken by value because the coroutine goes on after its caller's temporaries are
// gone.
Routine UIScenarioManager_LogIn::TryLogInCo(QString email, QString password) {
    if (!Verify(email, password))
        co_return;
    UpdateState(PanelState::Closed);
    Say(Verifying());
    co_await Seconds(0.2);
    AccountOutcome outcome;
    co_await User::me().LogIn(email, password, &outcome);
    // Success needs no step here, as the onLogIn subscription leads back to the scenarios.
    if (!outcome.ok)
        SetError(outcome.message);
}

UIScenarioManager_Register::UIScenarioManager_Register(QQuickItem* parent) : UIScenarioManagerPanel(parent) {
    onError = User::onError.Add([this](const QString& message) {
        if (state == PanelState::Closed) {
            buttonShown = false;
            Say(message);
        }
    });
    onDone = User::onRegister.Add([this](const QString& message) {
        buttonShown = false;
        Say(message);
    });
}

bool UIScenarioManager_Register::Verify(const QString& email, const QString& username, const QString& password,
                                        const QString& confirm) {
    // The first failed check wins, so one message is shown at a time. The address is tested for
    // being empty before its form, and a null pointer means that everything passed.
    const char* failure = email.isEmpty()        ? "Please enter email"
                          : !IsValidEmail(email) ? "Invalid email address"
                          : username.isEmpty()   ? "Please enter username"
                          : password.isEmpty()   ? "Please enter password"
                          : password != confirm  ? "Passwords don't match"
                                                 : nullptr;
    if (!failure)
        return true;
    SetError(QString::fromLatin1(failure));
    return false;
}

void UIScenarioManager_Register::OnRegisterValueChanged() {
    // The state itself is left alone. A panel in Error can still be submitted, because
    // ClickRegister refuses only Closed.
    buttonShown = state != PanelState::Closed;
    if (state != PanelState::Closed)
        errorText.clear();
    Q_EMIT changed();
}

void UIScenarioManager_Register::ClickRegister(const QString& email, const QString& username, const QString& password,
                                               const QString& confirm) {
    if (state == PanelState::Closed)
        return;
    if (!Verify(email.trimmed(), username.trimmed(), password.trimmed(), confirm.trimmed()))
        return;
    routines.Start(TryRegisterCo(email.trimmed(), username.trimmed(), password.trimmed()));
}

Routine UIScenarioManager_Register::TryRegisterCo(QString email, QString username, QString password) {
    UpdateState(PanelState::Closed);
    Say(Verifying());
    co_await Seconds(0.2);
    // Handed to the User and not awaited, so the answer arrives through the onError and onRegister
    // subscriptions.
    User::me().StartOnRoot(User::me().Register(email, username, password));
}

void UIScenarioManager_ForgottenPassword::ClickSubmit(const QString& email) {
    // The hidden button is the lock here, in place of the state. It stays hidden after success and
    // failure alike, until OnValueChanged shows it again.
    if (!buttonShown)
        return;
    buttonShown = false;
    Q_EMIT changed();
    routines.Start(TrySubmitCo(email));
}

Routine UIScenarioManager_ForgottenPassword::TrySubmitCo(QString email) {
    co_await Seconds(0.2);
    AccountOutcome outcome;
    co_await User::me().ForgotPassword(email, &outcome);
    Say(outcome.ok ? Sent() : outcome.message);
}
