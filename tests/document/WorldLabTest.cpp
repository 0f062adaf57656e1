/*
 * Tests the world lab of a scenario against the shared master countries and routes. The fixture
 * loads the masters first and then switches the lab on, which fills it with its own copies. From
 * there the tests import text, edit countries and routes, and compare the exported text, the list
 * order and the dirty flag. The last test works on the scenario settings, whose starting shares
 * depend on the population of the chosen country.
 */
#include "DocumentFixture.h"
#include "WorldFixtures.h"
#include "document/labs/ScenarioData.h"
#include "support/TestEnvironment.h"

using namespace doctest;

namespace {
class WorldLabTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        EnsureWorldMasters();
        scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        scenario->ToggleLab(Lab::Type::WorldLab);
        world = scenario->worldLab.get();
        // Creating the scenario and its lab may count as an edit, so the flag starts clean for
        // each test.
        scenario->isDirty = false;
    }
    QStringList Ids() {
        QStringList ids;
        for (const auto& c : world->countries)
            ids << c->id->value;
        return ids;
    }

    std::shared_ptr<CustomScenario> scenario;
    WorldLab* world = nullptr;
};
} // namespace

TEST_F(WorldLabTest, ANewLabIsACopyOfTheMasters) {
    EXPECT_EQ(Ids(), QStringList({"AAA", "BBB", "CCC"}));
    world->countries.front()->title->SetValue(QStringLiteral("Renamed"));
    EXPECT_EQ(WorldLab::FindCountry("AAA")->title->value, "Alpha");
    EXPECT_EQ(world->ExportRoutes(), "\nland_routes_mult:3\n\nair_routes:\n AAA,BBB:0.1\n\nocean_routes:\n"
                                     " AAA,CCC:0.05\n BBB,CCC:0.2\n\nape_migration_ocean_routes:\n AAA,BBB:0.5\n");
    // The airport follows this lab's routes: CCC has none.
    EXPECT_TRUE(world->ExportCountries().contains("CCC:\n name:Gamma\n airport:0\n"));
    EXPECT_TRUE(world->ExportCountries().contains("AAA:\n name:Renamed\n airport:1\n"));
    // "-" stands for a random country. The static lookup knows it, but it is no member of the
    // lab's own list.
    EXPECT_EQ(WorldLab::FindCountry("-")->title->value, "Random");
    EXPECT_EQ(WorldLab::FindCountry(""), nullptr);
    EXPECT_EQ(world->FindCountryById("-"), nullptr);
}

TEST_F(WorldLabTest, CountryBlocksAndTheirEdges) {
    world->ImportCountries("\nAAA:\n name:Alpha: the first\n wealthy:1\n\nBBB:\n  name : Beta\n"
                           "CCC:\n id:DDD\n # an indented comment without a colon\n EEE:5\n name:Eve\n");
    // BBB and CCC have no blank line between them and end up as one country: its id is DDD, its
    // title BBB's. The line without a colon closes that block, so "EEE:5" opens a third country.
    EXPECT_EQ(Ids(), QStringList({"AAA", "DDD", "EEE"}));
    EXPECT_EQ(world->countries[0]->title->value, "Alpha: the first");
    // The key is trimmed but the value is not, so the blank after the colon stays in the title.
    EXPECT_EQ(world->countries[1]->title->value, " Beta");
    EXPECT_TRUE(world->countries[0]->FindProperty<ToggleProperty>("wealthy")->value);
    EXPECT_EQ(world->countries[2]->title->value, "Eve");
    // BBB is not in the lab after this import, and a country that is not found gives 0, the same
    // index as the first one.
    EXPECT_EQ(world->GetCountryIndex(WorldLab::FindCountry("BBB")), 0);
    EXPECT_EQ(world->GetCountryIndex(world->countries[2].get()), 2);
    world->countries[2]->title->value = "alpha";
    // The blank sorts first. A comparison by character code would put "Alpha: the first" before
    // "alpha", so this order shows that case is ignored.
    world->SortCountries();
    EXPECT_EQ(Ids(), QStringList({"DDD", "EEE", "AAA"})); // " Beta", "alpha", "Alpha: the first"
}

TEST_F(WorldLabTest, TheExtendedDescriptionFollowsRealSwitchesOnly) {
    auto& alpha = *world->countries.front();
    alpha.extendedDescription->ImportValue("Mine");
    alpha.descriptionToggle->SetValue(false); // already off: nothing to do
    EXPECT_EQ(alpha.extendedDescription->value, "Mine");
    alpha.descriptionToggle->SetValue(true);
    EXPECT_EQ(alpha.extendedDescription->value, "");
    alpha.extendedDescription->SetValue(QStringLiteral("Written"));
    alpha.descriptionToggle->SetValue(true);
    EXPECT_EQ(alpha.extendedDescription->value, "Written");
    alpha.descriptionToggle->SetValue(false);
    // Switching off drops "Written" and brings back the master's text.
    EXPECT_EQ(alpha.extendedDescription->value, "Alpha at length");
    EXPECT_TRUE(scenario->isDirty);
}

TEST_F(WorldLabTest, RoutesReadAndWrite) {
    struct Case {
        const char* rate;
        int days;
    } cases[] = {{"0.4", 2}, {"0.6", 2}, {"2", 1}, {"3", 1}, {"0.000001", 1000000}};
    // Days are the inverse of the rate, rounded and at least 1: 0.6 gives 1.67 and so 2 days,
    // while 3 gives 0.33 and is raised to 1.
    for (const auto& c : cases) {
        world->ImportRoutes(QStringLiteral("air_routes:\n AAA,CCC:") + c.rate);
        ASSERT_EQ(world->airRoutes.size(), 1u) << c.rate;
        EXPECT_EQ(world->airRoutes.front()->days, c.days) << c.rate;
    }
    world->ImportRoutes("air_routes:\n AAA,CCC:0\n AAA,CCC:-1\n AAA,CCC:x\n AAA,BBB:0.5\n\n BBB,CCC:0.5\n"
                        "ocean_routes:\n CCC,AAA:0.5\n BBB,CCC:0.25\n");
    // The zero, negative and unreadable rates are skipped. The blank line ends the air section, so
    // BBB,CCC after it is not read either.
    EXPECT_EQ(world->airRoutes.size(), 1u);
    // The text has no multiplier line, so the earlier value stays.
    EXPECT_EQ(world->landRoutesMultiplier, 3);
    ASSERT_EQ(world->seaRoutes.size(), 2u);
    EXPECT_FALSE(world->seaRoutes[0]->isOn); // AAA,CCC named the other way round
    EXPECT_TRUE(world->seaRoutes[1]->isOn);
    EXPECT_EQ(world->seaRoutes[1]->days, 4);
    // AAA's one sea route is switched off and is still listed.
    EXPECT_EQ(world->GetSeaRoutes(*world->countries[0]).size(), 1u);
    testenv::ExpectWarning("a route without two countries");
    EXPECT_THROW(world->ImportRoutes("air_routes:\n AAA:0.5\n"), labtext::ParseError);

    // Route edits are edits; an unfinished air route is not written.
    scenario->isDirty = false;
    auto* route = world->CreateAirRoute(world->countries[2].get(), nullptr);
    EXPECT_TRUE(scenario->isDirty);
    // A new route starts at 10 days, which is written as the rate 0.1 once both ends are set.
    EXPECT_EQ(route->days, 10);
    EXPECT_FALSE(world->ExportRoutes().contains("CCC,"));
    world->SetOtherEnd(*route, *world->countries[2], WorldLab::FindCountry("-"));
    EXPECT_TRUE(world->ExportRoutes().contains(" CCC,-:0.1\n"));
    EXPECT_EQ(world->GetAirRoutes(*world->countries[2]).size(), 1u);
    scenario->isDirty = false;
    world->RemoveAirRoute(route);
    EXPECT_TRUE(scenario->isDirty);
    scenario->isDirty = false;
    world->RemoveAirRoute(route);
    // Removing a route that the lab no longer has is no edit.
    EXPECT_FALSE(scenario->isDirty);
}

TEST_F(WorldLabTest, StartingSharesArePeopleInTheFile) {
    auto& settings = *scenario->scenarioData;
    settings.nexus->ImportValue("AAA");
    settings.nexusPopInfected->value = 25;
    // AAA has 1000000 people, so 25 percent is written as 250000. Reading divides by the same
    // population and caps the result: 5000000 would be 500 percent and becomes 100.
    EXPECT_EQ(settings.nexusPopInfected->GetExportValue(true), "250000");
    settings.nexusPopInfected->ImportValue("250000");
    EXPECT_EQ(settings.nexusPopInfected->value, 25);
    settings.nexusPopInfected->ImportValue("5000000");
    EXPECT_EQ(settings.nexusPopInfected->value, 100);
    settings.nexusPopDead->value = 30;
    settings.nexusPopZombie->value = 20;
    // Dead and zombie shares take 30 and 20, so of the 80 asked for, 100 - 30 - 20 = 50 is
    // granted.
    EXPECT_EQ(settings.nexusPopInfected->customValidateBounds(*settings.nexusPopInfected, 80), 50);
    // An unknown or empty country has no shares.
    for (const char* id : {"BBB", "-", "ZZZ"}) {
        // BBB exists with a population of 0, "-" is the random country and ZZZ is unknown; none
        // gives a number to divide by.
        settings.nexus->ImportValue(id);
        settings.nexusPopInfected->ImportValue("100");
        EXPECT_EQ(settings.nexusPopInfected->value, 0) << id;
    }
}
