/*
 * Tests the government actions lab, which holds one list of actions for each sub-group, fills new
 * lists from static masters and keeps each list in a text file of its own. The masters are loaded
 * once from short built-in texts and shared by all the tests, so they may be read and copied but
 * must not be changed. Each test gets a new scenario with the lab switched on and then checks
 * titles, ids, saved bytes or the dirty flag.
 */
#include "DocumentFixture.h"
#include "document/labs/GovActionsLab.h"
#include "support/TestEnvironment.h"

using namespace doctest;
using G = GovAction::SubGroupType;

namespace {
void EnsureGovMasters() {
    // The masters are static, so they are loaded only when still empty; a second load would be
    // wasted for every later test.
    if (!GovActionsLab::masterGovActionList.empty())
        return;
    GovActionsLab::LoadMaster([](const QString& name) -> std::optional<QString> {
        // Resources are told apart by the end of their name. The id ga1 appears under both
        // standard and vampire on purpose, and one title contains a colon to show that a line is
        // split at its first colon only.
        if (name.endsWith(u"standard"))
            return QStringLiteral("government_actions:\n ga1:\n  action_name:Close: airports\n  news_priority:2\n\n"
                                  " ga0:\n  action_name:Alert\n");
        if (name.endsWith(u"tolvan"))
            return QStringLiteral("government_actions:\n ga2:\n  action_name:Worm watch\n");
        if (name.endsWith(u"vampire"))
            return QStringLiteral("government_actions:\n ga1:\n  action_name:Stakes\n");
        if (name.endsWith(u"zombie") || name.endsWith(u"fendor_flu"))
            return QStringLiteral("government_actions:\n");
        return std::nullopt;
    });
}

class GovActionsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        EnsureGovMasters();
        scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        scenario->SetFilename("Gov", false);
        scenario->ToggleLab(Lab::Type::GovActionsLab);
        lab = scenario->govActionsLab.get();
        scenario->isDirty = false;
    }
    QStringList Titles(G group) {
        QStringList titles;
        for (const auto& a : lab->GetLabCore(group)->govActions)
            titles << a->title->value;
        return titles;
    }

    std::shared_ptr<CustomScenario> scenario;
    GovActionsLab* lab = nullptr;
};
} // namespace

TEST_F(GovActionsTest, ANewLabCopiesTheMastersAndSavesFiveFiles) {
    EXPECT_EQ(Titles(G::STANDARD), QStringList({"Close: airports", "Alert"}));
    EXPECT_EQ(Titles(G::VAMPIRE), QStringList{"Stakes"});
    // The master dictionary has one place per id, and the vampire entry holds it for ga1. The
    // lab's own lookup returns the standard action for the same id, so the two must not be used
    // interchangeably.
    EXPECT_EQ(GovActionsLab::masterGovActionDict.at("ga1")->title->value, "Stakes");
    EXPECT_EQ(lab->GetGovActionById("ga1")->title->value, "Close: airports");
    // A number outside the known sub-groups gives an empty file name.
    EXPECT_EQ(GovActionsLab::GetSubTypeFilename(G(7)), "");
    // Editing the lab's action must leave the master as it was, or every lab created later would
    // start with the changed title.
    lab->GetLabCore(G::STANDARD)->govActions.front()->title->SetValue(QStringLiteral("Mine"));
    EXPECT_EQ(GovActionsLab::masterGovActions[G::STANDARD].front()->title->value, "Close: airports");

    ASSERT_TRUE(scenario->Save());
    const auto first = Snapshot(Scenarios() + "Gov");
    for (const char* word : {"standard", "tolvan", "grevik", "fendor_flu", "vampire"})
        EXPECT_TRUE(first.value(QStringLiteral("govactions_%1.txt").arg(word)).startsWith("government_actions:\n"));
    const QByteArray standard = first.value("govactions_standard.txt");
    // Field lines are indented by two spaces and item lines by one, so this counts fields only: 54
    // for each of the two standard actions, including those still at their default, such as
    // trigger_local_priority:0.
    EXPECT_EQ(standard.count("\n  "), 2 * 54);
    EXPECT_FALSE(standard.contains("  intro:"));
    EXPECT_TRUE(standard.contains("\n ga1:\n  action_name:Mine\n  trigger_local_priority:0\n"));
    EXPECT_TRUE(standard.contains("\n  news_priority:2\n"));

    auto again = CustomScenario::Load(Scenarios() + "Gov");
    ASSERT_TRUE(again && again->LoadFull());
    ASSERT_TRUE(again->Save());
    EXPECT_EQ(Snapshot(Scenarios() + "Gov"), first);
}

TEST_F(GovActionsTest, TheReaderStartsAnActionAtEveryItemLine) {
    // A single space of indent starts an action, with or without a blank line before it, and even
    // when the word is also a field name. So the last two lines become actions and not fields of
    // b.
    lab->CustomImport("government_actions:\n a:\n  action_name:One: and more\n b:\n  action_name:\n"
                      "  news_content:x\n action_name:\n\n trigger_local_priority:5\n",
                      G::TOLVAN);
    auto& core = *lab->GetLabCore(G::TOLVAN);
    QStringList ids;
    for (const auto& a : core.govActions)
        ids << a->id->value;
    EXPECT_EQ(ids, QStringList({"a", "b", "action_name", "trigger_local_priority"}));
    EXPECT_EQ(core.govActions[0]->title->value, "One: and more");
    EXPECT_EQ(core.govActions[1]->title->value, "");
    EXPECT_EQ(core.govActions[1]->newsContent->value, "x");
    testenv::ExpectWarning("not a whole number");
    // Text in a number field stops the import with an exception, after a warning, rather than
    // being read as zero.
    EXPECT_THROW(lab->CustomImport("government_actions:\n a:\n  news_priority:high\n", G::TOLVAN), labtext::ParseError);
}

TEST_F(GovActionsTest, ActionsAreAddedCopiedAndDeletedAsEdits) {
    auto& core = *lab->GetLabCore(G::GREVIK);
    GovAction* fresh = core.AddNewGovAction();
    EXPECT_EQ(fresh->title->value, "Unnamed Government Action");
    EXPECT_EQ(fresh->id->value.size(), 36);
    EXPECT_TRUE(scenario->isDirty);
    // The source is a master of another sub-group. The copy lands in this list with " Copy" added
    // to its title and an id of its own, so lookups by id can tell the two apart.
    GovAction* copy = core.DuplicateGovAction(*GovActionsLab::masterGovActions[G::STANDARD].front());
    EXPECT_EQ(copy->title->value, "Close: airports Copy");
    EXPECT_NE(copy->id->value, "ga1");
    // Adding has already set the flag, so it is cleared to show that deleting sets it too.
    scenario->isDirty = false;
    core.DeleteGovAction(fresh);
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_EQ(core.govActions.size(), 1u);

    // Sub-group rows show only while that sub-group is edited.
    auto props = copy->AllProperties();
    auto* zombie = copy->FindPropertyById("condition_population_zombie");
    // The requirement is matched against the scenario, whose lab holds the sub-group being edited.
    // Changing that one field is enough to hide or show the row; the action itself stays the same.
    lab->currentSubGroupType = G::STANDARD;
    EXPECT_FALSE(Requirement::DoesMatch(scenario.get(), &props, &zombie->showRequirements));
    lab->currentSubGroupType = G::GREVIK;
    EXPECT_TRUE(Requirement::DoesMatch(scenario.get(), &props, &zombie->showRequirements));
}

TEST_F(GovActionsTest, TheOlderFileNameIsReadAndTheNewOneWritten) {
    ASSERT_TRUE(scenario->Save());
    const QString folder = Scenarios() + "Gov/";
    // All five current files must go, so that only the older name is left for standard and nothing
    // at all for the rest.
    for (const char* word : {"standard", "tolvan", "grevik", "fendor_flu", "vampire"})
        QFile::remove(folder + QStringLiteral("govactions_%1.txt").arg(word));
    Write(folder + "gov_actions_standard.txt", "government_actions:\n old:\n  action_name:Old\n");
    auto loaded = CustomScenario::Load(folder);
    ASSERT_TRUE(loaded && loaded->LoadFull());
    ASSERT_TRUE(loaded->govActionsLab);
    EXPECT_EQ(loaded->govActionsLab->GetLabCore(G::STANDARD)->govActions.front()->title->value, "Old");
    // A sub-group with no file under either name is filled from the masters and not left empty.
    EXPECT_EQ(loaded->govActionsLab->GetLabCore(G::TOLVAN)->govActions.front()->title->value, "Worm watch");
    ASSERT_TRUE(loaded->Save());
    // Saving moves the data to the current name and removes the older file, so the folder never
    // holds two versions of one list.
    EXPECT_FALSE(QFileInfo::exists(folder + "gov_actions_standard.txt"));
    EXPECT_TRUE(Read(folder + "govactions_standard.txt").contains(" old:\n  action_name:Old\n"));
}
