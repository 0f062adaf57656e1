/*
 * Checks the master government actions group by group: their texts, the actions and technologies
 * they wait for, and the spread from mild to severe measures. A second test exports a newly
 * initialised lab and compares the result with the master files. Both read what the master load in
 * SetUp left behind, so they depend on it having succeeded.
 */
#include "ContentFixture.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/GovActionsLab.h"
#include "shell/text/CUtils.h"

using namespace contenttest;
using SG = GovAction::SubGroupType;

namespace {
class GovActionsDataTest : public ContentTest {
protected:
    // Gives the value as text whatever the kind of property. The key must exist, as the result of
    // the search is used unchecked.
    static QString Value(GovAction& action, const char* key) {
        return action.FindPropertyById(QString::fromLatin1(key))->GetValue();
    }
};
} // namespace

TEST_F(GovActionsDataTest, EverySubGroupEscalatesThroughActionsThatExist) {
    for (SG group : GovAction::subGroups) {
        SCOPED_TRACE(GovActionsLab::GetSubTypeFilename(group).toStdString());
        const auto& actions = GovActionsLab::masterGovActions[group];
        EXPECT_GE(actions.size(), 25u);
        // Filled before the main loop, so an action may wait for one that comes later in the file,
        // but only within its own sub-group. Duplicates collapse in the set, which makes its size
        // fall short of the list's.
        QSet<QString> ids;
        for (const auto& action : actions)
            ids << action->id->value;
        EXPECT_EQ(ids.size(), qsizetype(actions.size())) << "ids are unique within a sub-group";
        int calm = 0, drastic = 0;
        for (const auto& action : actions) {
            const std::string id = action->id->value.toStdString();
            EXPECT_TRUE(HasEnglish(action->title->value)) << id;
            if (!action->newsContent->value.isEmpty()) {
                EXPECT_TRUE(HasEnglish(action->newsContent->value)) << id;
                EXPECT_TRUE(action->newsContent->value.contains(u"%s")) << id << " names no country in its news";
            }
            for (const char* key : {"condition_action_taken", "condition_action_not_taken"}) {
                const QString other = Value(*action, key);
                EXPECT_TRUE(other.isEmpty() || ids.contains(other)) << id << " waits for " << other.toStdString();
            }
            for (const char* key : {"condition_tech_researched", "condition_tech_not_researched"}) {
                const QString tech = Value(*action, key);
                EXPECT_TRUE(tech.isEmpty() || DiseaseLab::GetTechById(nullptr, tech)) << id;
            }
            // Each group runs from gentle advice, which costs little order, to measures that shake a country.
            const double order = Value(*action, "change_public_order").toDouble();
            // One closed kind of border is enough.
            const bool closes = Value(*action, "change_air_borders") == u"Closed" ||
                                Value(*action, "change_land_borders") == u"Closed" ||
                                Value(*action, "change_sea_borders") == u"Closed";
            // An action is never both calm and drastic, and may be neither: an order of -0.03 with
            // open borders counts for nothing, while 0 with closed borders is drastic. Text that
            // is no number converts to 0 and so passes as calm.
            calm += order >= 0 && !closes ? 1 : 0;
            drastic += order <= -0.05 || closes ? 1 : 0;
        }
        EXPECT_GE(calm, 5);
        EXPECT_GE(drastic, 3);
    }
    EXPECT_EQ(ReaderComplaints(), QString());
}

TEST_F(GovActionsDataTest, ANewLabWritesTheMasterFilesBack) {
    auto scenario = std::make_shared<CustomScenario>();
    scenario->OnCreate();
    GovActionsLab lab;
    lab.Init(scenario.get());
    const auto files = lab.CustomExport();
    for (SG group : GovAction::subGroups) {
        const QString name = u"govactions_" + GovActionsLab::GetSubTypeFilename(group) + u".txt";
        // Asserted first because at() throws for a missing name.
        ASSERT_TRUE(files.count(name)) << name.toStdString();
        // The whole text is compared, so order, spacing and line ends must survive the round trip.
        EXPECT_EQ(files.at(name), Resource(GovActionsLab::MasterResource(group))) << name.toStdString();
    }
}
