/*
 * Presses Escape on the gallery's windows, one at a time, and compares the state before and after.
 * Each round lays down an autosave, marks the scenario as changed, takes a snapshot of the library
 * folder, types into the first field and records the fields and the document. After the key, the
 * files and the scenario must be the same, and the table of leaving windows decides whether the
 * window should have closed and what must then hold. The snapshot has to follow the autosave and
 * come before the key, or a lost file would go unseen.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "platform/Files.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"

#include <QDir>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The paths that differ between two snapshots of a folder.
QStringList Changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    QStringList paths;
    // Finds files that were edited or removed. For a removed file `after` gives an empty array,
    // which differs from the content it had.
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            paths << it.key();
    // Adds the new files alone, since a path in both snapshots was compared above and would be
    // listed twice.
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            paths << it.key();
    return paths;
}

// Looks for Qt Quick's own text items by class name, and leaves out read-only ones because typing
// cannot change them. A hidden or fully transparent item hides its whole branch.
void CollectFields(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if ((item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && !item->property("readOnly").toBool())
        out.push_back(item);
    for (QQuickItem* child : item->childItems())
        CollectFields(child, out);
}

// The text items of the window that the author can type into, in tree order.
std::vector<QQuickItem*> Fields(QQuickItem* window) {
    std::vector<QQuickItem*> fields;
    CollectFields(window, fields);
    return fields;
}

// One text for each field in the same order, so that two lists can be compared position by
// position.
QStringList Texts(const std::vector<QQuickItem*>& fields) {
    QStringList texts;
    for (QQuickItem* field : fields)
        texts << field->property("text").toString();
    return texts;
}

// Without a scenario the result is an empty map, so the comparisons before and after the key also
// work for windows that stand on none.
std::map<QString, QByteArray> Document() {
    const auto scenario = Quillmere::instance->CurrentScenario();
    return scenario ? scenario->CollectFiles() : std::map<QString, QByteArray>();
}

// The text may be any part of a file, so the caller needs to know neither the file nor the line it
// was written to. An empty document holds nothing.
bool Holds(const std::map<QString, QByteArray>& document, const QString& text) {
    return std::any_of(document.begin(), document.end(),
                       [&](const auto& file) { return QString::fromUtf8(file.second).contains(text); });
}

// The windows that the back key closes or leaves, each with why nothing is lost. Every other window stays open.
const std::map<QString, const char*> leaving = {
    {"AboutWindow", "a notice"},
    {"AccountAlertWindow", "a notice"},
    {"AlertWindow", "answers No, which only closes it"},
    {"BackUpScenarioInfoWindow", "shows a backup's info"},
    {"BackupScenarioInfoWindow", "shows a backup's info"},
    {"BackupScenarioWindow", "a list of backup slots; a tap acts"},
    {"BetaUnavailableFeatureWindow", "a notice"},
    {"CompInfoWindow", "a help text"},
    {"CreateMenuWindow", "a menu"},
    {"DeleteAccConfirmationWindow", "a notice that the account is gone"},
    {"DeleteAccountWindow", "answers No before the erasure is asked for"},
    {"ExportScenarioWindow", "a list to pick from"},
    {"FlagWindow", "a notice"},
    {"ForgotPasswordSubmissionWindow", "a notice that the mail is sent"},
    {"ImportLanguageFileScenarioWindow", "a list to pick from; the file stays where it is"},
    {"LoadScenarioWindow", "a list to pick from"},
    {"LoadScenario_MoreActions_Window", "a menu of one scenario"},
    {"MerchWindow", "a notice"},
    {"NoInternetWindow", "a notice"},
    {"NoMorbexIncWindow", "a notice"},
    {"PublishScenarioWindow", "a list of publishing slots; a tap acts"},
    {"PublishedScenarioInfoWindow", "shows a published scenario's info"},
    {"RegisterConfirmEmailWindow", "a notice; its one way on is the way out"},
    {"ScenarioSavedConfirmationWindow", "a notice"},
    {"SelectBackupScenarioWindow", "a list to pick from"},
    {"SelectPublishScenarioWindow", "a list to pick from"},
    {"SettingsWindow", "each switch applies at its tap"},
    {"ShareMenuWindow", "a menu"},
    {"SimpleAlertWindow", "a notice"},
    {"TermsWindow", "its sample asks for no acceptance, which leads to the main menu"},
    {"TooltipWindow", "a help text"},
    {"UIScenarioEditor_Backup_Manage_Window", "a menu of one backup"},
    {"UIScenarioEditor_ChangeLanguageSelection_Window", "a tap chooses"},
    {"UIScenarioEditor_ChooseDisease_Window", "a tap chooses"},
    {"UIScenarioEditor_ChooseIcon_Window", "nothing is picked yet, so Cancel gives nothing back"},
    {"UIScenarioEditor_Comp_ActiveAbilityList_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_AirRouteSelection_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_DifficultyList_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_DiseaseList_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_Event_ComparisonSelection_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_Event_ConditionType_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_Event_Expression_BracketSelection_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_Event_Expression_Numeric_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_Event_Expression_OperatorSelection_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_Event_Expression_Selection_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_Event_FilterComplexity_Window", "each switch applies at its tap"},
    {"UIScenarioEditor_Comp_Event_SelectConditionType_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_HexType_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_LanguageTagSelection_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_Selection_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_SmallSelection_Window", "a tap chooses"},
    {"UIScenarioEditor_Comp_TechList_Window", "a tap chooses"},
    {"UIScenarioEditor_CountryCore_Window", "a page: what it holds is in the scenario, what is typed first"},
    {"UIScenarioEditor_DiseaseLab_Window", "a hub"},
    {"UIScenarioEditor_EventCore_Window", "a page: the event is written back first"},
    {"UIScenarioEditor_Event_Condition_SelectEventTriggers_Window", "a tap chooses"},
    {"UIScenarioEditor_Event_Condition_SelectTechTriggers_Window", "a tap chooses"},
    {"UIScenarioEditor_EventsLab_Window", "a hub"},
    {"UIScenarioEditor_EventsList_Window", "a list of the scenario's events"},
    {"UIScenarioEditor_GovActionCore_Window", "a page: what it holds is in the scenario, what is typed first"},
    {"UIScenarioEditor_GovActionSelection_Window", "a list to import from; nothing is imported before Import"},
    {"UIScenarioEditor_GovActionsLab_Window", "a hub"},
    {"UIScenarioEditor_GovActionsList_Window", "a list of the scenario's actions"},
    {"UIScenarioEditor_Home_Window", "the editor's home, which asks before leaving unsaved work"},
    {"UIScenarioEditor_LabCore_Window", "a page: what it holds is in the scenario, what is typed first"},
    {"UIScenarioEditor_MainLanguageSelection_Window", "a row marked is no choice until Set"},
    {"UIScenarioEditor_Options_Window", "a menu"},
    {"UIScenarioEditor_Publish_Manage_Window", "a menu of one published scenario"},
    {"UIScenarioEditor_ScenarioData_Window", "a hub"},
    {"UIScenarioEditor_TechCore_Window", "a page: what it holds is in the scenario, what is typed first"},
    {"UIScenarioEditor_TechGrid_Window", "a grid of the scenario's technologies"},
    {"UIScenarioEditor_TechList_Window", "a list of the scenario's technologies"},
    {"UIScenarioEditor_TechSelection_Window", "a list to import from; nothing is imported before Import"},
    {"UIScenarioEditor_WorldLab_Window", "a hub"},
    {"UIScenarioEditor_WorldMap_Window", "a map of the scenario's countries"},
    {"UIScenarioEditor_WorldRouteCore_Window", "a page of routes, each written as it is tapped"},
    {"UIScenarioManagerWindow", "the developer's screen"},
};

// The back key never throws work away. On every window of the gallery, with text typed into its first field,
// unsaved changes and an earlier run's autosave on disk, it changes no file and keeps the scenario being edited;
// a window stays open with its document and its fields as they were, unless it is one that leaves with nothing
// to lose, and a page that leaves has written what was typed into the scenario.
TEST(BackKey, NoWindowThrowsWorkAwayOnTheBackKey) {
    testenv::AllowAllWarnings(); // the gallery's samples stand on stand-ins that complain
    const QString library = CustomScenario::GetScenarioLocalStoragePath();
    // The autosave is a folder inside the library, so the snapshots of the library cover it.
    const QString autosave = library + CustomScenario::AUTOSAVE_FILENAME;
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    int checked = 0;
    for (const QString& name : GalleryWindows()) {
        // The loading windows take no input, and the boot window's sample would hold up every later boot.
        if (name.endsWith(QStringLiteral("LoadingWindow")))
            continue;
        // Clears what the round before left, so that the sample opens without an autosave. It is
        // laid down again once the window stands.
        QDir(autosave).removeRecursively();
        // The pointer turns null if the window is deleted, which the back key may bring about, so
        // it can still be tested afterwards.
        QPointer<Window> window = OpenGallerySample(driver.stage, name);
        // With another window on top, the key would not reach the one under test. Such rounds are
        // skipped and not counted.
        if (!window || !driver.stage.Settle() || driver.stage.Top() != window)
            continue;
        // An earlier run's autosave, as the recovery box offers it; only its discard button removes it.
        QDir().mkpath(autosave);
        // Written before the snapshot, so a back key that discards the autosave shows up as a
        // changed file.
        ASSERT_TRUE(files::WriteDurably(autosave + QStringLiteral("/scenario.txt"), "scen_title:Left behind\n"));
        // May be null, in which case neither the mark below nor the check that the scenario is
        // kept applies.
        const auto edited = Quillmere::instance->CurrentScenario();
        if (edited)
            edited->SetDirty();
        // Taken before the typing, so a file written while letters go in counts as a change too.
        const auto before = testenv::SnapshotTree(library);
        const auto fields = Fields(window);
        if (!fields.empty()) {
            // Focus is given directly instead of by a tap, so no tap handler runs and opens
            // something else.
            fields.front()->forceActiveFocus();
            for (const char letter : std::string_view("Kept"))
                QTest::keyClick(&driver.stage.Surface(), letter);
        }
        // Read back from the fields after typing, because a field may hold other text beside the
        // letters or refuse some of them. What it really shows is what must survive.
        const QStringList typed = Texts(fields);
        // Recorded after the typing as well, so that only the effect of the key is measured.
        const auto document = Document();
        driver.stage.Key(Qt::Key_Escape);
        driver.stage.Settle();
        ++checked;
        EXPECT_EQ(Changed(before, testenv::SnapshotTree(library)), QStringList())
            << name.toStdString() << ": the back key changed these files";
        if (edited) {
            EXPECT_EQ(Quillmere::instance->CurrentScenario(), edited)
                << name.toStdString() << ": the back key dropped the scenario with its unsaved changes";
        }
        // A window that still exists but is covered by another one counts as not open.
        const bool open = window && driver.stage.Top() == window;
        if (!leaving.contains(name)) {
            EXPECT_TRUE(open) << name.toStdString() << ": the back key closed it";
            if (open) {
                // The fields are gathered anew instead of reusing `fields`, whose items may have
                // been replaced. A field that vanished makes the lists differ in length and fails
                // as well.
                EXPECT_EQ(Texts(Fields(window)), typed) << name.toStdString() << ": the back key changed a field";
                EXPECT_TRUE(Document() == document) << name.toStdString() << ": the back key changed the document";
            }
        } else {
            // The table is held to both ways: a window missing from it must stay open, and one
            // listed in it must leave.
            EXPECT_FALSE(open) << name.toStdString() << ": stays open, so it leaves the table";
            if (!typed.empty()) {
                // The document may well differ here, as a page writes its text on leaving, so the
                // check is that the first field's text is found in it. A window that had fields
                // but is no page passes only if the scenario holds that text already.
                EXPECT_TRUE(Holds(Document(), typed.front()))
                    << name.toStdString() << ": \"" << typed.front().toStdString() << "\" was lost on the way back";
            } else {
                // With no field there was nothing to type, so leaving must not alter the document
                // at all.
                EXPECT_TRUE(Document() == document) << name.toStdString() << ": the back key changed the document";
            }
        }
    }
    // Skipped windows fail nothing by themselves. This floor of 91 catches a gallery whose samples
    // no longer open.
    EXPECT_GT(checked, 90);
    // The loop clears the folder at the start of a round, so the last round's autosave is still
    // there and would greet later tests.
    QDir(autosave).removeRecursively();
}
} // namespace
