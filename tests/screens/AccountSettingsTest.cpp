#include "ScreensTest.h"

#include "account/AccountFixture.h"

namespace {
/// The app at its settings box, with a stand-in account service and an author signed in.
struct SignedIn : ScreensTest {
    std::unique_ptr<AccountStandIn> service;

    void SetUp() override {
        ScreensTest::SetUp();
        service = std::make_unique<AccountStandIn>();
        QString error;
        ASSERT_TRUE(service->Start(&error)) << error.toStdString();
        // The address is asked for after Start has succeeded, and both variables are in place
        // before the account code is reset and the user set up.
        qputenv("QUILLMERE_SERVICE_URL", service->BaseUrl().toUtf8());
        qputenv("QUILLMERE_SERVICE_CA", service->CertificateFile().toUtf8());
        AccountService::Reset();
        SessionKeeper::Set(std::make_unique<accounttest::MemoryKeeper>());
        User::Init();
        service->AddAccount("ann@x.example", "Ann", "s3cret-pw");
        AccountOutcome outcome;
        // LogIn works on after it returns and reports through `outcome`, which is declared first
        // so that it outlives the routine.
        Routine login = User::me().LogIn("ann@x.example", "s3cret-pw", &outcome);
        ASSERT_TRUE(accounttest::AccountTest::RunUntil([&] { return login.Done(); }));
        ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
        Tap("ClickSettings");
    }
    void TearDown() override {
        // The user is shut down while the service still stands.
        User::Shutdown();
        service.reset();
        SessionKeeper::Set(nullptr);
        AccountService::Reset();
    }
    // `field` must name a property of the top window that holds an item, since the result is used
    // unchecked.
    bool Shown(const char* field) { return Top()->property(field).value<QQuickItem*>()->isVisible(); }
};

TEST_F(SignedIn, TheBoxNamesTheAuthorAndLogsOutToTheMainMenu) {
    EXPECT_FALSE(Shown("logInBtn"));
    EXPECT_FALSE(Shown("registerBtn"));
    EXPECT_TRUE(Shown("logOutBtn"));
    EXPECT_TRUE(Shown("deleteBtn"));
    EXPECT_TRUE(app->stage.Find("Logged in as Ann"));
    Tap("ClickLogOut");
    EXPECT_FALSE(User::me().isLoggedIn());
    EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"});
}
TEST_F(SignedIn, PublishingAsksForTheTermsUntilTheyAreAccepted) {
    User::UnagreeToTerms();
    Tap("ClickClose");
    Tap("ClickShare");
    Tap("ClickPublish");
    EXPECT_EQ(Open(), std::vector<QString>{"TermsWindow"}) << "the terms replace the menu";
    Tap("ClickAgree");
    EXPECT_TRUE(User::HasAgreedToTerms());
    EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"});
    Tap("ClickShare");
    Tap("ClickPublish");
    EXPECT_EQ(Open(), std::vector<QString>{"PublishScenarioWindow"}) << "past the terms, on to the publish list";
}
} // namespace
