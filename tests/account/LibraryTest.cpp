/*
 * Checks the local scenario library on real folders: what loading lists, how duplicates are named
 * and replace one another, when a save or an import adds an entry, and which stored flags survive.
 * The tests write folders by hand or through MakeScenario, act through the user object, and then
 * compare the in-memory list with the disk. Several also subscribe to the update event, to see
 * which kind of change was announced and how often.
 */
#include "AccountFixture.h"

#include <QDir>

using namespace accounttest;

namespace {
// Keeps the list's order, so the comparisons below check the sorting as well as the content.
QStringList Names(const User::ScenarioList& list) {
    QStringList names;
    for (const auto& scenario : list)
        names << scenario->metaData.filename;
    return names;
}
} // namespace

TEST_F(AccountTest, TheLibraryListsReadableFoldersByNameAndLeavesTheRestAlone) {
    testenv::ExpectWarning("which cannot be read");
    testenv::ExpectWarning("cannot read the scenario");
    for (const char* name : {"Zeta", "alpha", "__autosave__", "__temp__", "__tester__", "__Autosave__"})
        Write(Scenarios() + name + "/scenario.txt", "Scenario Information:\n scen_title:T\n");
    Write(Scenarios() + "Notes/readme.txt", "not a scenario");
    // A publish.txt that names no visibility cannot be read: the folder stays as it is.
    Write(Scenarios() + "Broken/scenario.txt", "Scenario Information:\n");
    Write(Scenarios() + "Broken/publish.txt", "publish:\n visibility:Sideways\n");
    // Taken before loading, to show afterwards that an unreadable folder was not touched.
    const auto broken = Snapshot(Scenarios() + "Broken");
    // What a download cut short left beside the library goes.
    Write(files::DataDir() + "/.download-x1/unpacked/scenario/scenario.txt", "Scenario Information:\n");
    std::vector<User::UpdateType> updates;
    Subscription onUpdate = User::onScenariosUpdated.Add(
        [&](const User::ScenarioList&, User::UpdateType type) { updates.push_back(type); });
    Me().LoadLocalScenarios();
    // The order is by character code: capitals come before the underscore and the underscore
    // before small letters, so Zeta is first and alpha last.
    EXPECT_EQ(Names(Me().scenarios),
              (QStringList{"Zeta", "__Autosave__", "__autosave__", "__temp__", "__tester__", "alpha"}));
    // The reserved names are matched with their case: `__autosave__` is held back while
    // `__Autosave__` is an ordinary scenario.
    EXPECT_EQ(Names(Me().GetUnpublishedScenarios()), (QStringList{"Zeta", "__Autosave__", "alpha"}));
    EXPECT_EQ(updates, std::vector<User::UpdateType>{User::UpdateType::Load});
    EXPECT_EQ(Snapshot(Scenarios() + "Broken"), broken);
    EXPECT_FALSE(QFileInfo::exists(files::DataDir() + "/.download-x1"));

    // Both entries get the same family id, but only Zeta may be found by it. Index 2 is
    // `__autosave__` in the order checked above.
    Me().scenarios[0]->metaData.scenarioFamilyId = 5;
    Me().scenarios[2]->metaData.scenarioFamilyId = 5; // reserved: never offered
    EXPECT_EQ(Names(Me().GetUnpublishedScenariosByUniqueScenarioId(5)), QStringList{"Zeta"});
}

TEST_F(AccountTest, ADuplicateTakesTheFirstFreeNameAndOnlyTopLevelFiles) {
    const auto alpha = MakeScenario("Alpha");
    Write(Scenarios() + "Alpha/sub/inner.txt", "nested");
    // Folders without any content already count as taken. With 1 and 3 in use the copy gets 2, the
    // first gap, and not 4.
    for (const char* taken : {"Alpha_Copy1", "Alpha_Copy3"})
        QDir().mkpath(Scenarios() + taken);
    User::ScenarioList announced;
    Subscription onUpdate = User::onScenariosUpdated.Add([&](const User::ScenarioList& list, User::UpdateType type) {
        if (type == User::UpdateType::Duplicate)
            announced = list;
    });
    const auto copy = Me().DuplicateScenario(alpha, "");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->metaData.filename, "Alpha_Copy2");
    EXPECT_EQ(copy->metaData.scenarioFamilyId, alpha->metaData.scenarioFamilyId);
    auto original = Snapshot(Scenarios() + "Alpha");
    EXPECT_EQ(Snapshot(Scenarios() + "Alpha_Copy2"), original);
    EXPECT_FALSE(QFileInfo::exists(Scenarios() + "Alpha_Copy2/sub"));
    EXPECT_EQ(announced, User::ScenarioList{copy});
    EXPECT_EQ(Me().scenarios.back(), copy);
}

TEST_F(AccountTest, ADuplicateOntoAnotherScenarioReplacesItWhole) {
    const auto source = MakeScenario("Source");
    const auto other = MakeScenario("Other");
    // A file that Source does not have; were the copy merged into the folder instead of replacing
    // it, the snapshots would differ.
    Write(Scenarios() + "Other/extra.png", "old picture");
    const auto copy = Me().DuplicateScenario(source, "Other");
    ASSERT_TRUE(copy);
    EXPECT_EQ(Snapshot(Scenarios() + "Other"), Snapshot(Scenarios() + "Source"));
    // The entry that stood for the replaced folder leaves the library.
    EXPECT_EQ(std::count(Me().scenarios.begin(), Me().scenarios.end(), other), 0);
    // The copy has a new entry at the end, after the old Other entry was removed.
    EXPECT_EQ(Names(Me().scenarios), (QStringList{"Source", "Other"}));

    testenv::ExpectWarning("Cannot duplicate");
    // Hidden entries are included, so a leftover dot folder from a refused copy would show up too.
    const auto before = QDir(Scenarios()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // The refused names leave the library folder, name a path or the folder itself, or would copy
    // the source onto itself.
    for (const QString& bad :
         {QStringLiteral("../Escaped"), QStringLiteral("a/b"), QStringLiteral("."), QStringLiteral("Source")}) {
        QString error;
        EXPECT_FALSE(Me().DuplicateScenario(source, bad, &error)) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(QDir(Scenarios()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    EXPECT_FALSE(QFileInfo::exists(Scenarios() + "../Escaped"));
}

TEST_F(AccountTest, SavingListsAScenarioOnlyOnceItIsWritten) {
    auto scenario = Me().CreateNewScenario();
    ASSERT_TRUE(scenario->SetFilename("Fresh", true));
    testenv::ExpectWarning("save failed");
    // The hook is asked at each step and answers false only at "commit", which makes the save fail
    // there. It is static, so it is cleared before the saves that must succeed.
    CustomScenario::saveFaultInjection = [](const QString& step) { return step != "commit"; };
    const SaveResult failed = Me().SaveScenario(scenario);
    CustomScenario::saveFaultInjection = nullptr;
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(Me().scenarios.empty());
    EXPECT_TRUE(Me().SaveScenario(scenario).ok);
    // Saving a second time must not add a second entry.
    EXPECT_TRUE(Me().SaveScenario(scenario).ok);
    EXPECT_EQ(Me().scenarios, User::ScenarioList{scenario});

    // Import adds once with New; a folder without scenario.txt adds nothing.
    std::vector<User::UpdateType> updates;
    Subscription onUpdate = User::onScenariosUpdated.Add(
        [&](const User::ScenarioList&, User::UpdateType type) { updates.push_back(type); });
    // Fresh is already listed by its save, so the import brings the list to two entries. The path
    // may end in a slash or not.
    Me().ImportScenario(Scenarios() + "Fresh/");
    Write(Scenarios() + "Empty/readme.txt", "x");
    Me().ImportScenario(Scenarios() + "Empty");
    EXPECT_EQ(updates, std::vector<User::UpdateType>{User::UpdateType::New});
    EXPECT_EQ(Me().scenarios.size(), 2u);
}

TEST_F(AccountTest, TheStoredFlagsOutliveTheRunButTermsEndWithTheSession) {
    EXPECT_FALSE(User::HasAgreedToTerms());
    User::AgreeToTerms();
    int prompts = 0;
    User::ratingPromptPresenter = [&] { ++prompts; };
    User::ShowRatingPrompt();
    // The presenter captures the local `prompts` by reference, so it must not outlive this test.
    User::ratingPromptPresenter = nullptr;
    EXPECT_EQ(prompts, 1);
    // The flags must come back from storage here, as they would have to after a restart.
    Settings::Reload();
    EXPECT_TRUE(User::HasAgreedToTerms());
    EXPECT_TRUE(User::HasSeenRatingPrompt());
    SignIn();
    Me().LogOut();
    EXPECT_FALSE(User::HasAgreedToTerms());
    EXPECT_TRUE(User::HasSeenRatingPrompt());
}
