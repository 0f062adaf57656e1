/*
 * Tests the account boxes for log-in, registration, forgotten password and erasure, and the
 * account screen and panel that follow the sign-in state. A typical test types into named fields,
 * taps a button and waits for the next window by its name, because answers arrive some frames
 * later. Input that fails a check on the device must send nothing, so the service's request list
 * is looked at as well as the alert. Refusals from the service come up in the same alert window as
 * those checks.
 */
#include "WindowsFixture.h"
#include "account/windows/AccountWindow.h"
#include "account/windows/DeleteAccountWindow.h"
#include "account/windows/LogInWindow.h"
#include "account/windows/RegisterWindow.h"
#include "account/windows/SignInParams.h"
#include "account/windows/UIAccountInfo.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/text/CLocalisationManager.h"

namespace {
using namespace accounttest;
using Fault = AccountStandIn::Fault;

struct SignInWindows : AccountWindows {
    // The box gets closeFunc through its params, and an opener uses it to refresh itself. It may
    // be left empty, as the first log-in below does.
    void OpenLogIn(std::function<void()> closeFunc = {}) {
        auto params = std::make_shared<LogInWindowParams>();
        params->closeFunc = std::move(closeFunc);
        WindowManager::instance()->OpenWindowOverlay<LogInWindow>(params);
        ASSERT_TRUE(WaitFor([this] { return TopName() == "LogInWindow"; }));
    }
};

TEST_F(SignInWindows, LogInChecksWhatWasTypedThenSignsInAndCloses) {
    OpenLogIn();
    // The developer keyword, in any case and with blanks, switches the developer features on and sends nothing.
    Type("emailIpt", "  QorinBlat ");
    Tap("ClickLogIn");
    ASSERT_TRUE(WaitFor([this] { return TopName() != "LogInWindow"; }));
    EXPECT_EQ(app->root.releaseType, Quillmere::ReleaseType::Development);
    EXPECT_TRUE(service.requests.isEmpty());

    int refreshed = 0;
    OpenLogIn([&refreshed] { ++refreshed; });
    // Fields holding only blanks count as empty. Each case fills the other field, so its alert can
    // have only one cause.
    for (const auto& [email, password, alert] : std::vector<std::tuple<QString, QString, QString>>{
             {"  ", "pw", "Enter your email!"}, {"author@x.example", "  ", "Enter your password!"}}) {
        Type("emailIpt", email);
        Type("passwordIpt", password);
        Tap("ClickLogIn");
        ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
        EXPECT_EQ(AlertText(), alert);
        DismissAlert();
    }
    EXPECT_TRUE(service.requests.isEmpty());

    // A refusal shows the service's words above the form, which stays for another try.
    Type("emailIpt", " Author@X.example ");
    Type("passwordIpt", "wrong");
    Tap("ClickLogIn");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
    EXPECT_EQ(AlertText(), "Wrong e-mail address or password");
    EXPECT_EQ(service.requests.value(0).form.value("email"), "author@x.example");
    DismissAlert();
    EXPECT_EQ(TopName(), "LogInWindow");

    // The address typed before the refusal is still in its field, so only the password is entered
    // again, with blanks that must be stripped too.
    Type("passwordIpt", " s3cret-pw ");
    Tap("ClickLogIn");
    ASSERT_TRUE(WaitFor([this] { return !Open().contains("LogInWindow") && !Open().contains("LoggingInWindow"); }));
    EXPECT_TRUE(User::me().isLoggedIn());
    // Called once in all: neither the alerts nor the refusal ran it, only the close after the
    // successful sign-in.
    EXPECT_EQ(refreshed, 1);
}

TEST_F(SignInWindows, AFailureAtOnceStillClosesTheProgressBox) {
    // The variable is changed before Reset, and the log-in then fails with the not-set-up message
    // instead of waiting for an answer. The progress box must be taken down on this short path
    // too.
    qputenv("QUILLMERE_SERVICE_URL", "");
    AccountService::Reset();
    OpenLogIn();
    Type("emailIpt", "author@x.example");
    Type("passwordIpt", "s3cret-pw");
    Tap("ClickLogIn");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
    EXPECT_EQ(AlertText(), AccountService::NotSetUpMessage());
    EXPECT_FALSE(Open().contains("LoggingInWindow"));
}

TEST_F(SignInWindows, RegisteringChecksTheFormThenLeadsToTheLogIn) {
    auto params = std::make_shared<RegisterWindowParams>();
    params->nextAction = NextAction::BackUp;
    WindowManager::instance()->OpenWindowOverlay<RegisterWindow>(params);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "RegisterWindow"; }));
    struct Case {
        QString email, username, password1, password2, alert;
    };
    // Each row passes the checks before the one it names, which fixes their order: email,
    // username, length, match. The pair ab and ab matches but has 2 characters where 3 are needed;
    // abc and abd are long enough but differ.
    for (const Case& c :
         std::vector<Case>{{"", "", "abc", "abc", "Invalid email"},
                           {"new@x.example", " ", "abc", "abc", "Invalid username"},
                           {"new@x.example", "new", "ab", "ab", "Password must be at least 3 characters"},
                           {"new@x.example", "new", "abc", "abd", "Passwords do not match!"}}) {
        Type("emailIpt", c.email);
        Type("usernameIpt", c.username);
        Type("password1Ipt", c.password1);
        Type("password2Ipt", c.password2);
        Tap("ClickRegister");
        ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
        EXPECT_EQ(AlertText(), c.alert);
        DismissAlert();
    }
    EXPECT_TRUE(service.requests.isEmpty());
    Type("emailIpt", " New@x.example ");
    // The blanks sit on different sides, so the two passwords match only after both are stripped.
    Type("password1Ipt", " abc");
    Type("password2Ipt", "abc ");
    Tap("ClickRegister");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "RegisterConfirmEmailWindow"; }));
    EXPECT_TRUE(service.accounts.contains("New@x.example"));
    Tap("ClickLogIn");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "LogInWindow"; }));
}

TEST_F(SignInWindows, ARegistrationForPublishingEndsSignedInWithNoFormLeft) {
    auto params = std::make_shared<RegisterWindowParams>();
    params->nextAction = NextAction::Publish;
    WindowManager::instance()->OpenWindowOverlay<RegisterWindow>(params);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "RegisterWindow"; }));
    // In form data a bare + reads as a blank and a bare & starts the next field, so this address
    // survives registration and log-in only if it is encoded.
    Type("emailIpt", "a+b&c@x.example");
    Type("usernameIpt", "abc");
    Type("password1Ipt", "secret");
    Type("password2Ipt", "secret");
    Tap("ClickRegister");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "RegisterConfirmEmailWindow"; }));
    Tap("ClickLogIn");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "LogInWindow"; }));
    Type("emailIpt", "a+b&c@x.example");
    Type("passwordIpt", "secret");
    Tap("ClickLogIn");
    ASSERT_TRUE(WaitFor([this] { return User::me().isLoggedIn() && !Open().contains("LoggingInWindow"); }));
    EXPECT_EQ(User::me().email(), "a+b&c@x.example");
    // Looks through the whole stack, since a form left beneath another window would not show in
    // the top name.
    for (const char* gone : {"RegisterWindow", "RegisterConfirmEmailWindow", "LogInWindow"})
        EXPECT_FALSE(Open().contains(gone)) << gone;
}

TEST_F(SignInWindows, TheAccountPanelFollowsTheSignIn) {
    UIAccountInfo panel;
    int refreshes = 0;
    QObject::connect(&panel, &UIAccountInfo::refreshed, [&refreshes] { ++refreshes; });
    EXPECT_FALSE(panel.LoggedIn());
    EXPECT_TRUE(panel.Username().isEmpty());
    int logIns = 0;
    Subscription clicked = panel.onClickLogIn.Add([&logIns] { ++logIns; });
    panel.ClickLogIn();
    // The click only tells the subscribers; the panel does not sign in by itself. The sign-in
    // below reaches it separately, as a refresh.
    EXPECT_EQ(logIns, 1);

    // The routine gets a pointer to this outcome, which is declared first and so outlives it.
    AccountOutcome outcome;
    Routine login = User::me().LogIn("author@x.example", "s3cret-pw", &outcome);
    ASSERT_TRUE(WaitFor([&] { return login.Done(); }));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(panel.LoggedIn());
    EXPECT_EQ(panel.Username(), "author");
    panel.ClickLogOut();
    // Checked without a wait: logging out refreshes the panel before the call returns.
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(panel.LoggedIn());
}

TEST_F(SignInWindows, TheAccountScreenShowsOneWayInAtATimeAndFollowsTheSignIn) {
    WindowManager::instance()->OpenWindow<AccountWindow>();
    ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountWindow"; }));
    // Lists every visible panel of the three, so a comparison with one name also shows that the
    // other two are hidden.
    const auto shown = [this] {
        QStringList panels;
        for (const char* panel : {"logInPanel", "registerPanel", "forgottenPasswordPanel"})
            if (Top()->property(panel).value<QQuickItem*>()->isVisible())
                panels << panel;
        return panels;
    };
    EXPECT_EQ(shown(), QStringList{"logInPanel"});
    // The account panel's rows choose the panel; each panel's button opens its box over the screen.
    Tap("ClickRegister");
    EXPECT_EQ(shown(), QStringList{"registerPanel"});
    Tap("ClickForgotPassword");
    EXPECT_EQ(shown(), QStringList{"forgottenPasswordPanel"});
    Tap("OpenForgottenPassword");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "ForgotPasswordWindow"; })) << Open().join(" ").toStdString();
    Tap("ClickBack");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountWindow"; }));

    // Taken from the open screen before the sign-in, so the checks show that the existing panel
    // follows the change.
    auto* info = Top()->property("accountInfo").value<UIAccountInfo*>();
    SignIn();
    EXPECT_TRUE(info->LoggedIn());
    EXPECT_EQ(info->Username(), "author");
    Tap("ClickLogOut");
    EXPECT_FALSE(User::me().isLoggedIn());
    Tap("ClickMainMenu");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "ShareMenuWindow"; }));
}

TEST_F(SignInWindows, AMailRequestHidesTheButtonsUntilItsAnswer) {
    OpenLogIn();
    Tap("ClickForgottenPassword");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "ForgotPasswordWindow"; })) << Open().join(" ").toStdString();
    auto* buttons = Top()->property("buttonsGrp").value<QQuickItem*>();
    Type("emailIpt", "nobody@x.example");
    // The held answer leaves time to look at the form in between; without it the answer could come
    // before the buttons are checked.
    service.FailNext("account/forgot", Fault::Hold);
    Tap("ClickSubmit");
    ASSERT_TRUE(WaitFor([this] { return !service.requests.isEmpty(); }));
    EXPECT_FALSE(buttons->isVisible());
    service.ReleaseHeld();
    ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
    DismissAlert();
    // A failed request must bring the buttons back, or the form would offer no second try.
    EXPECT_TRUE(buttons->isVisible());

    Type("emailIpt", " author@x.example ");
    Tap("ClickSubmit");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "ForgotPasswordSubmissionWindow"; }));
    // The last request is read, since the one for the unknown address came first. The address
    // travels in the query here, while the log-in sends it in the form.
    EXPECT_EQ(service.requests.constLast().query.value("email"), "author@x.example");
}

TEST_F(SignInWindows, EscapeLeavesEachBoxButNotOneWaitingForTheService) {
    auto escape = [this] {
        QString listing;
        QTextStream out(&listing);
        ASSERT_TRUE(app->Run(QStringLiteral("key Escape"), out)) << app->error.toStdString();
    };
    // Pairs a box with the window that must be on top after Escape. The box that confirms a
    // registration leads to the log-in instead of the main menu, so a second Escape is pressed to
    // clear that too.
    for (const auto& [box, after] : std::vector<std::pair<QString, QString>>{
             {"LogInWindow", "MainMenuWindow"},
             {"RegisterWindow", "MainMenuWindow"},
             {"ForgotPasswordWindow", "MainMenuWindow"},
             {"ResendConfirmationWindow", "MainMenuWindow"},
             {"ForgotPasswordSubmissionWindow", "MainMenuWindow"},
             {"DeleteAccountWindow", "MainMenuWindow"},
             {"DeleteAccConfirmationWindow", "MainMenuWindow"},
             {"RegisterConfirmEmailWindow", "LogInWindow"},
         }) {
        WindowManager::instance()->OpenWindowOverlayByName(box, {});
        ASSERT_TRUE(WaitFor([&] { return TopName() == box; })) << box.toStdString();
        escape();
        ASSERT_TRUE(WaitFor([&] { return TopName() == after; }))
            << box.toStdString() << " left " << TopName().toStdString();
        if (after != "MainMenuWindow")
            escape();
    }

    OpenLogIn();
    Tap("ClickForgottenPassword");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "ForgotPasswordWindow"; }));
    Type("emailIpt", "author@x.example");
    service.FailNext("account/forgot", Fault::Hold);
    Tap("ClickSubmit");
    ASSERT_TRUE(WaitFor([this] { return !service.requests.isEmpty(); }));
    escape();
    ASSERT_TRUE(WaitFor([] { return true; }));
    EXPECT_EQ(TopName(), "ForgotPasswordWindow");
    service.ReleaseHeld();
}

// Yes signs out whatever the service answered: an answer lost on the way closes the question, refreshes the opener
// signed out and says that the erasure was not confirmed; an answer that came shows the confirmation.
TEST_F(SignInWindows, ErasureSignsOutWhateverTheAnswerAndTellsIt) {
    QStringList order;
    auto open = [&order] {
        // Notes the state at the moment the opener is refreshed. A sign-out that came after the
        // refresh would be recorded as signed in and fail the comparison below.
        WindowManager::instance()->OpenWindowOverlay<DeleteAccountWindow>(WithCloseFunc(
            [&order] { order << QString(User::me().isLoggedIn() ? "refresh signed in" : "refresh signed out"); }));
    };
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "answer lost" : "answered");
        order.clear();
        // The first round erases the account, so it is added again for the second.
        service.AddAccount("author@x.example", "author", "s3cret-pw");
        AccountOutcome outcome;
        Routine login = User::me().LogIn("author@x.example", "s3cret-pw", &outcome);
        ASSERT_TRUE(WaitFor([&] { return login.Done(); }));
        ASSERT_TRUE(outcome.ok);
        open();
        ASSERT_TRUE(WaitFor([this] { return TopName() == "DeleteAccountWindow"; }));
        if (lost)
            service.FailNext("account/erasure/erase", Fault::LoseAnswer);
        Tap("YesClicked");
        if (lost) {
            ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
            EXPECT_EQ(AlertText(), CLocalisationManager::GetText("UI_Account_Erase_Unconfirmed") + u' ' +
                                       CLocalisationManager::GetText("UI_Account_Erase_Signed_Out"));
            DismissAlert();
        } else {
            ASSERT_TRUE(WaitFor([this] { return TopName() == "DeleteAccConfirmationWindow"; }));
        }
        EXPECT_EQ(order, QStringList{"refresh signed out"});
        EXPECT_FALSE(User::me().isLoggedIn());
        // Holds in the lost case as well: the service did the erasure and only its answer went
        // missing.
        EXPECT_FALSE(service.accounts.contains("author@x.example"));
        EXPECT_FALSE(Open().contains("DeleteAccountWindow"));
        if (!lost)
            Tap("OkClicked");
    }
}

TEST_F(SignInWindows, ErasureFromTheSettingsBoxConfirmsAboveIt) {
    SignIn();
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
    ASSERT_TRUE(WaitFor([this] { return TopName() == "SettingsWindow"; }));
    Tap("ClickDelete");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "DeleteAccountWindow"; }));
    Tap("YesClicked");
    // The sign-out while the question is on top leaves the settings where they are, signed out beneath the news.
    ASSERT_TRUE(WaitFor([this] { return TopName() == "DeleteAccConfirmationWindow"; }));
    // The list runs from the bottom window to the top one. The question itself has left the stack.
    EXPECT_EQ(Open(), (QStringList{"MainMenuWindow", "SettingsWindow", "DeleteAccConfirmationWindow"}));
    Tap("OkClicked");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "SettingsWindow"; }));
    EXPECT_EQ(Open(), (QStringList{"MainMenuWindow", "SettingsWindow"}));
    // The visible log-in button shows that the settings box took in the sign-out while it lay
    // beneath.
    EXPECT_TRUE(Top()->property("logInBtn").value<QQuickItem*>()->isVisible());
}
} // namespace
