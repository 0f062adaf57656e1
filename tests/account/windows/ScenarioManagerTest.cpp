/*
 * Tests the scenario manager window and its sign-in and register panels against the fixture's
 * account service. The fixture saves 22 scenarios on the device, opens the window and keeps a
 * pointer to it. The first test works through the rows in one long sequence, so each step builds
 * on the names, ids and row count left by the one before. The second checks the rules for typed
 * input on panels it makes itself, then signs in through the panel inside the window.
 */
#include "WindowsFixture.h"
#include "account/windows/UIScenarioManagerPanels.h"
#include "account/windows/UIScenarioManagerWindow.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/IconProperty.h"

#include <QVariantMap>

namespace {
using namespace accounttest;

struct ScenarioManager : AccountWindows {
    void SetUp() override {
        AccountWindows::SetUp();
        for (int i = 0; i < 22; ++i) {
            auto scenario = User::me().CreateNewScenario();
            // Two digits padded with a zero, so 3 gives S03 and 21 gives S21. Row i is then the
            // scenario with number i, which the tests rely on when they pass a row index.
            ASSERT_TRUE(scenario->SetFilename(QStringLiteral("S%1").arg(i, 2, 10, QChar(u'0')), true));
            QImage icon(8, 8, QImage::Format_ARGB32);
            icon.fill(Qt::gray);
            scenario->scenarioData->customIcon->SetTexture("icon.png", icon);
            ASSERT_TRUE(User::me().SaveScenario(scenario).ok);
        }
        WindowManager::instance()->OpenWindow<UIScenarioManagerWindow>(0);
        ASSERT_TRUE(WaitFor([this] { return TopName() == "UIScenarioManagerWindow"; }));
        manager = static_cast<UIScenarioManagerWindow*>(Top());
    }
    QStringList Labels() {
        QStringList labels;
        for (const QVariant& row : manager->Rows())
            labels << row.toMap().value("label").toString();
        return labels;
    }
    UIScenarioManagerWindow* manager = nullptr;
};

TEST_F(ScenarioManager, ListsEveryScenarioWithItsIdAndActsOnIt) {
    ASSERT_EQ(manager->Rows().size(), 22);
    EXPECT_EQ(Labels().value(21), "[0] S21");

    // Signed out there is no upload.
    manager->ClickMore(0);
    EXPECT_FALSE(manager->CanStore());
    manager->ClickSave();
    EXPECT_TRUE(service.requests.isEmpty());

    SignIn();
    // ClickMore picks the row that CanStore, ClickSave, ClickCopy and ClickDelete then act on;
    // none of them takes a row itself.
    manager->ClickMore(21);
    EXPECT_TRUE(manager->CanStore());
    manager->ClickSave();
    // ClickSave only starts the upload. The id is read from the service and the label once the
    // root work has ended.
    ASSERT_TRUE(WaitFor([&] { return !User::me().HasRootWork(); }));
    ASSERT_EQ(service.scenarios.size(), 1);
    EXPECT_EQ(Labels().value(21), "[" + QString::number(service.scenarios[0].id) + "] S21");

    // Renaming to the same or an empty name changes nothing on the device; the label loses the id.
    for (const QString& name : {QStringLiteral("S21"), QStringLiteral("  ")}) {
        manager->ClickEditName(21);
        EXPECT_EQ(manager->RenamingRow(), 21);
        manager->OnFilenameEditFinished(21, name);
        EXPECT_EQ(Labels().value(21), "S21");
    }
    EXPECT_TRUE(CustomScenario::DoesScenarioExist("S21"));
    manager->OnFilenameEditFinished(0, "Renamed");
    EXPECT_TRUE(CustomScenario::DoesScenarioExist("Renamed"));
    EXPECT_FALSE(CustomScenario::DoesScenarioExist("S00"));

    manager->ClickMore(1);
    manager->ClickCopy();
    EXPECT_TRUE(CustomScenario::DoesScenarioExist("S01_Copy1"));
    EXPECT_EQ(manager->Rows().size(), 23);
    // Row 1 is still the original after the copy, so the delete takes S01, and the count goes from
    // 23 back to 22.
    manager->ClickMore(1);
    manager->ClickDelete();
    EXPECT_FALSE(CustomScenario::DoesScenarioExist("S01"));
    EXPECT_EQ(manager->Rows().size(), 22);
}

TEST_F(ScenarioManager, ThePanelsCheckWhatWasTyped) {
    struct Address {
        const char* email;
        bool valid;
    };
    for (const Address& a : std::vector<Address>{{"ab@cde.fg", true},
                                                 {"a.b_c@xyz.example", true},
                                                 {"a@cde.fg", false},
                                                 {"ab@cd.fg", false},
                                                 {"ab@cdefg", false},
                                                 {"ab@cde.FG", false},
                                                 {"a+b@cde.fg", false}})
        EXPECT_EQ(UIScenarioManagerPanel::IsValidEmail(a.email), a.valid) << a.email;

    UIScenarioManager_LogIn logIn;
    EXPECT_FALSE(logIn.Verify("", "pw"));
    EXPECT_EQ(logIn.ErrorText(), "Please enter password");
    EXPECT_FALSE(logIn.Verify("ab@cdefg", "pw"));
    EXPECT_EQ(logIn.ErrorText(), "Invalid email address");
    EXPECT_TRUE(logIn.Verify("ab@cde.fg", "pw"));

    UIScenarioManager_Register registration;
    struct Case {
        const char *email, *username, *password, *confirm, *error;
    };
    // Each row passes the checks before the one it names, which fixes their order: email given,
    // email form, username, password, match. Two empty passwords are equal, yet the missing
    // password is what gets reported.
    for (const Case& c : std::vector<Case>{{"", "n", "p", "p", "Please enter email"},
                                           {"a@b", "n", "p", "p", "Invalid email address"},
                                           {"ab@cde.fg", "", "p", "p", "Please enter username"},
                                           {"ab@cde.fg", "n", "", "", "Please enter password"},
                                           {"ab@cde.fg", "n", "p", "q", "Passwords don't match"}}) {
        EXPECT_FALSE(registration.Verify(c.email, c.username, c.password, c.confirm));
        EXPECT_EQ(registration.ErrorText(), c.error);
    }

    // A sign-in from the panel returns to the scenarios.
    manager->UpdatePanel(1);
    auto* panel = manager->findChild<UIScenarioManager_LogIn*>();
    ASSERT_TRUE(panel);
    service.AddAccount("dev@quill.example", "dev", "pw");
    panel->ClickLogIn(" dev@quill.example ", "pw");
    // Read before any wait: the click itself must set this text, ahead of the service's answer.
    EXPECT_EQ(panel->ErrorText(), "Verifying...");
    ASSERT_TRUE(WaitFor([this] { return manager->Panel() == 0; }));
    EXPECT_TRUE(User::me().isLoggedIn());
}
} // namespace
