/*
 * Drives the scenario editor and the library as an author would, through a scripted Driver that
 * taps, types and checks for windows, then compares the scenario in memory, the top window and the
 * files on disk. Each test starts from an empty scenario folder and boots its own Driver, and a
 * restart is played by ending one Driver and booting another. The app and the user are reached
 * through Quillmere::instance and User::me(), so settings changed there or in static members can
 * outlast a test's local objects and are put back where later steps depend on them. Failures are
 * provoked by an injected fault, a file size limit or an almost full disk, each held just around
 * the step under test.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/IconProperty.h"
#include "document/properties/ValueProperties.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "shell/editing/RecoverAutoSaveWindow.h"
#include "shell/library/LoadScenarioWindow.h"
#include "shell/library/LoadScenario_ScenarioEntry.h"
#include "shell/text/CLocalisationManager.h"
#include "support/AccountStandIn.h"
#include "support/Driver.h"

#include <csignal>
#include <sys/resource.h>

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Plain concatenation: the storage path has to end in a slash, and the result has none, so callers
// add names that begin with one, such as "/scenario.txt".
QString AutosaveFolder() {
    return CustomScenario::GetScenarioLocalStoragePath() + CustomScenario::AUTOSAVE_FILENAME;
}

// The fixture removes the whole scenario folder before a test boots its Driver. An autosave left
// from an earlier test would otherwise put the recovery window on top at start, and the first tap
// on the main menu would miss.
struct ScenarioLife : testing::Test {
    void SetUp() override { QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively(); }

    // From the main menu to the settings page of a new scenario, by taps alone.
    static void OpenNewSettings(Driver& driver) {
        QTextStream out(stdout);
        // The lab is tapped twice because the first tap switches it on and stays on the home, and
        // the second opens it. A failing line leaves just this helper: the test that called it
        // runs on with the failure recorded.
        for (const char* line :
             {"tap ClickCreate", "tap ClickCreateNew", "window UIScenarioEditor_Home_Window", "tap ClickScenarioData",
              "tap ClickScenarioData", "window UIScenarioEditor_LabCore_Window"})
            ASSERT_TRUE(driver.Run(QString::fromUtf8(line), out)) << line << ": " << driver.error.toStdString();
    }

    // Finds the field by the text it shows, so the screen must be showing the committed title.
    // Callers look it up afresh for each use because the title changes. There must be a current
    // scenario, since it is dereferenced unchecked.
    static QQuickItem* TitleField(Driver& driver) {
        const QString title = Quillmere::instance->CurrentScenario()->scenarioData->title->value;
        return driver.stage.Find(title);
    }
};

// Goes from a mere visit to a real edit in one session, so the clean state after the visit also
// serves as the starting point for the dirty state after typing.
TEST_F(ScenarioLife, VisitingAFieldLeavesTheScenarioCleanAndTypingMakesLeavingAsk) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    OpenNewSettings(driver);
    auto scenario = Quillmere::instance->CurrentScenario();
    ASSERT_TRUE(scenario);
    const QString before = scenario->scenarioData->title->value;
    QQuickItem* field = TitleField(driver);
    ASSERT_TRUE(field);
    // The tap puts the cursor in the field and Tab leaves it again, which is the moment a field
    // commits its text. Committing an unchanged text must not count as an edit.
    driver.stage.Tap(field);
    driver.stage.Key(Qt::Key_Tab);
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_FALSE(scenario->isDirty) << "a visit changes nothing";
    EXPECT_EQ(scenario->scenarioData->title->value, before);

    QTextStream out(stdout);
    // The visit left the title as it was, so the lookup by title still finds the field.
    driver.stage.Tap(TitleField(driver));
    // The whole value is compared afterwards, so the check covers two things: the spaces around
    // the text are gone, and the typing has replaced the old title instead of being added to it.
    ASSERT_TRUE(driver.Run(QStringLiteral("type   Grey Winter  "), out));
    ASSERT_TRUE(driver.Run(QStringLiteral("key Tab"), out));
    EXPECT_EQ(scenario->scenarioData->title->value, QStringLiteral("Grey Winter")) << "trimmed when committed";
    EXPECT_TRUE(scenario->isDirty);

    // Two steps back lead from the settings page to the home, and the third asks because the
    // scenario is dirty. No must stay in the editor with the question still to come, so the next
    // Back asks again and Yes leaves.
    for (const char* line : {"tap ClickBack", "tap ClickBack", "window UIScenarioEditor_Home_Window", "tap ClickBack",
                             "window AlertWindow", "tap ClickNo", "window UIScenarioEditor_Home_Window",
                             "tap ClickBack", "tap ClickYes", "window CreateMenuWindow"})
        ASSERT_TRUE(driver.Run(QString::fromUtf8(line), out)) << line << ": " << driver.error.toStdString();
    EXPECT_FALSE(Quillmere::instance->CurrentScenario()) << "leaving the editor ends the editing";
}

// The inner scope is the first run of the app and the Driver after it is the next start. What
// passes between them is what lies on disk.
TEST_F(ScenarioLife, TheTimedAutosaveKeepsTheEditForTheNextStart) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found")); // until the built-in icons are there
    {
        Driver driver;
        ASSERT_TRUE(driver.Boot());
        OpenNewSettings(driver);
        QTextStream out(stdout);
        driver.stage.Tap(TitleField(driver));
        ASSERT_TRUE(driver.Run(QStringLiteral("type Salt Fever"), out));
        ASSERT_TRUE(driver.Run(QStringLiteral("key Tab"), out));
        // The folder must be missing before the wait. Nothing but the wait stands between this
        // check and the read below, so the file found there was written by the timer and not by
        // the typing or the commit.
        ASSERT_FALSE(QDir(AutosaveFolder()).exists());
        ASSERT_TRUE(driver.Run(QStringLiteral("wait 121"), out));
        const auto text = files::Read(AutosaveFolder() + QStringLiteral("/scenario.txt"));
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->contains("Salt Fever"));
        EXPECT_TRUE(Quillmere::instance->CurrentScenario()->isDirty) << "an autosave is no save";
        // A scenario that was never saved under a name of its own carries the autosave name, which
        // is also the name of the folder the autosave goes to.
        EXPECT_EQ(Quillmere::instance->CurrentScenario()->metaData.filename, CustomScenario::AUTOSAVE_FILENAME);
        // The user is shut down while the scenario is still open and dirty. Leaving through the
        // menus would end the editing properly, and there would be no interrupted edit to recover.
        User::Shutdown();
    } // the process ends without leaving the editor
    Driver next;
    ASSERT_TRUE(next.Boot());
    ASSERT_TRUE(next.stage.Top());
    // Boot finds the autosave folder and puts the question on top of the main menu, before the
    // author has tapped anything.
    EXPECT_EQ(next.stage.Top()->ClassName(), QStringLiteral("RecoverAutoSaveWindow"));
    QTextStream out(stdout);
    ASSERT_TRUE(next.Run(QStringLiteral("tap ClickYes"), out)) << next.error.toStdString();
    ASSERT_TRUE(next.Run(QStringLiteral("window UIScenarioEditor_Home_Window"), out)) << next.error.toStdString();
    auto recovered = Quillmere::instance->CurrentScenario();
    ASSERT_TRUE(recovered);
    EXPECT_EQ(recovered->scenarioData->title->value, QStringLiteral("Salt Fever"));
    // The recovered scenario has still not been saved by the author, so it has to stay dirty.
    // Otherwise leaving the editor would drop it without asking.
    EXPECT_TRUE(recovered->isDirty);
}

// With autosave switched off, on a lab page as on a technology's page and in the event window, whose fields are lent
// by other pools.
TEST_F(ScenarioLife, PauseAndQuitAutosaveTheTextStillBeingTyped) {
    // One way to a text field, together with the file its text ends up in. The pages differ in
    // which screen owns the field, so each shows separately that unfinished typing is collected.
    struct Page {
        const char* name;
        // Driver lines, except for "tap #TITLE", which the loop below handles itself: the title to
        // look for is not known until the scenario exists.
        QStringList toField; // from the editor's home to the field, tapped
        // Begins with a slash because it is appended to the autosave folder's path, which ends
        // without one.
        const char* file;
    };
    const Page pages[] = {
        {"settings", {"tap ClickScenarioData", "tap ClickScenarioData", "tap #TITLE"}, "/scenario.txt"},
        {"technology",
         {"tap ClickDiseaseLab", "tap ClickDiseaseLab", "tap ClickSymptoms", "tap ClickAddNewTech", "tap ClickEdit",
          "window UIScenarioEditor_TechCore_Window", "tap #36"},
         "/disease.txt"},
        {"event",
         {"tap ClickEventsLab", "tap ClickEventsLab", "tap ClickCustomEvents", "tap ClickAddNewEvent", "tap ClickEdit",
          "window UIScenarioEditor_EventCore_Window", "tap #18"},
         "/events.txt"},
    };
    // Three pages with pause and quit make six rounds, each with a Driver of its own, so that no
    // round sees a field or a window of the one before.
    for (const Page& page : pages)
        for (const bool quit : {false, true}) {
            Driver driver;
            ASSERT_TRUE(driver.Boot());
            // With the timed autosave off, a file in the autosave folder can come from nothing but
            // the pause or the quit. It also shows that these two write even when the author has
            // switched autosave off.
            Quillmere::instance->UpdateAutoSave(false);
            QTextStream out(stdout);
            for (const char* line : {"tap ClickCreate", "tap ClickCreateNew"})
                ASSERT_TRUE(driver.Run(QString::fromUtf8(line), out));
            for (const QString& line : page.toField) {
                if (line == u"tap #TITLE")
                    driver.stage.Tap(TitleField(driver));
                else
                    ASSERT_TRUE(driver.Run(line, out)) << line.toStdString() << ": " << driver.error.toStdString();
            }
            // Pause and quit type different texts, so a file left over from the round before could
            // not satisfy the check.
            const QString typed = quit ? QStringLiteral("Typed Before Quit") : QStringLiteral("Typed Before Pause");
            // No Tab follows, so the text is still in the field and not yet in the scenario. The
            // pause or quit has to commit it first and write afterwards.
            ASSERT_TRUE(driver.Run(QStringLiteral("type ") + typed, out));
            // Checked on the settings page alone. On the way to the other two fields a lab is
            // switched on and a technology or event is added, and such edits make the scenario
            // dirty before a letter is typed.
            if (QString::fromUtf8(page.name) == u"settings") {
                ASSERT_FALSE(Quillmere::instance->CurrentScenario()->isDirty) << "the field still holds the text";
            }
            if (quit)
                Quillmere::instance->OnQuit();
            else
                Quillmere::instance->OnPause(true);
            // Read straight after the call, with no Settle between: the system may stop the app as
            // soon as the handler returns, so the file must be written by then.
            const auto text = files::Read(AutosaveFolder() + QString::fromUtf8(page.file));
            ASSERT_TRUE(text) << page.name << ": nothing autosaved at " << (quit ? "quit" : "pause");
            EXPECT_TRUE(text->contains(typed.toUtf8())) << page.name;
            // The autosave setting is switched back on, and the autosave folder goes, because the
            // next round's Boot would otherwise open the recovery window in place of the main
            // menu.
            Quillmere::instance->UpdateAutoSave(true);
            User::Shutdown();
            QDir(AutosaveFolder()).removeRecursively();
        }
}

// Takes lines put together at run time, such as those with a name in them. It stops at the first
// line that fails, since the later ones would act on the wrong screen.
void RunAll(Driver& driver, const QStringList& lines) {
    QTextStream out(stdout);
    for (const QString& line : lines)
        ASSERT_TRUE(driver.Run(line, out)) << line.toStdString() << ": " << driver.error.toStdString();
}

// A braced list of plain literals fits this overload without conversion, while a list of QString
// values takes the one above, so callers need not choose.
void RunAll(Driver& driver, std::initializer_list<const char*> lines) {
    QTextStream out(stdout);
    for (const char* line : lines)
        ASSERT_TRUE(driver.Run(QString::fromUtf8(line), out)) << line << ": " << driver.error.toStdString();
}

// A German translation file picked outside the app, put into the scenario Tongues through the list of scenarios.
void PutTranslation(Driver& driver, const QString& picked) {
    // The window is opened directly with the parameters that picking a file would give it, because
    // the picker belongs to the system and cannot be tapped from here.
    auto params = std::make_shared<ImportLanguageFileScenarioWindowParams>();
    params->language = QStringLiteral("German");
    params->filePath = picked;
    driver.stage.Manager().OpenWindowOverlayByName(QStringLiteral("ImportLanguageFileScenarioWindow"), params);
    ASSERT_TRUE(driver.stage.Settle());
    // The message is looked for in English, so the app must be running in English when this is
    // called.
    RunAll(driver, {"window ImportLanguageFileScenarioWindow", "tap Tongues", "tap ClickImport",
                    "window AccountAlertWindow", "see The translation has been imported.", "tap ClickClose"});
}

// The title and the folder name are two values: the title keeps "Salt Fever!" while the folder
// becomes "SaltFever". The test follows both through a save, a restart and a load.
TEST_F(ScenarioLife, SaveAsKeepsTheEditAcrossARestartAndReturnsToTheSameScreen) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found")); // until the built-in icons are there
    {
        Driver driver;
        ASSERT_TRUE(driver.Boot());
        OpenNewSettings(driver);
        driver.stage.Tap(TitleField(driver));
        // The scenario has no name of its own yet, so Save in the options leads to the Save As
        // window, and the second ClickSave is that window's button. The proposal comes from the
        // title: "Salt Fever!" loses its space and its exclamation mark.
        RunAll(driver,
               {"type Salt Fever!", "key Tab", "tap ClickMenu", "window UIScenarioEditor_Options_Window",
                "tap ClickSave", "window UIScenarioEditor_SaveAs_Window", "see SaltFever", "tap ClickSave",
                "window ScenarioSavedConfirmationWindow", "tap ClickOK", "window UIScenarioEditor_LabCore_Window"});
        auto current = Quillmere::instance->CurrentScenario();
        EXPECT_EQ(current->metaData.filename, QStringLiteral("SaltFever")) << "the proposal drops what is no letter";
        EXPECT_FALSE(current->isDirty);
        // Save As and Back, again and again, come back to the page they left.
        for (int i = 0; i < 5; ++i)
            RunAll(driver, {"tap ClickMenu", "tap ClickSaveAs", "window UIScenarioEditor_SaveAs_Window",
                            "tap ClickBack", "window UIScenarioEditor_LabCore_Window"});
        User::Shutdown();
    }
    // Read from the folder with no Driver alive, so the edit is shown to be on disk and not just
    // in the memory of the first run.
    const auto text =
        files::Read(CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("SaltFever/scenario.txt"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains("Salt Fever!"));
    Driver next;
    ASSERT_TRUE(next.Boot());
    // The row is tapped by its folder name, and the title is then seen in the details. Seeing it
    // again on the home shows that the loaded scenario is the saved one.
    RunAll(next, {"tap ClickCreate", "tap ClickLoad", "window LoadScenarioWindow", "tap SaltFever", "see Salt Fever!",
                  "tap ClickLoad", "window UIScenarioEditor_Home_Window", "see Salt Fever!"});
}

// The name that Save writes is the one that the field shows, whether typed or picked from the list, and the
// scenario's own name in another letter case moves its folder rather than making a second scenario.
TEST_F(ScenarioLife, SaveAsWritesTheNameItsFieldShows) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const QString library = CustomScenario::GetScenarioLocalStoragePath();
    // The autosave folder is left out because the editor may write it at any time and it is no
    // scenario of the author's. The sort goes by character code, capitals first, so "BRAND-new"
    // comes before "Beta" and "brand-new" after it.
    const auto folders = [&] {
        QStringList names = QDir(library).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        names.removeAll(CustomScenario::AUTOSAVE_FILENAME);
        names.sort();
        return names;
    };
    // Tells whether the edit reached a folder. A missing file counts as empty and gives false, so
    // a false result does not prove that the folder exists; the checks of the folder list do that.
    const auto title = [&](const char* folder) {
        return files::Read(library + QString::fromLatin1(folder) + QStringLiteral("/scenario.txt"))
            .value_or(QByteArray())
            .contains("From Beta");
    };
    // Gives the first text field on the screen, or null if there is none, which is why the callers
    // assert it before use.
    const auto nameField = [&]() -> QQuickItem* {
        for (QQuickItem* control : driver.stage.Controls())
            if (Stage::IsField(control))
                return control;
        return nullptr;
    };
    // Alpha is saved first and Beta is made from it by Save As, so Beta is the one being edited at
    // the end. Both files are alike until the title is changed below.
    RunAll(driver, {"tap ClickCreate", "tap ClickCreateNew", "tap ClickMenu", "tap ClickSave", "type Alpha",
                    "tap ClickSave", "tap ClickOK", "tap ClickMenu", "tap ClickSaveAs", "type Beta", "tap ClickSave",
                    "tap ClickOK", "tap ClickScenarioData", "tap ClickScenarioData"});
    driver.stage.Tap(TitleField(driver));
    // The title is committed but not saved, so the edit is in memory alone. Then a name is typed
    // and a row tapped, in that order: the later choice must win.
    RunAll(driver, {"type From Beta", "key Tab", "tap ClickMenu", "tap ClickSaveAs",
                    "window UIScenarioEditor_SaveAs_Window", "type brand-new", "tap Alpha"});
    ASSERT_TRUE(nameField());
    EXPECT_EQ(Stage::Shown(nameField()), QStringLiteral("Alpha")) << "the picked scenario's name";
    // Alpha belongs to another scenario, so Save asks before replacing it. The question itself
    // shows that the save is aiming at Alpha and not at the typed "brand-new".
    RunAll(driver, {"tap ClickSave", "window AlertWindow", "tap ClickYes", "window ScenarioSavedConfirmationWindow",
                    "tap ClickOK"});
    EXPECT_EQ(folders(), (QStringList{"Alpha", "Beta"})) << "Save wrote a name the field did not show";
    EXPECT_TRUE(title("Alpha")) << "the picked scenario is replaced";
    // Beta's file keeps its old title, because the edit was made while Beta was open but saved to
    // Alpha.
    EXPECT_FALSE(title("Beta"));

    // The other order: a row is picked first and a name typed over it. No question is expected on
    // this save, since "brand-new" is not taken.
    RunAll(driver, {"tap ClickMenu", "tap ClickSaveAs", "tap Beta"});
    ASSERT_TRUE(nameField());
    driver.stage.Tap(nameField());
    RunAll(driver, {"type brand-new", "tap ClickSave", "window ScenarioSavedConfirmationWindow", "tap ClickOK"});
    EXPECT_EQ(folders(), (QStringList{"Alpha", "Beta", "brand-new"}));
    EXPECT_FALSE(title("Beta")) << "the scenario picked before the typing was replaced";
    EXPECT_TRUE(title("brand-new"));

    // The scenario now open is "brand-new" itself, so the name in capitals is no other scenario's
    // and is taken without a question.
    RunAll(driver, {"tap ClickMenu", "tap ClickSaveAs", "type BRAND-new", "tap ClickSave",
                    "window ScenarioSavedConfirmationWindow", "tap ClickOK"});
    EXPECT_EQ(folders(), (QStringList{"Alpha", "BRAND-new", "Beta"})) << "the folder moves to the name as typed";
    EXPECT_EQ(Quillmere::instance->CurrentScenario()->metaData.filename, QStringLiteral("BRAND-new"));
    EXPECT_TRUE(title("BRAND-new"));
    // The list in memory has to agree with the folders: Alpha, Beta and BRAND-new. A fourth entry
    // would be the old spelling left behind by the move.
    EXPECT_EQ(User::me().scenarios.size(), 3u);
}

// The editor's home is titled with the scenario's name as soon as it is typed, saved or not, and an untitled
// scenario's title follows a change of language made from the editor's menu.
TEST_F(ScenarioLife, TheHomeIsTitledWithTheNameAsTypedAndInTheLanguageChosenInTheEditor) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // The title as the screen draws it.
    const auto shows = [&](const QString& title) { return driver.stage.Find(title) != nullptr; };
    // The language is changed with the editor still open, and the two closes lead through the
    // settings back to the same home, which therefore has to redraw a title it has already shown.
    RunAll(driver, {"tap ClickCreate", "tap ClickCreateNew", "window UIScenarioEditor_Home_Window", "tap ClickMenu",
                    "tap ClickSettings", "tap ClickChangeLanguage", "tap Deutsch", "tap ClickClose", "tap ClickClose",
                    "window UIScenarioEditor_Home_Window"});
    // The text is fetched after the change, so it is the German one. The second check makes sure
    // that the English title is gone and not merely joined by the new one.
    EXPECT_TRUE(shows(CLocalisationManager::GetText(QStringLiteral("UI_Editor_Home_Title"))));
    EXPECT_FALSE(shows(QStringLiteral("New scenario")));
    // Back to English as the author would, so that the stored choice is English again for the tests after this one.
    RunAll(driver, {"tap ClickMenu", "tap ClickSettings", "tap ClickChangeLanguage", "tap English", "tap ClickClose",
                    "tap ClickClose", "window UIScenarioEditor_Home_Window"});
    RunAll(driver, {"tap ClickScenarioData", "tap ClickScenarioData", "window UIScenarioEditor_LabCore_Window"});
    driver.stage.Tap(TitleField(driver));
    // Nothing is saved between the typing and the return to the home, so the title shown there
    // must come from the scenario in memory.
    RunAll(driver,
           {"type Salt Fever", "key Tab", "tap ClickBack", "tap ClickBack", "window UIScenarioEditor_Home_Window"});
    EXPECT_TRUE(shows(QStringLiteral("Salt Fever")));
}

// The first save of a new scenario is a save, not a save under another name, and with nothing else on the device
// its list says that there is nothing to replace; once the scenario has a name, Save as is Save as again.
TEST_F(ScenarioLife, TheFirstSaveIsTitledAsASaveAndItsEmptyListSaysNothingCanBeReplaced) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // Looks a text up by its tag in the active language, so the checks hold on to which message is
    // shown and not to its wording.
    const auto text = [](const char* tag) { return CLocalisationManager::GetText(QString::fromLatin1(tag)); };
    RunAll(driver, {"tap ClickCreate", "tap ClickCreateNew", "tap ClickMenu", "tap ClickSave",
                    "window UIScenarioEditor_SaveAs_Window"});
    EXPECT_TRUE(driver.stage.Find(text("UI_Save_Title")));
    EXPECT_FALSE(driver.stage.Find(text("UI_Options_Save_As")));
    EXPECT_TRUE(driver.stage.Find(text("UI_Save_As_None_To_Replace")));
    EXPECT_FALSE(driver.stage.Find(text("UI_Library_Empty"))) << "the create menu is not where this box leads";
    // Once saved as Alpha the scenario has a name of its own, and the same window now has to carry
    // the other title.
    RunAll(driver, {"type Alpha", "tap ClickSave", "tap ClickOK", "tap ClickMenu", "tap ClickSaveAs",
                    "window UIScenarioEditor_SaveAs_Window"});
    EXPECT_TRUE(driver.stage.Find(text("UI_Options_Save_As")));
    EXPECT_FALSE(driver.stage.Find(text("UI_Save_Title")));
}

// A saved name with characters that a proposal leaves out is proposed without them, and saving with the proposal
// makes a copy beside the scenario.
TEST_F(ScenarioLife, SaveAsProposesASavedNameWithoutItsOtherCharactersAndMakesACopy) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // "Salt_Fever.2" is accepted when typed, but a proposal keeps letters and digits and drops the
    // underscore and the dot, giving "SaltFever2". That differs in more than letter case, so the
    // save makes a second folder and does not move the first.
    RunAll(driver,
           {"tap ClickCreate", "tap ClickCreateNew", "tap ClickMenu", "tap ClickSave", "type Salt_Fever.2",
            "tap ClickSave", "tap ClickOK", "tap ClickMenu", "tap ClickSaveAs", "window UIScenarioEditor_SaveAs_Window",
            "see SaltFever2", "tap ClickSave", "window ScenarioSavedConfirmationWindow", "tap ClickOK"});
    const QString library = CustomScenario::GetScenarioLocalStoragePath();
    EXPECT_TRUE(QDir(library + QStringLiteral("Salt_Fever.2")).exists());
    EXPECT_TRUE(QDir(library + QStringLiteral("SaltFever2")).exists());
    EXPECT_EQ(Quillmere::instance->CurrentScenario()->metaData.filename, QStringLiteral("SaltFever2"));
}

TEST_F(ScenarioLife, EveryLabSwitchesOnThenLeadsToItsHub) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    RunAll(driver, {"tap ClickCreate", "tap ClickCreateNew"});
    // Pairs each lab's button with the window it leads to. The same tap is sent twice in a round,
    // and the window after each tells the two effects apart.
    for (const auto& [lab, hub] : std::vector<std::pair<const char*, const char*>>{
             {"ClickDiseaseLab", "UIScenarioEditor_DiseaseLab_Window"},
             {"ClickWorldLab", "UIScenarioEditor_WorldLab_Window"},
             {"ClickGovActionsLab", "UIScenarioEditor_GovActionsLab_Window"},
             {"ClickEventsLab", "UIScenarioEditor_EventsLab_Window"}}) {
        QTextStream out(stdout);
        const QString tap = QStringLiteral("tap ") + QString::fromUtf8(lab);
        ASSERT_TRUE(driver.Run(tap, out)) << lab;
        ASSERT_TRUE(driver.Run(QStringLiteral("window UIScenarioEditor_Home_Window"), out)) << "switching on stays";
        ASSERT_TRUE(driver.Run(tap, out)) << lab;
        ASSERT_TRUE(driver.Run(QStringLiteral("window ") + QString::fromUtf8(hub), out)) << driver.error.toStdString();
        // Back must return to the home, or the next lab's button would not be found.
        ASSERT_TRUE(driver.Run(QStringLiteral("tap ClickBack"), out));
    }
    // No field was touched on the way, so switching the labs on is what made the scenario dirty.
    EXPECT_TRUE(Quillmere::instance->CurrentScenario()->isDirty) << "switching labs on is an edit";
}

TEST_F(ScenarioLife, AFailedSaveAndExitSaysSoAndStays) {
    testenv::ExpectWarning(QStringLiteral("is in the way"));
    testenv::ExpectWarning(QStringLiteral("fail"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // A first save that works gives the scenario a folder with known content, so that the failing
    // save has something to lose.
    RunAll(driver,
           {"tap ClickCreate", "tap ClickCreateNew", "tap ClickMenu", "tap ClickSave", "type Kept", "tap ClickSave",
            "tap ClickOK", "window UIScenarioEditor_Home_Window", "tap ClickScenarioData", "tap ClickScenarioData"});
    const QString folder = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Kept");
    const auto before = files::Read(folder + QStringLiteral("/scenario.txt"));
    ASSERT_TRUE(before);
    driver.stage.Tap(TitleField(driver));
    // Tab commits the new title, which makes the scenario dirty. Without it there would be no
    // change whose survival could be checked below.
    RunAll(driver, {"type Changed", "key Tab"});
    // Every write of the save fails, as on a full or read-only disk.
    CustomScenario::saveFaultInjection = [](const QString&) { return false; };
    // Closing the message uncovers the options window, and closing that uncovers the page. Had the
    // exit gone ahead in spite of the failure, the editor's windows would not be there.
    RunAll(driver,
           {"tap ClickMenu", "tap ClickSaveAndExit", "window AccountAlertWindow", "tap ClickClose",
            "window UIScenarioEditor_Options_Window", "tap ClickClose", "window UIScenarioEditor_LabCore_Window"});
    // The hook is a static member and outlives this test, so it has to be emptied or every later
    // save would fail as well.
    CustomScenario::saveFaultInjection = {};
    EXPECT_TRUE(Quillmere::instance->CurrentScenario()->isDirty);
    EXPECT_EQ(Quillmere::instance->CurrentScenario()->metaData.filename, QStringLiteral("Kept"));
    // Compares the whole content, and a file that has vanished reads as no value and fails the
    // check too.
    EXPECT_EQ(files::Read(folder + QStringLiteral("/scenario.txt")), before) << "the old folder stays whole";
}

TEST_F(ScenarioLife, RenamingRefusesReservedNamesAndDuplicatesCountUp) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    testenv::ExpectWarning(QStringLiteral("is in the way"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // Return on the reserved name leaves the rename window open, and "see Alpha" after closing
    // shows that the old name stands. Duplicating selects the new copy, so the second copy is made
    // from Alpha_Copy1 and is called Alpha_Copy1_Copy1, and Delete then takes that one.
    RunAll(driver, {"tap ClickCreate",
                    "tap ClickCreateNew",
                    "tap ClickMenu",
                    "tap ClickSave",
                    "type Alpha",
                    "tap ClickSave",
                    "tap ClickOK",
                    "tap ClickBack",
                    "tap ClickLoad",
                    "tap Alpha",
                    "tap ClickShowMoreActions",
                    "tap ClickRename",
                    "window LoadScenario_Rename_Window",
                    "tap Alpha",
                    "type __autosave__",
                    "key Return",
                    "window LoadScenario_Rename_Window",
                    "tap ClickClose",
                    "window LoadScenarioWindow",
                    "see Alpha",
                    "tap ClickShowMoreActions",
                    "tap ClickDuplicate",
                    "see Alpha_Copy1",
                    "tap ClickShowMoreActions",
                    "tap ClickDuplicate",
                    "see Alpha_Copy1_Copy1",
                    "tap ClickShowMoreActions",
                    "tap ClickDelete",
                    "window AlertWindow",
                    "tap ClickYes",
                    "window LoadScenarioWindow"});
    const QString library = CustomScenario::GetScenarioLocalStoragePath();
    EXPECT_TRUE(QDir(library + QStringLiteral("Alpha")).exists());
    EXPECT_TRUE(QDir(library + QStringLiteral("Alpha_Copy1")).exists());
    EXPECT_FALSE(QDir(library + QStringLiteral("Alpha_Copy1_Copy1")).exists()) << "the selected copy was deleted";
    EXPECT_FALSE(QDir(library + QStringLiteral("__autosave__")).exists());
}

// Save As and rename offer their button only for a name that the save will take, and say why in the author's
// language otherwise: the button and the save take one decision.
TEST_F(ScenarioLife, SaveAsAndRenameOfferSaveOnlyForNamesTheyTakeAndSayWhyNotInTheAuthorsLanguage) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // Set before the editor's windows are opened, so that they are built with German texts and the
    // reasons looked up below match what they show.
    CLocalisationManager::SetActiveLanguage(QStringLiteral("German"));
    // Exactly at the limit and accepted further down, while the list of refused names has one
    // letter more. Together they pin the limit from both sides.
    const QString longest = QString(User::MAX_FILENAME_LENGTH, u'm');
    struct Refused {
        QString name;
        const char* tag;
    };
    // Each name comes with the reason that must be shown for it. The character repeated 90 times
    // takes three bytes in UTF-8, which makes 270 bytes, more than the 255 that many file systems
    // allow for one name.
    const std::vector<Refused> refused = {
        {QStringLiteral("a\\b"), "UI_Filename_Not_Plain"},
        {QStringLiteral("a/b"), "UI_Filename_Not_Plain"},
        {QStringLiteral(".hidden"), "UI_Filename_Not_Plain"},
        {QStringLiteral("__temp__"), "UI_Filename_Reserved"},
        {QString(User::MAX_FILENAME_LENGTH + 1, u'n'), "UI_Filename_Too_Long"},
        // Longer than a file system takes, in letters and in the bytes of a script of three bytes a letter.
        {QString(300, u'n'), "UI_Filename_Too_Long"},
        {QString(90, QChar(0x75C5)), "UI_Filename_Too_Long"},
    };
    const QString library = CustomScenario::GetScenarioLocalStoragePath();
    // Hidden folders are listed as well, since a folder made for ".hidden" would otherwise go
    // unnoticed.
    const auto folders = [&] {
        QStringList names = QDir(library).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(CustomScenario::AUTOSAVE_FILENAME);
        return names;
    };
    // Checks one refused name in whichever window is open. The button is found by what the caller
    // passes: its click name in Save As, its label in the rename window.
    const auto expectRefused = [&](const Refused& c, const QString& save) {
        SCOPED_TRACE(c.name.toStdString());
        QQuickItem* button = driver.stage.Find(save);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled()) << "Save is offered";
        QTextStream out(stdout);
        EXPECT_TRUE(driver.Run(QStringLiteral("see ") + CLocalisationManager::GetText(QString::fromLatin1(c.tag)), out))
            << "the reason is not shown in German";
        // Return is tried as well, because a disabled button does not by itself stop a key from
        // saving.
        EXPECT_TRUE(driver.Run(QStringLiteral("key Return"), out));
        EXPECT_TRUE(driver.stage.Top() && driver.stage.Top()->ClassName() != u"AccountAlertWindow")
            << "Enter saved or raised an error";
    };
    // The scenario has no name yet, so Save opens the Save As window, where all the refused names
    // are typed one after the other.
    RunAll(driver, {"tap ClickCreate", "tap ClickCreateNew", "tap ClickMenu", "tap ClickSave"});
    for (const Refused& c : refused) {
        RunAll(driver, {QStringLiteral("type ") + c.name});
        expectRefused(c, QStringLiteral("ClickSave"));
        EXPECT_EQ(driver.stage.Top()->ClassName(), QStringLiteral("UIScenarioEditor_SaveAs_Window"));
    }
    // The scenario still carries the autosave name, so none of the refused names was taken over in
    // memory either.
    EXPECT_EQ(Quillmere::instance->CurrentScenario()->metaData.filename, CustomScenario::AUTOSAVE_FILENAME);
    EXPECT_EQ(folders(), QStringList()) << "a refused name left a folder behind";
    // The longest allowed name is saved, and the scenario it makes is then the one to be renamed.
    // This goes through the list in the library, so the name is also shown to work as a row.
    RunAll(driver, {QStringLiteral("type ") + longest, QStringLiteral("tap ClickSave"),
                    QStringLiteral("window ScenarioSavedConfirmationWindow"), QStringLiteral("tap ClickOK"),
                    QStringLiteral("tap ClickBack"), QStringLiteral("tap ClickLoad"), QStringLiteral("tap ") + longest,
                    QStringLiteral("tap ClickShowMoreActions"), QStringLiteral("tap ClickRename"),
                    QStringLiteral("window LoadScenario_Rename_Window")});
    const QString rename = CLocalisationManager::GetText(QStringLiteral("UI_Library_Rename_Save"));
    // Taps the field that shows the present name, so that the typing below goes into it.
    RunAll(driver, {QStringLiteral("tap ") + longest});
    for (const Refused& c : refused) {
        RunAll(driver, {QStringLiteral("type ") + c.name});
        expectRefused(c, rename);
        EXPECT_EQ(driver.stage.Top()->ClassName(), QStringLiteral("LoadScenario_Rename_Window"));
    }
    EXPECT_EQ(folders(), QStringList{longest}) << "a refused rename moved the folder";
}

TEST_F(ScenarioLife, TheListShowsEachScenariosOwnIconInItsRowAndForTheChoice) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // The two scenarios are made and saved without the editor and differ in their icon alone, so a
    // difference between their rows comes from it.
    for (const char* name : {"Plain", "Pictured"}) {
        auto scenario = User::me().CreateNewScenario();
        ASSERT_TRUE(scenario->SetFilename(QString::fromUtf8(name), true));
        if (QByteArray(name) == "Pictured") {
            QImage picture(16, 16, QImage::Format_ARGB32);
            picture.fill(Qt::darkCyan);
            scenario->scenarioData->customIcon->SetTexture(QStringLiteral("icon.png"), picture);
        }
        ASSERT_TRUE(User::me().SaveScenario(scenario).ok);
    }
    RunAll(driver, {"tap ClickCreate", "tap ClickLoad", "window LoadScenarioWindow"});
    // Read back from the folders, as the list has them: a built-in icon is drawn, a picture comes from the folder.
    const auto sourceOf = [&driver](const QString& name) {
        // The name is found as a text inside the row, and the icon belongs to the row, so the
        // parents are climbed until the entry is reached. If none is found, "no row" comes back
        // and fails the checks with a readable value.
        QQuickItem* item = driver.stage.Find(name);
        while (item && !qobject_cast<LoadScenario_ScenarioEntry*>(item))
            item = item->parentItem();
        return item ? item->property("iconSource").toString() : QStringLiteral("no row");
    };
    EXPECT_TRUE(sourceOf(QStringLiteral("Plain")).startsWith(QStringLiteral("image://icons/")));
    const QString pictured = sourceOf(QStringLiteral("Pictured"));
    EXPECT_TRUE(pictured.startsWith(QStringLiteral("image://pictures/"))) << pictured.toStdString();
    RunAll(driver, {"tap Pictured"});
    // The large icon for the selected scenario must have the same source as its row, not merely
    // another picture of the same kind.
    EXPECT_EQ(driver.stage.Top()->property("selectedIcon").toString(), pictured);
}

TEST_F(ScenarioLife, ATranslationPutIntoAScenarioNotBeingEditedReplacesItsEarlierFile) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    // Saved but never opened in the editor, so the import has to write into the folder itself:
    // there is no later save that would do it.
    auto scenario = User::me().CreateNewScenario();
    ASSERT_TRUE(scenario->SetFilename(QStringLiteral("Tongues"), true));
    ASSERT_TRUE(User::me().SaveScenario(scenario).ok);
    const QString outside = testenv::FreshFolder(QStringLiteral("picked"));
    // A file imported as German is kept in the scenario's folder as de.txt.
    const QString target = scenario->GetMyStoragePath() + QStringLiteral("de.txt");
    // The first round puts "Eins" where there was no file, and the second has to put "Zwei" over
    // it. The same picked path is used both times, so a result remembered by path would show as
    // the old text.
    for (const QByteArray& bytes : {QByteArray("\"ui_a\" = \"Eins\";"), QByteArray("\"ui_a\" = \"Zwei\";")}) {
        const QString picked = outside + QStringLiteral("/picked.txt");
        ASSERT_TRUE(files::WriteDurably(picked, bytes));
        // An assertion that fails inside PutTranslation leaves just that function, so this wrapper
        // is needed to end the test as well.
        ASSERT_NO_FATAL_FAILURE(PutTranslation(driver, picked));
        EXPECT_EQ(files::Read(target), bytes) << "copied byte for byte over the earlier file";
        ASSERT_TRUE(driver.stage.Settle());
        // The import window must have closed by itself after the message, or the next round would
        // open a second one above it.
        EXPECT_NE(driver.stage.Top()->ClassName(), QStringLiteral("ImportLanguageFileScenarioWindow"));
    }
}

TEST_F(ScenarioLife, ATranslationPutIntoTheScenarioBeingEditedIsWrittenByItsNextSave) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    RunAll(driver, {"tap ClickCreate", "tap ClickCreateNew", "window UIScenarioEditor_Home_Window"});
    auto scenario = Quillmere::instance->CurrentScenario();
    // The name is set and saved without leaving the editor, so Tongues is in the library's list
    // and is the scenario being edited at the same time.
    ASSERT_TRUE(scenario->SetFilename(QStringLiteral("Tongues"), true));
    ASSERT_TRUE(User::me().SaveScenario(scenario).ok);
    const QString picked = testenv::FreshFolder(QStringLiteral("picked")) + QStringLiteral("/picked.txt");
    ASSERT_TRUE(files::WriteDurably(picked, "\"ui_a\" = \"Eins\";"));
    ASSERT_NO_FATAL_FAILURE(PutTranslation(driver, picked));
    // The import must go into the object already being edited. Had it been replaced by a reloaded
    // one, the save below would write an outdated scenario.
    ASSERT_EQ(Quillmere::instance->CurrentScenario(), scenario);
    ASSERT_TRUE(User::me().SaveScenario(scenario).ok);
    const auto saved = files::Read(scenario->GetMyStoragePath() + QStringLiteral("de.txt"));
    ASSERT_TRUE(saved) << "the save rewrites the folder, and keeps the translation";
    // Compared as a parsed pair and not byte for byte, because here the file is written by the
    // save and need not look like the picked one.
    EXPECT_EQ(CLocalisationManager::LanguageDataToPairs(QStringLiteral("saved"), QString::fromUtf8(*saved))
                  .Value(QStringLiteral("ui_a")),
              QStringLiteral("Eins"));
    QDir(CustomScenario::GetScenarioLocalStoragePath() + CustomScenario::AUTOSAVE_FILENAME).removeRecursively();
}

TEST_F(ScenarioLife, AnArchiveOpenedFromOutsideJoinsTheLibraryOrChangesNothing) {
    testenv::ExpectWarning(QStringLiteral("Not imported"));
    testenv::ExpectWarning(QStringLiteral("not a readable archive"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const QString outside = testenv::FreshFolder(QStringLiteral("outside"));
    const QString folder = outside + QStringLiteral("/files");
    QDir().mkpath(folder);
    // One title line is enough for a folder to count as a scenario, so the archive holds nothing
    // else.
    ASSERT_TRUE(files::WriteDurably(folder + QStringLiteral("/scenario.txt"), "scen_title:Tide\n"));
    ASSERT_TRUE(archive::PackFolder(folder, outside + QStringLiteral("/Tide.morbexinc")));
    ASSERT_TRUE(files::WriteDurably(outside + QStringLiteral("/Junk.morbexinc"), "not a zip at all"));

    Quillmere::instance->OpenArchive(outside + QStringLiteral("/Junk.morbexinc"));
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(driver.stage.Top()->ClassName(), QStringLiteral("AccountAlertWindow"));
    // The message is closed so that the same kind of window seen at the end is a new one and not
    // this one still open.
    driver.stage.Manager().CloseWindow();
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_FALSE(QDir(CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Junk")).exists());

    Quillmere::instance->OpenArchive(outside + QStringLiteral("/Tide.morbexinc"));
    const QString imported = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Tide/scenario.txt");
    // Checked without a Settle, so the import must be finished when OpenArchive returns. The
    // folder and the list in memory are looked at separately, because the scenario has to appear
    // in both.
    EXPECT_TRUE(QFileInfo::exists(imported));
    const auto& library = User::me().scenarios;
    EXPECT_TRUE(std::any_of(library.begin(), library.end(),
                            [](const auto& s) { return s->metaData.filename == QStringLiteral("Tide"); }));
    // The same archive again: its name is now taken in the library, and the import has to refuse
    // instead of replacing what is there.
    Quillmere::instance->OpenArchive(outside + QStringLiteral("/Tide.morbexinc"));
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(driver.stage.Top()->ClassName(), QStringLiteral("AccountAlertWindow")) << "a taken name is refused";
}

// A refused archive says why in the author's words, names no path, and leaves nothing in the library or beside it.
TEST_F(ScenarioLife, ARefusedArchiveSaysWhyAndLeavesNothing) {
    testenv::ExpectWarning(QStringLiteral("unsafe entry"));
    testenv::ExpectWarning(QStringLiteral("unpacks to more than"));
    testenv::ExpectWarning(QStringLiteral("cannot write"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const QString outside = testenv::FreshFolder(QStringLiteral("refused"));
    const QByteArray scenario = "scen_title:Tide\n";
    // The archive's content by entry name, and the complete message expected for it. The last flag
    // has the unpacking run under a small file size limit.
    struct Case {
        const char* what;
        QMap<QString, QByteArray> files;
        QString shown;
        bool fullDisk = false;
    };
    const auto text = [](const char* tag) { return CLocalisationManager::GetText(QString::fromUtf8(tag)); };
    const Case cases[] = {
        {"an unsafe name", {{"scenario.txt", scenario}, {"../evil.txt", "x"}}, text("UI_Import_Unsafe")},
        // Well compressed, so the archive is small and only what it unpacks to is large.
        {"too much",
         {{"scenario.txt", scenario}, {"big.png", QByteArray(64 * 1024, 'a')}},
         text("UI_Import_Too_Large")},
        {"a full disk",
         {{"scenario.txt", scenario}, {"events.txt", QByteArray(4000, 'e')}},
         text("UI_Import_Failed") + u' ' + text("UI_Disk_Full"),
         true},
    };
    // With 32768 bytes allowed, the 65536 bytes of "big.png" are too much, while the 4000 bytes of
    // "events.txt" pass and can fail on nothing but the 2000 byte file limit set further down.
    archive::SetUnpackLimit(32 * 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = outside + QStringLiteral("/Tide.morbexinc");
        // Written before the file size limit is lowered, so that the limit affects the unpacking
        // and not the making of the archive.
        ASSERT_TRUE(files::WriteDurably(path, AccountStandIn::WriteZip(c.files)));
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        // Just the soft limit is lowered. The hard one stays as it was, which lets the process
        // raise the soft limit again without special rights.
        small.rlim_cur = 2000;
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error instead, and the import can report it.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.fullDisk) {
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        Quillmere::instance->OpenArchive(path);
        // Put back straight after the import, before the message is drawn or any other file is
        // written. The limit goes first and the signal handler second, so that no write can meet
        // the limit with the default handler in place.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        ASSERT_TRUE(driver.stage.Settle());
        ASSERT_EQ(driver.stage.Top()->ClassName(), QStringLiteral("AccountAlertWindow"));
        EXPECT_EQ(driver.stage.Top()->property("mainLbl").value<QObject*>()->property("shownText").toString(), c.shown);
        driver.stage.Manager().CloseWindow();
        ASSERT_TRUE(driver.stage.Settle());
        // The complete content of the data folder, hidden names included, so a work folder such as
        // ".import" left by a refused archive would show up here.
        EXPECT_EQ(QDir(files::DataDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("quillmere.lock"), QStringLiteral("scenarios"),
                               QStringLiteral("settings.ini")}));
        EXPECT_TRUE(files::FolderNames(CustomScenario::GetScenarioLocalStoragePath()).isEmpty());
    }
    // The limit does not belong to the Driver, so the 32 KiB one must not stay in force for later
    // imports.
    archive::SetUnpackLimit(0);

    // An import cut short leaves its work folder, which the next start clears.
    QDir().mkpath(files::DataDir() + QStringLiteral("/.import/unpacked"));
    // Loading the library is the part of a start that does the clearing, so it is called directly
    // and no second Driver is needed.
    User::me().LoadLocalScenarios();
    EXPECT_FALSE(QFileInfo::exists(files::DataDir() + QStringLiteral("/.import")));
}

using testenv::AlmostFullDisk;

TEST_F(ScenarioLife, AFullDiskIsNamedWhenACopyOrAnAutosaveFails) {
    testenv::ExpectWarning(QStringLiteral("Cannot duplicate"));
    testenv::ExpectWarning(QStringLiteral("save failed"));
    testenv::ExpectWarning(QStringLiteral("Autosave failed"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    auto scenario = User::me().CreateNewScenario();
    ASSERT_TRUE(scenario->SetFilename(QStringLiteral("Alpha"), true));
    ASSERT_TRUE(User::me().SaveScenario(scenario).ok);
    const QString full = CLocalisationManager::GetText(QStringLiteral("UI_Disk_Full"));
    // Gives the message's text, or an empty string if another window is on top, so a message that
    // failed to appear fails the comparison instead of reading a property that is not there.
    const auto shown = [&driver] {
        Window* top = driver.stage.Top();
        return top->ClassName() == QStringLiteral("AccountAlertWindow")
                   ? top->property("mainLbl").value<QObject*>()->property("shownText").toString()
                   : QString();
    };

    RunAll(driver,
           {"tap ClickCreate", "tap ClickLoad", "window LoadScenarioWindow", "tap Alpha", "tap ClickShowMoreActions"});
    ASSERT_TRUE(driver.stage.Settle());
    {
        // The disk counts as almost full for as long as this object lives. The scope closes right
        // after the copy, so the message and the later steps run under normal conditions.
        AlmostFullDisk disk;
        // Called by name on the open menu and not through a Driver line, which keeps the time
        // under the full disk down to the copy itself.
        QMetaObject::invokeMethod(driver.stage.Top(), "ClickDuplicate");
    }
    ASSERT_TRUE(driver.stage.Settle()); // the menu closes,
    ASSERT_TRUE(driver.stage.Settle()); // then the box opens
    EXPECT_EQ(shown(), CLocalisationManager::GetText(QStringLiteral("UI_Duplicate_Failed")) + u' ' + full);
    RunAll(driver, {"tap ClickClose", "window LoadScenarioWindow"});
    // A copy that broke off midway must not stay in the library as a half-written folder.
    EXPECT_EQ(files::FolderNames(CustomScenario::GetScenarioLocalStoragePath()), QStringList{QStringLiteral("Alpha")});

    // The author hears of failing autosaves once; the next ones fail quietly until one works again.
    Quillmere::instance->SetEditScenario(scenario);
    // Marked by hand, since there must be an unsaved change for an autosave to have something to
    // write.
    scenario->isDirty = true;
    // The first failure opens the message and the second must leave the list on top. Both run
    // under the same conditions, so what differs is that the author has already been told.
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            AlmostFullDisk disk;
            Quillmere::instance->AutoSaveScenario(false);
        }
        ASSERT_TRUE(driver.stage.Settle());
        if (attempt == 0) {
            EXPECT_EQ(shown(), CLocalisationManager::GetText(QStringLiteral("UI_Autosave_Failed")) + u' ' + full);
            RunAll(driver, {"tap ClickClose", "window LoadScenarioWindow"});
        } else {
            EXPECT_EQ(driver.stage.Top()->ClassName(), QStringLiteral("LoadScenarioWindow"));
        }
    }
    // A failed autosave must leave the change marked as unsaved, or later attempts would find
    // nothing to do.
    EXPECT_TRUE(scenario->isDirty);
    // The third attempt has room on the disk and must write the folder, which shows that the two
    // failures did not switch autosaving off.
    Quillmere::instance->AutoSaveScenario(false);
    EXPECT_TRUE(QDir(AutosaveFolder()).exists()) << "it went on trying";
    // Ends the editing, so that the app no longer holds the scenario when the test is over.
    Quillmere::instance->SetEditScenario(nullptr);
}

TEST_F(ScenarioLife, AnImportWithABadNameOrNoScenarioChangesNothing) {
    testenv::ExpectWarning(QStringLiteral("Not imported"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const QString outside = testenv::FreshFolder(QStringLiteral("unpacked"));
    struct Case {
        QString name;
        bool withScenario;
    };
    // Each case breaks one rule alone: the first has a proper scenario file under a reserved name,
    // the second a good name but no scenario file.
    for (const Case& c : {Case{QStringLiteral("__autosave__"), true}, Case{QStringLiteral("Plain"), false}}) {
        const QString folder = outside + u'/' + c.name;
        QDir().mkpath(folder);
        if (c.withScenario) {
            ASSERT_TRUE(files::WriteDurably(folder + QStringLiteral("/scenario.txt"), "scen_title:x\n"));
        }
        // Hands over a folder as it would be after unpacking, which leaves the archive itself out
        // of the test. The import owns that folder from here on and has to remove it even when it
        // refuses.
        Quillmere::instance->OnScenarioImported(folder);
        EXPECT_FALSE(QDir(folder).exists()) << "the temporary folder is removed";
        EXPECT_FALSE(QDir(CustomScenario::GetScenarioLocalStoragePath() + c.name).exists());
        ASSERT_TRUE(driver.stage.Settle());
        ASSERT_TRUE(driver.stage.Top());
        EXPECT_EQ(driver.stage.Top()->ClassName(), QStringLiteral("AccountAlertWindow"));
        // Closed so that the second round's message is its own and not the first one still on top.
        driver.stage.Manager().CloseWindow();
        ASSERT_TRUE(driver.stage.Settle());
    }
}
} // namespace
