/*
 * Works the settings box of the booted app: its three switches, its log-in buttons and the
 * language picker that opens from it. Each test starts in English with the box on top, acts by
 * taps or keys, and compares what the screen shows with what the running app applies and what the
 * settings hold. A disk that refuses writes stands for a failed save, and a new driver for a
 * restart. Stored settings outlive a test, so a test that turns switches off turns them on again
 * before it ends.
 */
#include "ScreensTest.h"

#include "editor/pools/UIScenarioEditor_SelectionItem.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/AudioToggle.h"
#include "shell/settings/UIScenarioEditor_ChangeLanguageSelection_Window.h"
#include "shell/text/CLocalisationManager.h"

#include <QTest>
#include <algorithm>
#include <cerrno>

namespace {
struct SettingsBox : ScreensTest {
    void SetUp() override {
        // Settings outlive a test in this program: start each from English.
        Settings::SetString(QStringLiteral("appLanguage"), QStringLiteral("English"));
        // The language has to be stored before this boot, since the app starts in the language it
        // finds in the settings.
        ScreensTest::SetUp();
        Tap("ClickSettings");
        ASSERT_EQ(TopName(), "SettingsWindow");
    }
    // Puts English back for tests of other fixtures in the same program, which do not pass through
    // this SetUp.
    void TearDown() override { Settings::SetString(QStringLiteral("appLanguage"), QStringLiteral("English")); }

    // Reads the switch from a property of the top window, so it works only while the settings box
    // is on top. Close any alert or picker before calling it.
    AudioToggle* Toggle(const char* name) { return Top()->property(name).value<AudioToggle*>(); }
    /// Taps the Off or On part of a switch.
    void Choose(const char* toggle, bool on) {
        // Both parts are told apart by the operation they call. A hidden part is passed over,
        // because a tap at its place would reach something else or nothing.
        for (QQuickItem* item : Toggle(toggle)->findChildren<QQuickItem*>())
            if (item->property("operation").toString() == (on ? "DoClickOn" : "DoClickOff") && item->isVisible()) {
                app->stage.Tap(item);
                ASSERT_TRUE(app->stage.Settle());
                return;
            }
        FAIL() << "no part to tap on " << toggle;
    }
    // The texts a user can read in the window now. isVisible is false for an item with a hidden
    // parent too, so texts in a folded or hidden group are left out.
    QStringList Shown(Window* window) {
        QStringList texts;
        for (QQuickItem* item : window->findChildren<QQuickItem*>())
            if (item->isVisible() && !item->property("shownText").toString().isEmpty())
                texts << item->property("shownText").toString();
        return texts;
    }
    // The windows are listed in opening order, so the first is the main menu below the settings
    // box.
    Window* Under() { return app->stage.Manager().GetCurrentWindows().front(); }
    // The settings file as it lies on the disk, not the values held in memory. A failed read gives
    // an empty array.
    static QByteArray Stored() { return files::Read(files::DataDir() + u"/settings.ini").value_or(QByteArray()); }
};

TEST_F(SettingsBox, OpeningChangesNothingAndEachClickAppliesAndStores) {
    // The fallback of -1 tells a key that is absent from a stored 0 or 1.
    const int music = Settings::GetInt("isMusicOn", -1), sound = Settings::GetInt("isSoundOn", -1);
    // Auto-save is shown as on although no key is stored for it: on is its default, and opening
    // the box must not write that default down.
    const bool storedAutoSave = Settings::HasKey("isAutoSaveOn");
    EXPECT_EQ(music, 1);
    EXPECT_EQ(sound, 1);
    EXPECT_FALSE(storedAutoSave) << "opening the box stored a setting";
    EXPECT_TRUE(Toggle("soundToggle")->IsOn());
    EXPECT_TRUE(Toggle("autoSaveToggle")->IsOn());

    // One switch, the key it is stored under, and a check that the running app follows it.
    struct Case {
        const char* toggle;
        const char* key;
        std::function<bool()> applied;
    };
    auto* audio = AudioManager::instance;
    ASSERT_TRUE(audio);
    const std::vector<Case> cases = {
        {"soundToggle", "isSoundOn", [&] { return audio->isSoundOn && audio->EffectsSource().Volume() == 1; }},
        {"musicToggle", "isMusicOn", [&] { return audio->isMusicOn && audio->CurrentSource().Volume() > 0; }},
        {"autoSaveToggle", "isAutoSaveOn", [&] { return app->root.IsAutoSaveOn(); }},
    };
    for (const Case& c : cases) {
        // Off, then Off again: the count goes from 0 to 1 and stays there. It is read before the
        // switch is turned on, which would raise it again.
        int raised = 0;
        auto counting = Toggle(c.toggle)->onToggle.Add([&](bool) { ++raised; });
        Choose(c.toggle, false);
        EXPECT_EQ(Settings::GetInt(c.key, -1), 0) << c.toggle;
        EXPECT_FALSE(c.applied()) << c.toggle;
        Choose(c.toggle, false);
        EXPECT_EQ(raised, 1) << c.toggle << ": choosing the chosen part changes nothing";
        Choose(c.toggle, true);
        EXPECT_EQ(Settings::GetInt(c.key, -1), 1) << c.toggle;
        EXPECT_TRUE(c.applied()) << c.toggle;
        // Leaves the switch off, which differs from the state at the start, so that the box opened
        // below can show Off only by reading the stored value.
        Choose(c.toggle, false);
    }
    Tap("ClickClose");
    Tap("ClickSettings");
    EXPECT_FALSE(Toggle("soundToggle")->IsOn()) << "a new box shows the stored values";
    EXPECT_FALSE(Toggle("musicToggle")->IsOn());
    EXPECT_FALSE(Toggle("autoSaveToggle")->IsOn());
    for (const char* toggle : {"soundToggle", "musicToggle", "autoSaveToggle"})
        Choose(toggle, true);
}

TEST_F(SettingsBox, TabAndEnterWorkTheSwitches) {
    // The limit of 20 ends the search if the focus never reaches an Off part. The first Off part
    // in tab order belongs to the sound switch, as the checks below confirm.
    for (int i = 0; i < 20; ++i) {
        Key(Qt::Key_Tab);
        QQuickItem* focused = app->stage.Surface().activeFocusItem();
        if (focused && focused->property("operation").toString() == "DoClickOff")
            break;
    }
    Key(Qt::Key_Return);
    EXPECT_FALSE(Toggle("soundToggle")->IsOn());
    EXPECT_EQ(Settings::GetInt("isSoundOn", -1), 0);
    // One more Tab goes from the Off part to the On part of the same switch, and Space presses it
    // just as Return pressed the other.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    EXPECT_TRUE(Toggle("soundToggle")->IsOn());
    EXPECT_EQ(Settings::GetInt("isSoundOn", -1), 1);
}

TEST_F(SettingsBox, LoggedOutItOffersTheLogInAndRegistration) {
    auto shown = [&](const char* field) { return Top()->property(field).value<QQuickItem*>()->isVisible(); };
    EXPECT_TRUE(shown("logInBtn"));
    EXPECT_TRUE(shown("registerBtn"));
    EXPECT_FALSE(shown("logOutBtn"));
    EXPECT_FALSE(shown("deleteBtn"));
    EXPECT_FALSE(shown("debugClearScenariosBtn"));
    // With nobody logged in the profile line is present but empty.
    EXPECT_EQ(Top()->property("profileLbl").value<QQuickItem*>()->property("shownText").toString(), "");
    EXPECT_EQ(Top()->property("debugClearScenariosAmountLbl").value<QQuickItem*>()->property("shownText").toString(),
              "Clear 0 scenarios on server");
}

TEST_F(SettingsBox, ThePickerListsTheLanguagesByTheirOwnNames) {
    Tap("ClickChangeLanguage");
    auto* picker = dynamic_cast<UIScenarioEditor_ChangeLanguageSelection_Window*>(Top());
    ASSERT_TRUE(picker);
    QStringList values, labels;
    // Captures the picker variable by reference, so after each reopening it reads the new window,
    // provided that the variable has been set again first.
    const auto marked = [&] {
        QStringList languages;
        for (const auto& row : picker->Items())
            if (row->IsSelected())
                languages << row->Val();
        return languages;
    };
    for (const auto& row : picker->Items()) {
        values << row->Val();
        labels << row->MainLabel()->ShownText();
        EXPECT_TRUE(row->isVisible());
    }
    EXPECT_EQ(marked(), QStringList{"English"}) << "the language in use is marked, and no other";
    EXPECT_EQ(values, (QStringList{"English", "German", "French", "Russian", "Spanish", "Japanese", "Portuguese",
                                   "Italian", "Chinese Simplified", "Chinese Traditional", "Korean"}));
    // The labels must be the languages' own names whatever language the app runs in, while the
    // values stay the English names that are stored.
    QStringList own;
    for (const QString& language : values)
        own << CLocalisationManager::GetLocalisedLanguageName(language);
    EXPECT_EQ(labels, own);
    EXPECT_EQ(labels.mid(0, 5), (QStringList{"English", "Deutsch", "Français", "Русский", "Español"}));

    Tap("ClickClose");
    EXPECT_EQ(TopName(), "SettingsWindow");
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "English") << "closing the picker chooses nothing";

    Tap("ClickChangeLanguage");
    // Choosing a language closes the picker, so the next tap lands on the settings box and the
    // picker has to be fetched anew.
    Tap("Français");
    Tap("ClickChangeLanguage");
    picker = dynamic_cast<UIScenarioEditor_ChangeLanguageSelection_Window*>(Top());
    ASSERT_TRUE(picker);
    EXPECT_EQ(marked(), QStringList{"French"});

    // The last language is marked where the picker opens, without a scroll.
    Tap("한국어");
    Tap("ClickChangeLanguage");
    picker = dynamic_cast<UIScenarioEditor_ChangeLanguageSelection_Window*>(Top());
    ASSERT_TRUE(picker);
    ASSERT_EQ(marked(), QStringList{"Korean"});
    QQuickItem* row = picker->Items().back();
    QQuickItem* view = nullptr;
    // Climbs from the row to the nearest scrolling area, whose rectangle is the part of the list
    // that can be seen.
    for (QQuickItem* up = row->parentItem(); up && !view; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            view = up;
    ASSERT_TRUE(view);
    // Both rectangles are taken to scene coordinates before they are compared. The row must lie
    // wholly inside, so a row cut off at the edge fails.
    const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    const QRectF place = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    EXPECT_TRUE(shown.contains(place)) << "the marked row lies out of view";
}

TEST_F(SettingsBox, AChoiceThatCannotBeStoredSaysSoOnceAndShowsWhatIsStored) {
    auto* audio = AudioManager::instance;
    ASSERT_TRUE(audio);
    const auto alerts = [&] {
        const auto open = Open();
        return std::count(open.begin(), open.end(), QStringLiteral("AccountAlertWindow"));
    };
    // Checks for exactly one alert with the text for a full disk, then closes it. The closing
    // matters to the callers, which look up switches on the top window afterwards.
    const auto told = [&](const char* what) {
        EXPECT_EQ(alerts(), 1) << what;
        EXPECT_TRUE(Shown(Top()).contains(
            CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Setting_Not_Kept"), ENOSPC)))
            << what;
        Tap("ClickClose");
        EXPECT_EQ(TopName(), "SettingsWindow") << what;
    };
    struct Case {
        const char* toggle;
        const char* key;
        std::function<bool()> applied;
    };
    const std::vector<Case> cases = {
        {"soundToggle", "isSoundOn", [&] { return audio->isSoundOn && audio->EffectsSource().Volume() == 1; }},
        {"musicToggle", "isMusicOn", [&] { return audio->isMusicOn && audio->CurrentSource().Volume() > 0; }},
        {"autoSaveToggle", "isAutoSaveOn", [&] { return app->root.IsAutoSaveOn(); }},
    };
    for (const Case& c : cases) {
        {
            // Writes fail only while this object lives. The inner block ends it before the alert
            // is read and closed, so the later steps run with a working disk.
            testenv::AlmostFullDisk full(0);
            Choose(c.toggle, false);
        }
        told(c.toggle);
        EXPECT_TRUE(Toggle(c.toggle)->IsOn()) << c.toggle << ": the switch shows what is stored";
        EXPECT_TRUE(c.applied()) << c.toggle;
        // The file keeps a whole number as key=i:value, so isSoundOn=i:0 would mean that the
        // refused Off had been written after all.
        EXPECT_FALSE(Stored().contains(QByteArray(c.key).append("=i:0"))) << c.toggle;
    }
    // A refused change never reaches the file with a later write that the disk takes.
    Choose("autoSaveToggle", false);
    EXPECT_EQ(alerts(), 0);
    // This write succeeds and carries the auto-save change. Had the refused Off of sound or music
    // stayed in memory, it would have come to the file here as i:0 in place of i:1.
    const QByteArray stored = Stored();
    EXPECT_TRUE(stored.contains("isAutoSaveOn=i:0") && stored.contains("isSoundOn=i:1") &&
                stored.contains("isMusicOn=i:1"))
        << stored.toStdString();
    Choose("autoSaveToggle", true);
    {
        // The same rule for the language: the tap is refused by the disk, so the app stays in
        // English and its texts stay as they were.
        testenv::AlmostFullDisk full(0);
        Tap("ClickChangeLanguage");
        Tap("Deutsch");
    }
    told("the language");
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "English");
    EXPECT_TRUE(Shown(Top()).contains("Settings"));
}

TEST_F(SettingsBox, ALanguageRelabelsEveryOpenWindowAtOnceAndSurvivesARestart) {
    Tap("ClickChangeLanguage");
    Tap("Deutsch");
    EXPECT_EQ(Open(), (std::vector<QString>{"MainMenuWindow", "SettingsWindow"}));
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "German");
    EXPECT_EQ(Settings::GetString("appLanguage"), "German");
    const QStringList box = Shown(Top());
    EXPECT_TRUE(box.contains("Einstellungen")) << box.join(" | ").toStdString();
    EXPECT_TRUE(box.contains("Deutsch")) << "the box names the new language";
    EXPECT_TRUE(box.contains("Musik"));
    EXPECT_TRUE(box.contains("Soundeffekte"));
    // The menu lies under the box and was opened before the change, so its German texts show that
    // open windows are relabelled without being reopened.
    const QStringList menu = Shown(Under());
    EXPECT_TRUE(menu.contains("Erstellen")) << menu.join(" | ").toStdString();
    EXPECT_TRUE(menu.contains("Teilen"));

    Tap("ClickChangeLanguage");
    Tap("한국어");
    EXPECT_TRUE(Shown(Top()).contains("음악"));
    EXPECT_TRUE(Shown(Under()).contains("만들기"));

    // The old app must be gone before the new one is built. A plain assignment would construct the
    // second driver while the first still lives.
    app.reset();
    app = std::make_unique<Driver>();
    ASSERT_TRUE(app->Boot());
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "Korean");
    EXPECT_TRUE(Shown(Top()).contains("만들기")) << "the choice holds at the next start";
}

TEST_F(SettingsBox, ADoubleTapOnALanguageChoosesOnce) {
    Tap("ClickChangeLanguage");
    QQuickItem* row = app->stage.Find("Français");
    ASSERT_TRUE(row);
    // Worked out before the first click, because the row may be gone once its picker closes.
    const QPoint centre = row->mapToScene(row->boundingRect().center()).toPoint();
    // The clicks follow each other without a Settle between them, as a quick double tap does. The
    // second must neither choose again nor press something in the box below and open another
    // window.
    QTest::mouseClick(&app->stage.Surface(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(&app->stage.Surface(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_EQ(Open(), (std::vector<QString>{"MainMenuWindow", "SettingsWindow"}));
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "French");
}
} // namespace
