// Nothing of the author's is replaced without the author knowing: Save As over a listed scenario, an autosave taken
// up again, and archives that the library could not list.
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/ValueProperties.h"
#include "platform/Files.h"
#include "shell/library/LoadScenario_ScenarioEntry.h"
#include "shell/text/CLocalisationManager.h"
#include "support/AccountStandIn.h"
#include "support/Driver.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
QString Library() {
    return CustomScenario::GetScenarioLocalStoragePath();
}

QString Text(const char* tag) {
    return CLocalisationManager::GetText(QString::fromUtf8(tag));
}

void WriteScenario(const QString& name, const QByteArray& title) {
    QDir().mkpath(Library() + name);
    ASSERT_TRUE(files::WriteDurably(Library() + name + QStringLiteral("/scenario.txt"), "scen_title:" + title + '\n'));
}

void RunAll(Driver& driver, const QStringList& lines) {
    QTextStream out(stdout);
    for (const QString& line : lines)
        ASSERT_TRUE(driver.Run(line, out)) << line.toStdString() << ": " << driver.error.toStdString();
}

// The rows of the list on top, in the order shown, the chosen ones marked with a star.
QStringList Rows(Driver& driver) {
    QStringList rows;
    auto* holder = driver.stage.Top()->property("scenarioEntryHolder").value<QQuickItem*>();
    for (QQuickItem* item : holder ? holder->childItems() : QList<QQuickItem*>())
        if (auto* row = qobject_cast<LoadScenario_ScenarioEntry*>(item); row && row->isVisible())
            rows << row->Filename() + (row->IsSelected() ? QStringLiteral("*") : QString());
    return rows;
}

QQuickItem* FieldItem(Driver& driver) {
    for (QQuickItem* control : driver.stage.Controls())
        if (Stage::IsField(control))
            return control;
    return nullptr;
}

QString Field(Driver& driver) {
    QQuickItem* field = FieldItem(driver);
    return field ? Stage::Shown(field) : QString();
}

// Types into the name field, as the author does after tapping a row.
void TypeName(Driver& driver, const QString& name) {
    ASSERT_TRUE(FieldItem(driver));
    driver.stage.Tap(FieldItem(driver));
    RunAll(driver, {u"type " + name});
}

struct Replacing : testing::Test {
    void SetUp() override { QDir(Library()).removeRecursively(); }
    void TearDown() override { User::Shutdown(); }
};

TEST_F(Replacing, SaveAsAsksBeforeItReplacesAListedScenarioAndNoChangesNothing) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    for (const char* name : {"beta", "Alpha", "Gamma"})
        WriteScenario(QString::fromUtf8(name), name);
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    RunAll(driver, {"tap ClickCreate", "tap ClickLoad", "window LoadScenarioWindow"});
    const QStringList myScenarios = Rows(driver);
    EXPECT_EQ(myScenarios, (QStringList{"Alpha", "Gamma", "beta"}));
    RunAll(driver, {"tap ClickBack", "tap ClickCreateNew", "tap ClickMenu", "tap ClickSave",
                    "window UIScenarioEditor_SaveAs_Window"});
    EXPECT_EQ(Rows(driver), myScenarios) << "one order in every list of scenarios";

    // A row looks chosen exactly while the field holds its name, picked or typed.
    RunAll(driver, {"tap Gamma"});
    EXPECT_EQ(Rows(driver), (QStringList{"Alpha", "Gamma*", "beta"}));
    TypeName(driver, QStringLiteral("Gam"));
    EXPECT_EQ(Rows(driver), myScenarios);
    TypeName(driver, QStringLiteral("Alpha"));
    EXPECT_EQ(Rows(driver), (QStringList{"Alpha*", "Gamma", "beta"}));

    // Another scenario's name in other letter case is explained as it is typed, and Save is not offered.
    TypeName(driver, QStringLiteral("BETA"));
    RunAll(driver, {"see " + Text("UI_Save_As_Case_Clash"), "tap ClickSave", "window UIScenarioEditor_SaveAs_Window"});

    const auto before = testenv::SnapshotTree(Library());
    TypeName(driver, QStringLiteral("Alpha"));
    RunAll(driver,
           {"tap ClickSave", "window AlertWindow",
            "see " + Text("UI_Save_As_Replace_Question").replace(QStringLiteral("%s"), QStringLiteral("Alpha"))});
    EXPECT_TRUE(driver.stage.Top()->property("destructive").toBool());
    RunAll(driver, {"tap ClickNo", "window UIScenarioEditor_SaveAs_Window"});
    EXPECT_EQ(testenv::SnapshotTree(Library()), before) << "nothing is written before the author agrees";
    EXPECT_EQ(Field(driver), QStringLiteral("Alpha"));
    EXPECT_EQ(Rows(driver), (QStringList{"Alpha*", "Gamma", "beta"}));

    RunAll(driver, {"tap ClickSave", "window AlertWindow", "tap ClickYes", "window ScenarioSavedConfirmationWindow",
                    "tap ClickOK"});
    EXPECT_FALSE(files::Read(Library() + QStringLiteral("Alpha/scenario.txt"))->contains("scen_title:Alpha"));
    // The copy takes its place in the order at once, and its own name in any case needs no question.
    RunAll(driver, {"tap ClickMenu", "tap ClickSaveAs", "window UIScenarioEditor_SaveAs_Window"});
    EXPECT_EQ(Rows(driver), (QStringList{"Alpha*", "Gamma", "beta"}));
    RunAll(driver, {"type ALPHA", "tap ClickSave", "window ScenarioSavedConfirmationWindow", "tap ClickOK"});
    EXPECT_EQ(files::FolderNames(Library()), (QStringList{"ALPHA", "Gamma", "beta"}));
}

// An autosave taken up after a crash is saved under the name of the scenario it was written for, never over the
// scenario that one was copied from; one never saved under a name still proposes its title.
TEST_F(Replacing, AnAutosaveTakenUpAgainSavesToTheScenarioItWasWrittenFor) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    WriteScenario(QStringLiteral("WinterFever"), "WinterFever");
    const QString winterFever = Library() + QStringLiteral("WinterFever");
    const auto original = testenv::SnapshotTree(winterFever);
    {
        Driver driver;
        ASSERT_TRUE(driver.Boot());
        RunAll(driver, {"tap ClickCreate", "tap ClickLoad", "tap WinterFever", "tap ClickLoad",
                        "window UIScenarioEditor_Home_Window", "tap ClickMenu", "tap ClickSaveAs", "type Other_Way",
                        "tap ClickSave", "tap ClickOK", "tap ClickScenarioData", "tap ClickScenarioData"});
        driver.stage.Tap(driver.stage.Find(QStringLiteral("WinterFever")));
        RunAll(driver, {"type Taken Further", "key Tab", "wait 121"});
        ASSERT_TRUE(QFileInfo::exists(Library() + QStringLiteral("__autosave__/scenario.txt")));
        User::Shutdown();
    } // killed while editing
    Driver next;
    ASSERT_TRUE(next.Boot());
    RunAll(next, {"window RecoverAutoSaveWindow", "tap ClickYes", "window UIScenarioEditor_Home_Window",
                  "tap ClickMenu", "tap ClickSave", "window UIScenarioEditor_SaveAs_Window"});
    EXPECT_EQ(Field(next), QStringLiteral("Other_Way"));
    EXPECT_EQ(Rows(next), (QStringList{"Other_Way*", "WinterFever"}));
    RunAll(next, {"tap ClickSave", "window ScenarioSavedConfirmationWindow", "tap ClickOK"});
    EXPECT_EQ(testenv::SnapshotTree(winterFever), original);
    EXPECT_TRUE(files::Read(Library() + QStringLiteral("Other_Way/scenario.txt"))->contains("Taken Further"));
    EXPECT_FALSE(
        QFileInfo::exists(Library() + QStringLiteral("Other_Way/") + CustomScenario::AUTOSAVE_ORIGIN_FILENAME));
    EXPECT_EQ(Quillmere::instance->CurrentScenario()->metaData.filename, QStringLiteral("Other_Way"));

    // A new scenario's autosave names no scenario, so it proposes its title.
    RunAll(next, {"tap ClickMenu", "tap ClickExit", "tap ClickCreate", "tap ClickCreateNew", "tap ClickScenarioData",
                  "tap ClickScenarioData"});
    const QString title = Quillmere::instance->CurrentScenario()->scenarioData->title->value;
    next.stage.Tap(next.stage.Find(title));
    RunAll(next, {"type Spring Cold", "key Tab", "wait 121"});
    EXPECT_FALSE(
        QFileInfo::exists(Library() + QStringLiteral("__autosave__/") + CustomScenario::AUTOSAVE_ORIGIN_FILENAME));
}

// An opened archive joins the library only as a scenario that My scenarios lists; one it could not list is refused
// at once with the reason, and nothing of it stays.
TEST_F(Replacing, AnArchiveTheLibraryCannotReadIsRefusedAtOnceAndLeavesNothing) {
    testenv::ExpectWarning(QStringLiteral("cannot read the scenario"));
    testenv::ExpectWarning(QStringLiteral("Not imported"));
    testenv::ExpectWarning(QStringLiteral("Skipping the scenario folder"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const QString outside = testenv::FreshFolder(QStringLiteral("archives"));
    const struct {
        const char* name;
        QMap<QString, QByteArray> files;
    } archives[] = {
        {"Bogus", {{"scenario.txt", "scen_title:Bogus\n"}, {"publish.txt", " visibility:Bogus\n"}}},
        {"Junk", {{"scenario.txt", QByteArray("\xff\xfe\x00\x01 scen_title\x80:\xc3", 10)}}},
        {"Fine", {{"scenario.txt", "scen_title:Fine\n"}}},
    };
    for (const auto& archive : archives) {
        SCOPED_TRACE(archive.name);
        const QString path = outside + u'/' + QString::fromUtf8(archive.name) + CustomScenario::SCENARIO_EXTENSION;
        ASSERT_TRUE(files::WriteDurably(path, AccountStandIn::WriteZip(archive.files)));
        Quillmere::instance->OpenArchive(path);
        ASSERT_TRUE(driver.stage.Settle());
        const bool refused = driver.stage.Top()->ClassName() == u"AccountAlertWindow";
        if (refused) {
            EXPECT_TRUE(driver.stage.Find(Text("UI_Import_Unreadable") + QStringLiteral("\n\n") +
                                          Text("UI_Load_File_Damaged")) ||
                        driver.stage.Find(Text("UI_Import_Unreadable") + QStringLiteral("\n\n") +
                                          Text("UI_Load_File_Unreadable")));
            driver.stage.Manager().CloseWindow();
            ASSERT_TRUE(driver.stage.Settle());
        }
        // What the scenarios folder holds is exactly what My scenarios lists, whatever was decided.
        QStringList listed;
        for (const auto& scenario : User::me().scenarios)
            listed << scenario->metaData.filename;
        listed.sort();
        EXPECT_EQ(files::FolderNames(Library()), listed);
        User::me().LoadLocalScenarios();
        EXPECT_TRUE(User::me().unreadableScenarios.empty());
    }
    EXPECT_EQ(files::FolderNames(Library()).first(), QStringLiteral("Fine"));
    EXPECT_FALSE(files::FolderNames(Library()).contains(QStringLiteral("Bogus")));
}
} // namespace
