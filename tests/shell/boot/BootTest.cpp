/*
 * Starts the app through Driver and checks what the boot leaves behind: the active language, the
 * main menu, and the pools of rows and editor items. An alert opened over the menu gives the
 * language tests a caption to read. Settings and the active language are shared by the whole
 * program, so the order of the boots within a test matters: each one starts from what the one
 * before it stored.
 */
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "platform/Settings.h"
#include "shell/pools/AssetPoolManager.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "support/Driver.h"
#include "support/ShownText.h"

#include <QFont>
#include <gtest/gtest.h>

// This program runs on a German system (see the test's environment).
namespace {
// Opens a question and returns the caption on its yes button, or an empty string if the button or
// its label is not found. The question stays open, and the tests go on to use its button.
QString YesCaption(Driver& driver) {
    auto params = std::make_shared<AlertWindowParams>();
    params->message = QStringLiteral("?");
    driver.stage.Manager().OpenWindowOverlay<AlertWindow>(params);
    EXPECT_TRUE(driver.stage.Settle());
    QQuickItem* yes = driver.stage.Find(QStringLiteral("ClickYes"));
    auto* label = yes ? yes->property("label").value<QQuickItem*>() : nullptr;
    return label ? label->property("shownText").toString() : QString();
}

TEST(Boot, TakesTheSystemLanguageUntilOneIsChosenAndRelabelsAtOnce) {
    // Without a stored language the boot has to ask the system.
    Settings::DeleteKey(QStringLiteral("appLanguage"));
    {
        Driver driver;
        ASSERT_TRUE(driver.Boot());
        EXPECT_EQ(CLocalisationManager::ActiveLanguage(), QStringLiteral("German"));
        ASSERT_TRUE(driver.stage.Top());
        EXPECT_EQ(driver.stage.Top()->ClassName(), QStringLiteral("MainMenuWindow")) << "the boot ends on the menu";
        EXPECT_EQ(Settings::GetString(QStringLiteral("appLanguage")), QStringLiteral("German"));
        EXPECT_EQ(YesCaption(driver), QStringLiteral("Ja"));
        auto* yes = driver.stage.Find(QStringLiteral("ClickYes"))->property("label").value<QQuickItem*>();
        // The caption was fetched before the change and the question is not opened again, so the
        // new text must reach a label that is already on show.
        CLocalisationManager::SetActiveLanguage(QStringLiteral("Korean"));
        Settings::SetString(QStringLiteral("appLanguage"), QStringLiteral("Korean"));
        EXPECT_EQ(yes->property("shownText").toString(), QStringLiteral("예")) << "an open window relabels at once";
    }
    Settings::Reload();
    Driver again;
    ASSERT_TRUE(again.Boot());
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), QStringLiteral("Korean")) << "a chosen language survives";

    // A stored "English" does not override the system language, so this boot ends in German as the
    // first one did.
    Settings::SetString(QStringLiteral("appLanguage"), QStringLiteral("English"));
    Driver english;
    ASSERT_TRUE(english.Boot());
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), QStringLiteral("German")) << "English counts as not chosen";
}

TEST(Boot, CapsLabelsForCjkKeepingTheirBoldAndRestoresThem) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // Called only to open the question whose label is examined below.
    YesCaption(driver);
    auto* caption = driver.stage.Find(QStringLiteral("ClickYes"))->property("label").value<QQuickItem*>();
    ASSERT_TRUE(caption);
    // The label holds the size it was given, while the text item inside it carries the font that
    // is drawn; the cap shows only in the latter.
    QQuickItem* glyphs = FirstText(caption);
    ASSERT_TRUE(glyphs);
    // Reads the font anew on each call, since a QFont taken once would not follow later changes.
    const auto drawn = [glyphs] { return glyphs->property("font").value<QFont>(); };
    caption->setProperty("fontSize", 64); // set later by code: a size of the label's own
    ASSERT_EQ(drawn().pixelSize(), 64);
    ASSERT_TRUE(drawn().bold());
    CLocalisationManager::SetActiveLanguage(QStringLiteral("Japanese"));
    EXPECT_TRUE(drawn().bold()) << "the CJK fonts have a bold face";
    // The cap changes only the drawn size. The label's own 64 must survive it, as the return to
    // English shows.
    EXPECT_EQ(drawn().pixelSize(), 50);
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
    EXPECT_TRUE(drawn().bold());
    EXPECT_EQ(drawn().pixelSize(), 64);
    // What the template binds goes on following its source in either language.
    CLocalisationManager::SetActiveLanguage(QStringLiteral("Japanese"));
    // Changed while the cap is in force, so that restoring the size afterwards cannot also restore
    // an older weight unnoticed.
    caption->setProperty("bold", false);
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
    EXPECT_FALSE(drawn().bold()) << "the language change brought back a weight from before";
}
// The boot's first steps run while its window is still opening, before the stack counts it as open.
TEST(Boot, MakesTheRowPoolsAndTheEditorPoolsBeforeTheMenu) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(AssetPoolManager::instance);
    // At least the initial count of each row class must still be available, so the boot may make
    // more rows but not use these up.
    for (const auto& row : AssetPoolManager::DefaultItems())
        EXPECT_GE(AssetPoolManager::instance->Available(row.rowClass), std::size_t(row.initialCount))
            << row.rowClass.toStdString();
    auto* editor = UIScenarioEditor_CacheManager::instance;
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->selectionItems.Size(), std::size_t(editor->selectionItems.Count()));
    // Create returns false when the pools already exist, which shows that the boot made them.
    EXPECT_FALSE(editor->Create()) << "the editor finds its pools made";
}
} // namespace
