/*
 * Walks the main menu and the screens and boxes around it by taps and keys, and compares the stack
 * of open windows, bottom first, after the steps. The ScreensTest fixture hands each test a booted
 * application in app. The active language and the agreement to the terms are reached by static
 * calls rather than through app, so the tests that change them set them back at the end.
 */
#include "ScreensTest.h"

#include "account/User.h"
#include "shell/boxes/ExternalPages.h"
#include "shell/boxes/ScenarioSavedConfirmationWindow.h"
#include "shell/settings/TermsWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "support/UrlCatcher.h"

#include <QDesktopServices>
#include <QJSValue>
#include <QTest>

namespace {
using Menus = ScreensTest;

TEST_F(Menus, BootEndsOnTheMainMenu) {
    EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"});
}

TEST_F(Menus, EveryButtonReachesItsWindow) {
    struct Case {
        std::vector<QString> road; // taps from the main menu; the last one is checked
        std::vector<QString> open; // the stack afterwards, bottom first
    };
    // A screen takes the place of the menu, while a box is stacked on it: ClickCreate leaves
    // CreateMenuWindow alone, but ClickSettings leaves MainMenuWindow with SettingsWindow above.
    // Closing a box uncovers the menu that was under it.
    const std::vector<Case> cases = {
        {{"ClickCreate"}, {"CreateMenuWindow"}},
        {{"ClickShare"}, {"ShareMenuWindow"}},
        {{"ClickAbout"}, {"AboutWindow"}},
        {{"ClickSettings"}, {"MainMenuWindow", "SettingsWindow"}},
        {{"ClickFlag"}, {"MainMenuWindow", "FlagWindow"}},
        {{"ClickMerch"}, {"MainMenuWindow", "MerchWindow"}},
        {{"ClickCreate", "ClickHome"}, {"MainMenuWindow"}},
        {{"ClickCreate", "ClickSettings"}, {"CreateMenuWindow", "SettingsWindow"}},
        {{"ClickCreate", "ClickBackup"}, {"CreateMenuWindow", "RegisterWindow"}},
        {{"ClickCreate", "ClickCreateNew"}, {"UIScenarioEditor_Home_Window"}},
        {{"ClickShare", "ClickPublish"}, {"ShareMenuWindow", "RegisterWindow"}},
        {{"ClickShare", "ClickExport"}, {"ExportScenarioWindow"}},
        {{"ClickCreate", "ClickLoad"}, {"LoadScenarioWindow"}},
        {{"ClickShare", "ClickHome"}, {"MainMenuWindow"}},
        {{"ClickShare", "ClickSettings"}, {"ShareMenuWindow", "SettingsWindow"}},
        {{"ClickAbout", "ClickTerms"}, {"AboutWindow", "TermsWindow"}},
        {{"ClickAbout", "ClickTerms", "ClickClose"}, {"AboutWindow"}},
        {{"ClickAbout", "ClickClose"}, {"MainMenuWindow"}},
        {{"ClickSettings", "ClickClose"}, {"MainMenuWindow"}},
        {{"ClickFlag", "ClickClose"}, {"MainMenuWindow"}},
        {{"ClickMerch", "ClickGetIt"}, {"MainMenuWindow", "MerchWindow"}},
    };
    for (const Case& c : cases) {
        // Assignment alone would construct the new Driver while the old one still lives, so the
        // old one is destroyed first. A fresh application also lets every road start from the main
        // menu.
        app.reset();
        app = std::make_unique<Driver>();
        ASSERT_TRUE(app->Boot());
        for (const QString& tap : c.road)
            Tap(tap);
        // The label takes the last tap, so a road must hold at least one.
        EXPECT_EQ(Open(), c.open) << c.road.back().toStdString();
    }
}

TEST_F(Menus, TheTermsFromTheAboutScreenOnlyShowThem) {
    Tap("ClickAbout");
    Tap("ClickTerms");
    // Without doesRequireConfirm the terms are there to be read and closed; the test of the terms
    // before publishing covers the opposite case.
    EXPECT_FALSE(app->stage.Find("ClickAgree"));
    EXPECT_FALSE(app->stage.Find("ClickReject"));
    const QVariantList parts = Top()->property("parts").toList();
    // Stops the test here on a wrong count, because front and back below must not be called on an
    // empty list. Of the 18 parts 4 are headings, which leaves 14 pieces of running text.
    ASSERT_EQ(parts.size(), 18);
    EXPECT_TRUE(parts.front().toMap()["text"].toString().startsWith("These terms apply"));
    EXPECT_TRUE(parts.back().toMap()["text"].toString().endsWith("until it is removed."));
    EXPECT_EQ(std::count_if(parts.begin(), parts.end(),
                            [](const QVariant& part) { return part.toMap()["heading"].toBool(); }),
              4);
}

// Every shown text of the window that is cut short, or drawn smaller than it asks to fit its place.
void CollectSqueezed(QQuickItem* item, QStringList& out) {
    // Visibility and opacity pass down to the children, so the whole branch can be left out.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText")) {
        const int asked = item->property("font").value<QFont>().pixelSize();
        // The font property keeps the size asked for, while fontInfo tells the size in use after
        // fitting. A text that asks for 30 px and is fitted to 24 is listed as "24 of 30 px". A
        // font sized in points reports -1 as its pixel size, so such a text can be listed just for
        // being truncated.
        const int drawn = item->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        if (item->property("truncated").toBool() || drawn < asked)
            out << QStringLiteral("\"%1\" at %2 of %3 px%4")
                       .arg(item->property("text").toString())
                       .arg(drawn)
                       .arg(asked)
                       .arg(item->property("truncated").toBool() ? QStringLiteral(", cut") : QString());
    }
    for (QQuickItem* child : item->childItems())
        CollectSqueezed(child, out);
}

// Longer captions must not set the about screen's button grid resizing itself for ever (the environment fails on
// the layout's warning), and a long name or caption wraps rather than being cut or shrunk below its neighbours.
TEST_F(Menus, TheAboutScreenSettlesAndShowsEveryTextWholeInEveryLanguage) {
    for (int i = 0; i < CLocalisationManager::GetLanguageNum(); ++i) {
        const QString language = CLocalisationManager::GetLanguageName(i);
        // The language is set while the main menu is open, so the about screen is built with the
        // new captions from the start.
        CLocalisationManager::SetActiveLanguage(language);
        Tap("ClickAbout");
        ASSERT_EQ(TopName(), "AboutWindow");
        // Wrapping and fitting depend on the final layout, so sizes are read after it has come to
        // rest.
        app->stage.Settle();
        QStringList squeezed;
        CollectSqueezed(Top(), squeezed);
        EXPECT_TRUE(squeezed.isEmpty()) << language.toStdString() << ": " << squeezed.join(u"; ").toStdString();
        // Goes back to the main menu, where the next pass looks for ClickAbout.
        Tap("ClickClose");
    }
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}

TEST_F(Menus, TheTermsBeforePublishingAskForAnAnswerAndReturnHome) {
    struct Case {
        const char* answer;
        bool agreed;
    };
    for (const Case& c : {Case{"ClickReject", false}, Case{"ClickAgree", true}}) {
        // Clears the answer of an earlier pass or test, so that the agreement read below can come
        // from this tap alone.
        User::UnagreeToTerms();
        Tap("ClickShare");
        auto terms = std::make_shared<TermsWindowParams>();
        // Brings up the two answers and takes away the close button.
        terms->doesRequireConfirm = true;
        app->stage.Manager().OpenWindow<TermsWindow>(terms, 0);
        ASSERT_TRUE(app->stage.Settle());
        EXPECT_EQ(Open(), std::vector<QString>{"TermsWindow"}) << "it replaces the menu";
        EXPECT_FALSE(app->stage.Find("ClickClose")) << "there is no way round the question";
        Tap(c.answer);
        // Either answer leads to the main menu, not back to the share menu from which the terms
        // were opened.
        EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"}) << c.answer;
        EXPECT_EQ(User::HasAgreedToTerms(), c.agreed) << c.answer;
    }
    User::UnagreeToTerms();
}

// The terms read as a document: each heading in bold and larger than the text under it, in every language.
TEST_F(Menus, TheTermsHeadingsAreHeadings) {
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        CLocalisationManager::SetActiveLanguage(language);
        app->stage.Manager().OpenWindow<TermsWindow>(std::make_shared<TermsWindowParams>(), 0);
        ASSERT_TRUE(app->stage.Settle());
        // The texts are looked up after the change of language, since Find searches for the
        // caption as shown. This one paragraph gives the body size that all four headings are
        // measured against.
        QQuickItem* text =
            app->stage.Find(CLocalisationManager::GetText(QStringLiteral("UI_Terms_And_Conditions_Moderation_Text")));
        ASSERT_TRUE(text) << language.toStdString();
        for (const char* part : {"Key_Rules", "Moderation", "User_Content", "Ownership"}) {
            // For Key_Rules the tag is UI_Terms_And_Conditions_Key_Rules_Title.
            const QString tag = QStringLiteral("UI_Terms_And_Conditions_%1_Title").arg(QLatin1String(part));
            QQuickItem* heading = app->stage.Find(CLocalisationManager::GetText(tag));
            ASSERT_TRUE(heading) << language.toStdString() << " " << part;
            EXPECT_TRUE(heading->property("bold").toBool()) << language.toStdString() << " " << part;
            EXPECT_GT(heading->property("fontSize").toInt(), text->property("fontSize").toInt())
                << language.toStdString() << " " << part;
            EXPECT_FALSE(text->property("bold").toBool());
        }
    }
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}

TEST_F(Menus, EscapeIsTheBackButton) {
    Key(Qt::Key_Escape);
    EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"}) << "the home screen has nowhere to go back to";
    for (const char* menu : {"ClickCreate", "ClickShare", "ClickAbout"}) {
        Tap(menu);
        // Besides being checked, the return home puts the next menu's button within reach.
        Key(Qt::Key_Escape);
        EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"}) << menu;
    }
    Tap("ClickSettings");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"});
}

TEST_F(Menus, ADoubleTapActsOnce) {
    auto doubleTap = [&](const QString& target) {
        QQuickItem* item = app->stage.Find(target);
        ASSERT_TRUE(item) << target.toStdString();
        // The point is worked out once, before the first click, so the later clicks land on the
        // same spot even when another window has appeared there.
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        QTest::mouseClick(&app->stage.Surface(), Qt::LeftButton, {}, centre);
        // Follows with no Settle in between, so that these presses can arrive while the window
        // change begun by the first click is still going on.
        QTest::mouseDClick(&app->stage.Surface(), Qt::LeftButton, {}, centre);
        ASSERT_TRUE(app->stage.Settle());
    };
    doubleTap("ClickFlag");
    EXPECT_EQ(Open(), (std::vector<QString>{"MainMenuWindow", "FlagWindow"}));
    doubleTap("ClickClose");
    EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"}) << "the second close must not reach the menu";
    doubleTap("ClickCreate");
    EXPECT_EQ(Open(), std::vector<QString>{"CreateMenuWindow"});
    doubleTap("ClickHome");
    EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"});
    Tap("ClickCreate");
    EXPECT_EQ(Open(), std::vector<QString>{"CreateMenuWindow"}) << "the menu still works afterwards";
}

TEST_F(Menus, TabAndEnterDriveTheMenus) {
    Key(Qt::Key_Return);
    EXPECT_EQ(TopName(), "CreateMenuWindow") << "the main road has the focus at first";
    Key(Qt::Key_Escape);
    // The focus is back on the create button after Escape, so a single Tab reaches the share
    // button.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    EXPECT_EQ(TopName(), "ShareMenuWindow");
    Tap("ClickHome");
    Tap("ClickSettings");
    // In a box the focus stays inside it: Tab walks the box's controls and comes round again.
    for (int i = 0; i < 40; ++i) {
        // Forty is just an upper bound: the loop ends at the language button, and if that is never
        // reached, the window name checked after Return shows it.
        Key(Qt::Key_Tab);
        QQuickItem* focused = app->stage.Surface().activeFocusItem();
        ASSERT_TRUE(focused);
        bool inBox = false;
        // Climbs from the focused item to the root of the scene, so a control counts as inside the
        // box however deeply it is nested.
        for (QQuickItem* up = focused; up; up = up->parentItem())
            inBox = inBox || up == Top();
        ASSERT_TRUE(inBox) << "Tab left the box";
        if (focused->property("operation").toString() == "ClickChangeLanguage")
            break;
    }
    Key(Qt::Key_Return);
    EXPECT_EQ(TopName(), "UIScenarioEditor_ChangeLanguageSelection_Window");
}

TEST_F(Menus, OutwardLinksGoToTheSystem) {
    // Must exist before the first outward tap, as it gathers the addresses in the order they are
    // opened.
    UrlCatcher catcher;
    Tap("ClickAbout");
    EXPECT_TRUE(app->stage.Find("1.0.0 1993")) << "version and build label";
    Tap("ClickContact");
    Tap("ClickPrivacy");
    EXPECT_EQ(catcher.urls, (QStringList{"mailto:support@quillmere.example?subject=Quillmere%20Scenario%20Creator%20"
                                         "feedback%20%28desktop%29",
                                         "https://quillmere.example/privacy"}));
    // The plus sign has to be escaped because a query may read it as a space, and the ampersand
    // because it would begin another parameter.
    EXPECT_EQ(EscapeUrlParameters(QStringLiteral("a b+c&d")), QStringLiteral("a%20b%2Bc%26d"));
    Tap("ClickClose");
    Tap("ClickFlag");
    Tap("ClickGetItNow");
    EXPECT_EQ(catcher.urls.last(), "https://store.quillmere.example/apps/morbexinc");
    EXPECT_EQ(Open(), (std::vector<QString>{"MainMenuWindow", "FlagWindow"})) << "the box stays open";
}

TEST_F(Menus, TheMainGameBoxAsksTheHostForTheDownload) {
    // Opened by name as an overlay, so the main menu stays beneath and is what remains once the
    // box has gone.
    app->stage.Manager().OpenWindowOverlayByName(QStringLiteral("NoMorbexIncWindow"), {});
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_TRUE(app->stage.Find("Morbex Inc is not installed!"));
    Tap("ClickDownloadNow");
    // The whole list is compared, so neither the boot nor the opening of the box may have called
    // the host before.
    EXPECT_EQ(app->host.calls, QStringList{"downloadMorbexInc"});
    // Unlike the flag box, which stays open after its link, this one closes on the tap.
    EXPECT_EQ(Open(), std::vector<QString>{"MainMenuWindow"});
}

TEST_F(Menus, TheSaveConfirmationAddsTheLastWarning) {
    // With no warning the message is the bare sentence; otherwise a blank line and "Warning: "
    // come before the warning's text.
    EXPECT_EQ(ScenarioSavedConfirmationWindow::Message({}), "Your scenario has been saved.");
    // Set before the box opens, which is given no parameters and so has to take the warning from
    // the root.
    app->root.lastSaveErrorMessage = QStringLiteral("The icon could not be copied.");
    app->stage.Manager().OpenWindowOverlayByName(QStringLiteral("ScenarioSavedConfirmationWindow"), {});
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_TRUE(app->stage.Find("Your scenario has been saved.\n\nWarning: The icon could not be copied."));
}
} // namespace
