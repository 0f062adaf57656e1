#include "AccountFixture.h"
#include "shell/text/CLocalisationManager.h"

using namespace accounttest;
using Fault = AccountStandIn::Fault;

TEST_F(AccountTest, LogInKeepsTheSessionAsksTheQuotaThenAnnouncesItself) {
    service->maxPublished = 7;
    service->AddAccount("a@x.example", "Ann", "pw");
    QStringList events;
    // The count is taken when the event fires, so the text fixes the order: log-in and quota make
    // 2, and a list fetch sent earlier would make it 3.
    Subscription onLogIn = User::onLogIn.Add(
        [&](User*) { events << "login after " + QString::number(service->requests.size()) + " requests"; });
    Subscription onStatus =
        User::onUserStatusChange.Add([&](User* user) { events << (user->isLoggedIn() ? "signed in" : "signed out"); });
    AccountOutcome outcome;
    Routine login = Me().LogIn("a@x.example", "pw", &outcome);
    ASSERT_TRUE(Finish(login));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(outcome.ok);
    // The quota request finished before the announcement; the list fetch follows it.
    EXPECT_EQ(events, (QStringList{"login after 2 requests", "signed in"}));
    EXPECT_EQ(service->requests[1].path, "morbex/scenarios/creator/info");
    EXPECT_EQ(service->requests[2].path, "morbex/scenarios");
    EXPECT_EQ(Me().username(), "Ann");
    EXPECT_EQ(Me().email(), "a@x.example");
    EXPECT_EQ(Me().scenarioServerLimit, 7);
    EXPECT_EQ(Settings::GetString(User::USEREMAIL_PP_KEY), "a@x.example");
    EXPECT_EQ(MemoryKeeper::Stored(), Me().sessionId());
    EXPECT_FALSE(Settings::HasKey(User::SESSION_ID_PP_KEY));

    // The next start signs in again with the kept session and sends no password.
    User::Shutdown();
    service->requests.clear();
    User::Init();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Me().isLoggedIn());
    // The requests were cleared before Init(), so entry 0 belongs to the restart. With no request
    // at all, value(0) gives an empty one and the token check fails instead of indexing out of
    // range.
    const auto again = RequestsTo("account/login").value(0);
    EXPECT_EQ(again.form.value("token"), *MemoryKeeper::Stored());
    EXPECT_FALSE(again.form.contains("password"));
}

TEST_F(AccountTest, AFailedLogInForgetsTheKeptSessionButNotTheSignedInOne) {
    SignIn();
    const QString sid = Me().sessionId();
    QStringList errors;
    Subscription onError = User::onError.Add([&](const QString& message) { errors << message; });
    Routine wrong = Me().LogIn("author@x.example", "wrong");
    ASSERT_TRUE(Finish(wrong));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(errors, QStringList{"Wrong e-mail address or password"});
    // The two copies of the session part ways here: the kept one is dropped, so the restart below
    // begins signed out, while the running sign-in goes on with the same id.
    EXPECT_FALSE(MemoryKeeper::Stored().has_value());
    EXPECT_EQ(Me().sessionId(), sid);

    // An accepted reply without a session is no sign-in.
    User::Shutdown();
    User::Init();
    service->AddAccount("b@x.example", "b", "pw");
    service->loginWithoutSession = true;
    AccountOutcome outcome;
    Routine noSid = Me().LogIn("b@x.example", "pw", &outcome);
    ASSERT_TRUE(Finish(noSid));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "The account service sent no session. Please try again.");
    EXPECT_FALSE(Me().isLoggedIn());

    // A quota that cannot be had leaves the one there was.
    service->loginWithoutSession = false;
    service->maxPublished = 8;
    // The log-in itself succeeds; just the quota reply is garbled. No quota has arrived since the
    // restart, so the limit still has its default and the 8 is not taken over.
    service->FailNext("morbex/scenarios/creator/info", Fault::Garble);
    Routine noQuota = Me().LogIn("b@x.example", "pw", &outcome);
    ASSERT_TRUE(Finish(noQuota));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(Me().scenarioServerLimit, User::DEFAULT_SERVER_LIMIT);
}

// The keys are written after Shutdown() because Init() reads them. A stored password wins over a
// session id in the settings, and both keys are gone afterwards, so the password serves a single
// start.
TEST_F(AccountTest, StartUpUsesAnOldStoredPasswordOnceAndNothingElse) {
    service->AddAccount("old@x.example", "old", "legacy-pw");
    User::Shutdown();
    Settings::SetString(User::USEREMAIL_PP_KEY, "old@x.example");
    Settings::SetString(User::PASSWORD_PP_KEY, "legacy-pw");
    Settings::SetString(User::SESSION_ID_PP_KEY, "stale-session");
    User::Init();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Settings::HasKey(User::PASSWORD_PP_KEY));
    EXPECT_FALSE(Settings::HasKey(User::SESSION_ID_PP_KEY));
    const auto logins = RequestsTo("account/login");
    // Had "stale-session" been tried first, there would be two log-ins.
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].form.value("password"), "legacy-pw");
    EXPECT_TRUE(Me().isLoggedIn());

    // Nothing stored: nothing is sent.
    User::Shutdown();
    Settings::DeleteKey(User::USEREMAIL_PP_KEY);
    // The log-in above kept a new session and the password key is already gone, so the address and
    // this session are what is left to clear.
    MemoryKeeper::Stored().reset();
    service->requests.clear();
    User::Init();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(service->requests.isEmpty());
    EXPECT_FALSE(Me().isLoggedIn());
}

TEST_F(AccountTest, WithoutAKeyringTheSignInLastsOneRun) {
    // Set before SignIn(), so the new session cannot be stored. The log-in must still succeed, and
    // the next start, having no session, must send nothing.
    MemoryKeeper::Broken() = true;
    SignIn();
    EXPECT_TRUE(Me().isLoggedIn());
    User::Shutdown();
    service->requests.clear();
    User::Init();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Me().isLoggedIn());
    EXPECT_TRUE(service->requests.isEmpty());
}

// Quota, list and terms are given values first, because a reset to the starting state could not be
// seen otherwise.
TEST_F(AccountTest, LogOutForgetsTheAccountAndItsLists) {
    service->AddAccount("author@x.example", "author", "s3cret-pw");
    service->AddScenario("author@x.example", {{"title", "Mine"}, {"visibility", 0}}, {{"scenario.txt", "x"}});
    service->maxPublished = 9;
    SignIn();
    ASSERT_EQ(Me().publishedScenarios.size(), 1u);
    User::AgreeToTerms();
    std::vector<std::pair<std::size_t, User::UpdateType>> updates;
    // Subscribed after the sign-in, so updates from its list fetch are not counted. The size is
    // noted at once because the list may change after the callback.
    Subscription onUpdate = User::onScenariosUpdated.Add(
        [&](const User::ScenarioList& list, User::UpdateType type) { updates.emplace_back(list.size(), type); });
    Me().LogOut();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Me().isLoggedIn());
    EXPECT_TRUE(Me().email().isNull());
    EXPECT_TRUE(Me().publishedScenarios.empty());
    EXPECT_EQ(Me().scenarioServerLimit, User::DEFAULT_SERVER_LIMIT);
    EXPECT_FALSE(Me().scenarioInfo().has_value());
    EXPECT_FALSE(User::HasAgreedToTerms());
    EXPECT_FALSE(MemoryKeeper::Stored().has_value());
    EXPECT_FALSE(Settings::HasKey(User::USEREMAIL_PP_KEY));
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], std::make_pair(std::size_t(0), User::UpdateType::None));
    // The request names the account that was signed in, although it is already forgotten.
    EXPECT_EQ(RequestsTo("account/logout").value(0).query.value("email"), "author@x.example");
    EXPECT_TRUE(service->SessionsOf("author@x.example").isEmpty());
}

// The erasure may have happened whatever came back, so the app signs out whatever it was, and says what the
// service answered: its refusal in its own words, a lost or unreadable answer as unconfirmed, never "may have
// arrived" (there is no second try to warn of).
TEST_F(AccountTest, ErasureSignsOutWhateverTheAnswerAndSaysWhatItWas) {
    const QString signedOut = CLocalisationManager::GetText("UI_Account_Erase_Signed_Out");
    const QString unconfirmed = CLocalisationManager::GetText("UI_Account_Erase_Unconfirmed");
    // The last field says whether the service carried out the erasure, whatever the app hears:
    // with LoseAnswer the account is gone though no answer came, with the other faults it is still
    // there.
    struct Case {
        Fault fault;
        QString answer;
        bool erased;
    };
    for (const Case& c : {Case{Fault::Refuse, "The stand-in refuses this request", false},
                          Case{Fault::LoseAnswer, unconfirmed, true}, Case{Fault::Drop, unconfirmed, false},
                          Case{Fault::ServerError, unconfirmed, false}, Case{Fault::Empty, unconfirmed, false}}) {
        SCOPED_TRACE(int(c.fault));
        SignIn();
        service->FailNext("account/erasure/erase", c.fault);
        AccountOutcome outcome;
        Routine erase = Me().DeleteAccountCo(&outcome);
        ASSERT_TRUE(Finish(erase));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, c.answer + u' ' + signedOut);
        EXPECT_FALSE(Me().isLoggedIn());
        EXPECT_FALSE(MemoryKeeper::Stored().has_value());
        EXPECT_EQ(service->accounts.contains("author@x.example"), !c.erased);
        // A count of 1 shows there was no silent retry. Clearing the requests below keeps the
        // count per pass, and ClearFaults() stops an unused fault from reaching the next case.
        EXPECT_EQ(RequestsTo("account/erasure/erase").size(), 1);
        service->requests.clear();
        service->ClearFaults();
        ASSERT_TRUE(Settle());
    }
}

// Both log-ins start before either is waited for, so they overlap. The first account owns a
// published entry and the second a backup, so an entry from the dropped log-in would show up in
// the wrong list.
TEST_F(AccountTest, AnEarlierSignInThatAnswersLateIsDropped) {
    service->AddAccount("first@x.example", "first", "pw");
    service->AddAccount("second@x.example", "second", "pw");
    service->AddScenario("first@x.example", {{"title", "First's"}, {"visibility", 0}}, {{"scenario.txt", "x"}});
    service->AddScenario("second@x.example", {{"title", "Second's"}, {"visibility", 2}}, {{"scenario.txt", "x"}});
    QStringList announced;
    Subscription onLogIn = User::onLogIn.Add([&](User* user) { announced << user->username(); });
    AccountOutcome first;
    AccountOutcome second;
    Routine a = Me().LogIn("first@x.example", "pw", &first);
    Routine b = Me().LogIn("second@x.example", "pw", &second);
    ASSERT_TRUE(RunUntil([&] { return a.Done() && b.Done(); }));
    ASSERT_TRUE(Settle());
    // The first password was right; this log-in fails because a newer one was started.
    EXPECT_FALSE(first.ok);
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(announced, QStringList{"second"});
    EXPECT_EQ(Me().username(), "second");
    EXPECT_TRUE(Me().publishedScenarios.empty());
    ASSERT_EQ(Me().backupScenarios.size(), 1u);
    EXPECT_EQ(Me().backupScenarios[0]->metaData.title, "Second's");
}
