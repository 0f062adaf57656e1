/*
 * Signs the user in and out, registers and erases accounts, and fetches the creator quota. LogIn
 * and LogInSessionId send different credentials but share HandleLoginResponse, which takes over
 * the session, has it stored, waits for the quota, then starts fetching the lists and raises the
 * events. Each log-in and log-out advances signInGeneration, so a routine that compares its own
 * number after a wait knows whether its answer still counts. Results reach the waiting window
 * through AccountOutcome and other listeners through the static events.
 */
#include "account/User.h"

#include "account/SessionKeeper.h"
#include "account/VextorWebRequest.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "shell/text/CLocalisationManager.h"

namespace {
QString ReplacedMessage() {
    return CLocalisationManager::GetText(QStringLiteral("UI_Sign_In_Replaced"));
}

QString NoSessionMessage() {
    return CLocalisationManager::GetText(QStringLiteral("UI_Service_No_Session"));
}

// Field names go through fromLatin1, so they must be Latin-1 literals; the values keep their full
// text.
ServiceCallArgs Form(std::initializer_list<std::pair<const char*, QString>> fields) {
    ServiceCallArgs args;
    for (const auto& [name, value] : fields)
        args.form.append({QString::fromLatin1(name), value});
    return args;
}

ServiceCallArgs Query(const QString& value) {
    ServiceCallArgs args;
    args.query = QStringList{value};
    return args;
}
} // namespace

// Every routine here may outlive the shared object (a window can hold it), so each one checks after every wait
// that the object is still there before it touches it.

void User::Fail(AccountOutcome* outcome, const QString& message, bool raise) {
    // An empty message is replaced here, which keeps the promise that a failed outcome has a text.
    // With `raise` false only the waiting caller learns of the failure, and onError stays silent.
    const QString text = message.isEmpty() ? ServiceReply::PleaseTryAgain() : message;
    qCInfo(logAccount).noquote() << "An account request failed:" << text;
    if (outcome)
        *outcome = {true, false, text};
    if (raise)
        onError.Raise(text);
}

void User::Succeed(AccountOutcome* outcome) {
    if (outcome)
        *outcome = {true, true, {}};
}

Routine User::RestoreSessionCo() {
    // Taken before the first wait, while the object surely exists. It needs an object owned by a
    // shared_ptr, as Init makes it; otherwise the pointer is empty and the routine would stop at
    // its first check.
    const auto self = weak_from_this();
    const QString email = Settings::GetString(USEREMAIL_PP_KEY);
    if (Settings::HasKey(PASSWORD_PP_KEY)) {
        // An older version kept the password; it is used once and forgotten.
        const QString password = Settings::GetString(PASSWORD_PP_KEY);
        // Both keys go before the request is sent, so the password is not tried again at the next
        // start, even when the app closes before the answer comes.
        Settings::DeleteKey(PASSWORD_PP_KEY);
        Settings::DeleteKey(SESSION_ID_PP_KEY);
        co_await LogIn(email, password);
        co_return;
    }
    if (Settings::HasKey(SESSION_ID_PP_KEY)) {
        // A session id in the plain settings file moves to the keyring by way of the next successful log-in.
        const QString sessionId = Settings::GetString(SESSION_ID_PP_KEY);
        Settings::DeleteKey(SESSION_ID_PP_KEY);
        co_await LogInSessionId(email, sessionId);
        co_return;
    }
    CredentialResult stored;
    co_await SessionKeeper::Instance().Read(&stored);
    // The expiry check covers the wait on the keyring. A failed read and an empty secret both mean
    // that there is nothing to restore, and the app stays signed out without a message.
    if (self.expired() || !stored.ok || stored.secret.isEmpty())
        co_return;
    co_await LogInSessionId(email, stored.secret);
}

Routine User::ForgetStoredSession() {
    // The keeper writes here until it is done, so the result has to live in this routine although
    // nobody reads it.
    CredentialResult result;
    co_await SessionKeeper::Instance().Delete(&result);
}

Routine User::KeepSession(QString sessionId) {
    CredentialResult result;
    co_await SessionKeeper::Instance().Store(sessionId, &result);
    if (!result.ok)
        qCInfo(logAccount) << "The session cannot be kept in the keyring; the sign-in lasts until the app closes";
}

Routine User::LogIn(QString email, QString password, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    // Advanced before the wait, so the latest attempt wins: if a first log-in takes 1 and a second
    // takes 2, the first one's answer finds 1 != 2 and is dropped, in whatever order the two
    // arrive.
    const std::uint64_t generation = ++signInGeneration;
    ServiceReply reply;
    const ServiceCallArgs args = Form({{"email", email}, {"password", password}});
    co_await VextorWebRequest::Exchange(ServiceCall::LogIn, args, &reply);
    if (self.expired())
        co_return;
    co_await HandleLoginResponse(email, std::move(reply), generation, outcome);
}

Routine User::LogInSessionId(QString email, QString sessionId, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    const std::uint64_t generation = ++signInGeneration;
    ServiceReply reply;
    const ServiceCallArgs args = Form({{"email", email}, {"token", sessionId}});
    co_await VextorWebRequest::Exchange(ServiceCall::LogInSessionId, args, &reply);
    // The outcome is left untouched here, so its `done` stays false when the shared object went
    // away during the request.
    if (self.expired())
        co_return;
    co_await HandleLoginResponse(email, std::move(reply), generation, outcome);
}

Routine User::HandleLoginResponse(QString email, ServiceReply reply, std::uint64_t generation,
                                  AccountOutcome* outcome) {
    const auto self = weak_from_this();
    if (generation != signInGeneration) {
        // A later log-in or a log-out came first; this answer is no longer wanted.
        Fail(outcome, ReplacedMessage(), false);
        co_return;
    }
    LogInResponse record;
    if (reply.HasRecord())
        record.Read(reply.record);
    // isLoggedIn tests for a null id, so an empty one that is not null would count as signed in.
    // An accepted reply without an id is therefore turned into a refusal before any member
    // changes.
    if (reply.IsAccepted() && record.sid.isEmpty()) {
        reply.kind = ServiceReply::Kind::Refused;
        reply.error = NoSessionMessage();
    }
    if (!reply.IsAccepted()) {
        StartOnRoot(ForgetStoredSession());
        Fail(outcome, reply.FailureMessage());
        co_return;
    }
    mUsername = record.username;
    // Must be set before GetScenarioInfoCo starts, which sends this id as its query.
    mSessionId = record.sid;
    mUserId = record.uid;
    mEmail = email;
    Settings::SetString(USEREMAIL_PP_KEY, mEmail);
    // Started on the root rather than awaited, so the log-in does not wait for the keyring and
    // succeeds even when the id cannot be stored.
    StartOnRoot(KeepSession(mSessionId));

    // Awaited so that scenarioServerLimit is up to date when the log-in handlers run. A quota that
    // cannot be fetched does not fail the log-in.
    co_await GetScenarioInfoCo(generation);
    if (self.expired())
        co_return;
    if (generation != signInGeneration) {
        Fail(outcome, ReplacedMessage(), false);
        co_return;
    }
    StartOnRoot(FetchScenariosCo());
    // Filled in before the events, whose handlers run synchronously and may look at the outcome.
    // The lists may still be on their way at this point.
    Succeed(outcome);
    onLogIn.Raise(this);
    onUserStatusChange.Raise(this);
}

Routine User::GetScenarioInfoCo(std::uint64_t generation) {
    const auto self = weak_from_this();
    ServiceReply reply;
    const ServiceCallArgs args = Query(mSessionId);
    co_await VextorWebRequest::Exchange(ServiceCall::CreatorInfo, args, &reply);
    // The expiry test has to come first, because signInGeneration is itself a member of the
    // object.
    if (self.expired() || generation != signInGeneration)
        co_return;
    if (!reply.IsAccepted()) {
        qCInfo(logAccount).noquote() << "The creator quota was not received:" << reply.FailureMessage();
        // Only the problem text changes on failure; a quota and limit received earlier in the
        // session stay in force.
        creatorInfoProblem =
            CLocalisationManager::GetText(QStringLiteral("UI_Quota_Not_Fetched")) + u' ' + reply.FailureMessage();
        co_return;
    }
    ScenarioInfoResponse info;
    info.Read(reply.record);
    scenarioInfoResp = info;
    scenarioServerLimit = info.maxPublishedScenarios;
    creatorInfoProblem.clear();
}

void User::GetScenarioInfo() {
    StartOnRoot(GetScenarioInfoCo(signInGeneration));
}

// Leaves the session and signInGeneration alone, so registering neither signs anyone in nor
// cancels a log-in under way.
Routine User::Register(QString email, QString username, QString password, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    ServiceReply reply;
    const ServiceCallArgs args = Form({{"email", email}, {"username", username}, {"password", password}});
    co_await VextorWebRequest::Exchange(ServiceCall::Register, args, &reply);
    if (self.expired())
        co_return;
    if (!reply.IsAccepted()) {
        Fail(outcome, reply.FailureMessage());
        co_return;
    }
    Succeed(outcome);
    onRegister.Raise(REGISTER_MESSAGE);
}

namespace {
// Uses only its own locals, the caller's outcome and static events, so it needs no check that the
// shared object still exists. Both callers report through the forgot-password events, and a
// failure does not reach onError.
Routine MailRequest(ServiceCall call, QString email, AccountOutcome* outcome) {
    ServiceReply reply;
    const ServiceCallArgs args = Query(email);
    co_await VextorWebRequest::Exchange(call, args, &reply);
    if (!reply.IsAccepted()) {
        const QString message = reply.FailureMessage();
        if (outcome)
            *outcome = {true, false, message};
        User::onForgotPasswordError.Raise(message);
        co_return;
    }
    if (outcome)
        *outcome = {true, true, {}};
    // On success too, the text for the handlers is taken from the reply's `error` field.
    User::onForgotPassword.Raise(reply.error);
}
} // namespace

Routine User::ForgotPassword(QString email, AccountOutcome* outcome) {
    return MailRequest(ServiceCall::ForgotPassword, std::move(email), outcome);
}

Routine User::ResendConfirmationCo(QString email, AccountOutcome* outcome) {
    return MailRequest(ServiceCall::ResendConfirmation, std::move(email), outcome);
}

void User::ResendConfirmation(const QString& email) {
    StartOnRoot(ResendConfirmationCo(email));
}

namespace {
// The reply is not looked at: the app has already signed out on its side, whatever the service
// answers.
Routine LogOutCo(QString email) {
    ServiceReply reply;
    const ServiceCallArgs args = Query(email);
    co_await VextorWebRequest::Exchange(ServiceCall::LogOut, args, &reply);
}
} // namespace

void User::LogOut() {
    // Copied first, because the request at the end still needs the address after the member is
    // cleared.
    const QString email = mEmail;
    // From here on, replies to log-in and quota requests still in flight no longer match and are
    // dropped.
    ++signInGeneration;
    mEmail = QString();
    mUsername = QString();
    // A default QString is null, which is what makes isLoggedIn false.
    mSessionId = QString();
    // The next account must not see this one's lists or quota.
    publishedScenarios.clear();
    backupScenarios.clear();
    scenarioInfoResp.reset();
    scenarioServerLimit = DEFAULT_SERVER_LIMIT;
    creatorInfoProblem.clear();
    listsProblem.clear();
    unfinishedUploads.clear();
    Settings::DeleteKey(USEREMAIL_PP_KEY);
    Settings::DeleteKey(SESSION_ID_PP_KEY);
    Settings::DeleteKey(PASSWORD_PP_KEY);
    StartOnRoot(ForgetStoredSession());
    UnagreeToTerms();
    // Raised only after the members and settings are cleared, so handlers that query the object
    // find it signed out.
    onUserStatusChange.Raise(this);
    onScenariosUpdated.Raise(ScenarioList{}, UpdateType::None);
    StartOnRoot(LogOutCo(email));
    if (logOutNavigation)
        logOutNavigation();
}

Routine User::DeleteAccountCo(AccountOutcome* outcome) {
    const auto self = weak_from_this();
    // Read but not advanced, since the session goes on while the service answers. If it is 4 here
    // and a new log-in makes it 5 during the wait, the new session is not signed out.
    const std::uint64_t generation = signInGeneration;
    ServiceReply reply;
    const ServiceCallArgs args = Query(mSessionId);
    co_await VextorWebRequest::Exchange(ServiceCall::DeleteAccount, args, &reply);
    if (self.expired())
        co_return;
    // The erasure may have happened whatever came back, and the session with it: the app signs out either way,
    // and a second request is never needed.
    if (generation == signInGeneration && isLoggedIn())
        LogOut();
    if (reply.IsAccepted()) {
        Succeed(outcome);
        co_return;
    }
    // The service's own reason is shown only when there is one to show. A refusal whose text is
    // just spaces, with no explanation and no connection failure, gets the message that the
    // erasure is unconfirmed.
    const bool knownWhy = (reply.kind == ServiceReply::Kind::Refused && !reply.error.trimmed().isEmpty()) ||
                          reply.failure == HttpReply::Failure::NoConnection ||
                          reply.failure == HttpReply::Failure::Insecure || !reply.explanation.isEmpty();
    const QString answer = knownWhy ? reply.FailureMessage()
                                    : CLocalisationManager::GetText(QStringLiteral("UI_Account_Erase_Unconfirmed"));
    // Passed with `raise` false, so only the window that asked for the erasure shows the text; the
    // second sentence tells the author of the sign-out.
    Fail(outcome, answer + u' ' + CLocalisationManager::GetText(QStringLiteral("UI_Account_Erase_Signed_Out")), false);
}
