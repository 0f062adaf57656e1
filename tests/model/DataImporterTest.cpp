/*
 * Feeds short hand-written texts to DataImporter, World::Initialise, GovernmentActionManager and
 * DataExporter and compares the resulting model objects with exact values. Warnings are part of
 * the result: a test announces the ones it provokes before it calls the reader. Where the model
 * draws random numbers, a ScriptedDraws object supplies them in order while it is in scope, so the
 * number of draws matters as much as their values. The last test covers the choice of disease
 * class by game type.
 */
#include "model/DataImporter.h"
#include "events/GameEvent.h"
#include "model/DataExporter.h"
#include "model/Gems.h"
#include "model/GovernmentAction.h"
#include "model/Technology.h"
#include "model/TestModel.h"
#include "sim_coop/CoopDisease.h"
#include "sim_single/SPDisease.h"
#include "sim_versus/MPDisease.h"
#include "support/TestEnvironment.h"

namespace {
class ImportWorldUnderTest : public TestWorld {
public:
    Country* CreateCountry() override { return new TestCountry; }
};

// Mixes the cases the country reader has to cope with: both kinds of line ending, a comment on its
// own line and one after a value, booleans written as words and as digits, a fraction for a whole
// number, a blank line between blocks and a value that is no number. No warning is expected for
// unknown_key.
const char countriesTxt[] = "# the editor's countries.txt\r\n"
                            "france:\r\n"
                            " airport: true\n"
                            " original_population: 65000000\n"
                            " wealthy: 1\n"
                            " name: France*ret*Metropole # a comment\n"
                            " public_order: 0.5\n"
                            " special_building_location: 487,330.5\n"
                            " unknown_key: 3\n"
                            "germany:\n"
                            " airport: 1\n"
                            " original_population: 80000000.5\n"
                            "\n"
                            "spain:\n"
                            " airport: 0\n"
                            " public_order: lots\n";

// A header line switches the kind of route for the lines below it. Among the air routes are a
// wildcard, a country without an airport, an unknown country, a bad rate and a line with no comma.
// The last one is passed over with no warning expected.
const char routesTxt[] = "air_routes:\n"
                         " -,france:0.5\n"
                         " germany,spain:1\n"
                         " germany,italy:1\n"
                         " france,germany:abc\n"
                         " nothing here\n"
                         "ocean_routes:\n"
                         " france,spain:0.25\n"
                         "ape_migration_ocean_routes:\n"
                         " spain,germany:0.1\n"
                         "land_routes_mult:7\n";
} // namespace

TEST(DataImporter, ReadsTheWorldTheEditorWrites) {
    testenv::ExpectWarning("Error finding source/destination countries: 'germany,italy:1'");
    testenv::ExpectWarning("Error parsing air route spawn rate: 'france,germany:abc'");
    testenv::ExpectWarning("germany.originalPopulation has float value but is long/int type");
    testenv::ExpectWarning("Error setting 'publicOrder'");
    ImportWorldUnderTest world;
    // The order text reverses the order of the blocks in countriesTxt, so the indices below show
    // that sorting took place.
    DataImporter::ImportWorld(world, QString::fromLatin1(countriesTxt), QString::fromLatin1(routesTxt),
                              QStringLiteral("spain\ngermany\nfrance\n"));
    ASSERT_EQ(world.countries.size(), 3);
    Country* spain = world.countries[0];
    Country* germany = world.countries[1];
    Country* france = world.countries[2];
    EXPECT_EQ(spain->id(), u"spain");
    // The number is the position after sorting: France is first in the text but last in the order,
    // hence 2.
    EXPECT_EQ(france->countryNumber(), 2);
    EXPECT_TRUE(france->airport());
    EXPECT_TRUE(france->wealthy());
    EXPECT_EQ(france->originalPopulation(), 65000000);
    // The reader turns *ret* into a line break and drops the comment together with the space
    // before it.
    EXPECT_EQ(france->name, u"France\nMetropole");
    EXPECT_EQ(france->publicOrder(), 0.5f);
    EXPECT_EQ(france->specialBuildingLocation, (Vec2{487, 330.5f}));
    // 80000000.5 loses its fraction and is still stored. The warning reports the loss but does not
    // reject the value.
    EXPECT_EQ(germany->originalPopulation(), 80000000);
    // A value that cannot be read leaves the field at 0, and the rest of the country is kept.
    EXPECT_EQ(spain->publicOrder(), 0.0f);

    // The wildcard joins France to every other airport; Spain has none.
    ASSERT_EQ(france->airRoutes.size(), 1);
    // The line 'france,germany:abc' failed on its rate, so it does not count as a line joining the
    // two, and the wildcard still adds Germany at 0.5.
    EXPECT_EQ(france->airRoutes[0]->destination, germany);
    EXPECT_EQ(france->airRoutes[0]->frequency, 0.5f);
    // The wildcard route is stored on the side of the named country, France. The line
    // 'germany,spain:1' adds nothing either, as Spain has no airport.
    EXPECT_TRUE(germany->airRoutes.isEmpty());
    ASSERT_EQ(france->seaRoutes.size(), 1);
    // A sea route is listed at its source alone, yet it gives both ends a port, as the next check
    // shows.
    EXPECT_TRUE(spain->seaRoutes.isEmpty());
    EXPECT_TRUE(france->hasPorts() && spain->hasPorts());
    ASSERT_EQ(spain->apeMigrationRoutes.size(), 1);
    // Unlike air and sea routes, an ape migration route is listed by both of its ends, and they
    // hold the same one.
    EXPECT_EQ(spain->apeMigrationRoutes[0], germany->apeMigrationRoutes[0]);
    EXPECT_EQ(world.landRoutesMult, 7);
}

TEST(DataImporter, AWildcardAirRouteJoinsEveryOtherAirportNotJoinedByALineOfItsOwn) {
    ImportWorldUnderTest world;
    // Country a has two wildcards, at 0.5 and 0.75. Both skip b and c, which have lines of their
    // own with a, and e, which has no airport, so each adds d. Country d's wildcard still reaches
    // a, because a route made by another wildcard is no line of its own. A wildcard on both sides
    // adds nothing.
    DataImporter::ImportWorld(world,
                              QStringLiteral("a:\n airport: true\nb:\n airport: true\nc:\n airport: true\n"
                                             "d:\n airport: true\ne:\n airport: false\n"),
                              QStringLiteral("air_routes:\n"
                                             " -,a:0.5\n" // before the lines it must skip
                                             " b,a:1\n"   // joins a and b in both directions
                                             " a,c:2\n"
                                             " d,-:0.25\n"
                                             " -,-:9\n"
                                             " a,-:0.75\n"), // a second wildcard adds its routes again
                              QStringLiteral("a\nb\nc\nd\ne\n"));
    ASSERT_EQ(world.countries.size(), 5);
    // Returns destination and rate in stored order, so the comparisons below also fix the order of
    // the routes. It checks on the way that each route names the country holding it as its source.
    const auto routes = [&](int from) {
        std::vector<std::pair<QString, float>> out;
        for (const auto& route : world.countries[from]->airRoutes) {
            EXPECT_EQ(route->source, world.countries[from]);
            out.emplace_back(route->destination->id(), route->frequency);
        }
        return out;
    };
    using Routes = std::vector<std::pair<QString, float>>;
    // The route to c comes first although its line stands below the first wildcard: wildcards are
    // worked out after the plain lines.
    EXPECT_EQ(routes(0), (Routes{{"c", 2.0f}, {"d", 0.5f}, {"d", 0.75f}}));
    EXPECT_EQ(routes(1), (Routes{{"a", 1.0f}}));
    EXPECT_EQ(routes(2), Routes{});
    EXPECT_EQ(routes(3), (Routes{{"a", 0.25f}, {"b", 0.25f}, {"c", 0.25f}}));
    EXPECT_EQ(routes(4), Routes{});
}

TEST(DataImporter, AnIncompleteOrderKeepsTheFileOrder) {
    testenv::ExpectWarning("Failed ordering countries using default");
    testenv::ExpectWarning("has float value but is long/int type");
    testenv::ExpectWarning("Error setting 'publicOrder'");
    ImportWorldUnderTest world;
    // The order has three lines for three countries, but one is blank and Germany is not named.
    // The whole order is then dropped, not applied in part, and the numbers follow the blocks in
    // the text.
    DataImporter::ImportWorld(world, QString::fromLatin1(countriesTxt), QString(), QStringLiteral("spain\n\nfrance"));
    ASSERT_EQ(world.countries.size(), 3);
    EXPECT_EQ(world.countries[0]->id(), u"france");
    EXPECT_EQ(world.countries[0]->countryNumber(), 0);
}

TEST(DataImporter, ReadsTechnologiesAndEvolvesThePreEvolvedOnes) {
    // Both technologies claim position 1 of the transmission grid. The overlap is reported, but
    // neither is dropped.
    testenv::ExpectWarning("Flu transmission tech - overlap on 1");
    TestWorld world;
    TestDisease* d = world.Add("Flu");
    DataImporter::ImportDiseaseTech(*d,
                                    QStringLiteral("global:\n evo_points: 3\n"
                                                   "disease_tech:\n"
                                                   " cough:\n"
                                                   "  grid_type: transmission\n"
                                                   "  grid_position: 1\n"
                                                   "  tech_requirement_or: 0\n"
                                                   "  change_to_infectiousness: 1.5\n"
                                                   "  preload: 1\n"
                                                   "\n"
                                                   " sneeze:\n"
                                                   "  grid_type: transmission\n"
                                                   "  grid_position: 1\n"
                                                   "  tech_requirement_or: cough,,rash\n"
                                                   "  cost: 7\n"),
                                    false, nullptr);
    ASSERT_EQ(d->technologies.size(), 2);
    // The preload entry makes cough evolved during the import, and its effect is applied at once:
    // the 1.5 shows up in the infectiousness below. Sneeze has no such entry and changes nothing.
    EXPECT_TRUE(d->IsTechEvolved("cough"));
    EXPECT_FALSE(d->IsTechEvolved("sneeze"));
    EXPECT_EQ(d->globalInfectiousnessMax(), 1.5f);
    // A requirement of 0 means none. It must not become a technology id "0", which could never be
    // evolved.
    EXPECT_TRUE(d->GetTechnology("cough")->requiredTechOR.isEmpty());
    // The gap between the two commas stays in the list as an empty string, so code that walks the
    // requirements has to allow for empty ids.
    EXPECT_EQ(d->GetTechnology("sneeze")->requiredTechOR, (QStringList{"cough", "", "rash"}));
    EXPECT_EQ(d->GetTechnology("sneeze")->cost, 7);
}

TEST(DataImporter, ListsKeepTheFirstPlaceOfARepeatedKey) {
    testenv::ExpectWarning("Could not find field or property in DynamicNewsItem for: 'colour'");
    const auto news = DataImporter::ImportDynamicNews(QStringLiteral("news:\n"
                                                                     " first:\n"
                                                                     "  title: Old: gone\n"
                                                                     " second:\n"
                                                                     "  popup: TRUE\n"
                                                                     "  colour: red\n"
                                                                     " first:\n"
                                                                     "  title: New: here # not a comment\n"
                                                                     "  priority: 3\n"));
    // The second block named first does not add a third item. Its values land in the item already
    // there, which keeps its place ahead of second.
    ASSERT_EQ(news.size(), 2);
    EXPECT_EQ(news[0]->id, u"first");
    // The line is split at its first colon, so later colons belong to the title. This reader also
    // keeps the text after #, where the country reader cuts it off.
    EXPECT_EQ(news[0]->title, u"New: here # not a comment");
    EXPECT_EQ(news[0]->priority, 3);
    EXPECT_TRUE(news[1]->popup);
    const auto abilities =
        DataImporter::ImportAbilities(QStringLiteral("AA:\n reanimate:\n  aa_cost: 4\n Reanimate:\n  aa_cost: 9\n"));
    ASSERT_EQ(abilities.size(), 1u);
    // Both spellings name the same ability, as case is ignored. Here the earlier block wins and
    // the 9 is discarded, the reverse of the news list above.
    EXPECT_EQ(abilities.at(EAbilityType::reanimate).aaCost, 4);
    const auto gems = DataImporter::ImportGemAbilities(QStringLiteral("gems:\n shield:\n  duration: 3\n"));
    EXPECT_EQ(gems.at("shield").duration, 3);
    EXPECT_EQ(DataImporter::ConvertParameterName("scen_nexus_pop_infected"), u"scenNexusPopInfected");
    EXPECT_EQ(DataImporter::TechListFromString("0"), QStringList());
}

TEST(DataImporter, GridNeighboursFollowTheColumns) {
    TestWorld world;
    TestDisease* d = world.Add("Flu");
    for (int position : {1, 2, 7, 8, 12, 13}) {
        auto tech = std::make_shared<Technology>();
        tech->id = QStringLiteral("t%1").arg(position);
        tech->gridPosition = position;
        tech->gridType = ETechType::ability;
        d->technologies.append(tech);
    }
    DataImporter::RegenerateGridRequirements(*d);
    // Position 8 exists but is 7 away from 1 and is no neighbour. Positions that no technology
    // holds are left out.
    EXPECT_EQ(d->GetTechnology("t1")->requiredTechOR, (QStringList{"t2", "t7"}));
    // For position 7 the neighbours are 7+1, then 7-6 and 7-5, then 7+5 and 7+6. The order of the
    // list is part of the expectation.
    EXPECT_EQ(d->GetTechnology("t7")->requiredTechOR, (QStringList{"t8", "t1", "t2", "t12", "t13"}));
}

TEST(GovernmentActions, AnAirportClosesOnceAndItsFollowUpComesAfter) {
    TestWorld world;
    TestDisease* d = world.Add("Flu");
    TestCountry* c = world.AddTestCountry("france");
    c->test_airport = true;
    c->test_airportStatus = true;
    c->test_govActionsAllowed = true;
    d->priorityCounter(1);
    GovernmentActionManager manager;
    manager.LoadActions(QStringLiteral("government_actions:\n"
                                       " close_airport:\n"
                                       "  action_name: Close airports\n"
                                       "  change_air_borders: -1\n"
                                       "  condition_has_airport: 1\n"
                                       "  condition_random: 1\n"
                                       "  news_flag: true\n"
                                       "  news_content: Airports closed in %s\n"
                                       "  news_priority: 2\n"
                                       " after_close:\n"
                                       "  condition_action_taken: close_airport\n"
                                       "  condition_random: 1\n"
                                       "  change_public_order: -0.25\n"),
                        EActionDiseaseType::STANDARD);
    // A manager that already has actions ignores a further load, so the count below stays at 2 and
    // does not become 3.
    manager.LoadActions(QStringLiteral("government_actions:\n twice:\n"), EActionDiseaseType::STANDARD);
    ASSERT_EQ(manager.actions.size(), 2);
    EXPECT_EQ(manager.actions[0]->actionName, u"Close airports");

    // The first two checks use up these four values. Since both actions have a chance of 1, a draw
    // of 0.5 lets them pass.
    ScriptedDraws draws({0.5, 0, 0.5, 0});
    manager.CheckGovernmentActions(*c);
    EXPECT_FALSE(c->airportStatus());
    EXPECT_TRUE(c->IsActionTaken("close_airport"));
    // The follow-up is not taken in the same check as the action it waits for: public order is
    // still untouched here and drops by 0.25 in the next check.
    EXPECT_EQ(c->govPublicOrder(), 0.0f);
    ASSERT_EQ(world.news.size(), 1);
    EXPECT_EQ(world.news[0]->priority, 2);
    manager.CheckGovernmentActions(*c);
    EXPECT_EQ(c->govPublicOrder(), -0.25f);
    manager.CheckGovernmentActions(*c); // both taken: nothing is possible, nothing is drawn
    EXPECT_TRUE(draws.values.empty());
    EXPECT_EQ(c->governmentActionEvents.size(), 2);
}

TEST(GovernmentActions, FamiliesAndChanceBonuses) {
    TestWorld world;
    TestDisease* worm = world.Add("Worm");
    worm->diseaseType(EDiseaseType::TOLVAN);
    TestCountry* c = world.AddTestCountry("chad");
    c->test_govActionsAllowed = true;
    worm->priorityCounter(1);
    GovernmentAction standard;
    standard.type = EActionDiseaseType::STANDARD;
    standard.conditionRandom = 1;
    GovernmentActionManager manager;
    // The family is compared before the chance is drawn. With a chance of 1 the action would
    // otherwise pass, so it is the STANDARD type that rules it out for a TOLVAN disease.
    EXPECT_FALSE(manager.ActionPossible(*c, *worm, *worm->GetLocalDisease(c), standard)); // no draw either
    GovernmentAction chance;
    chance.type = EActionDiseaseType::ALL;
    chance.conditionRandom = 0.2f;
    chance.randomIncreaseFlag = true;
    // One value for each of the two calls below. 0.9 is above the chance of 0.2, so both fail, and
    // with randomIncreaseFlag set each failure adds 0.01 to the bonus for this disease.
    ScriptedDraws draws({0.9, 0.9});
    EXPECT_FALSE(manager.ActionPossible(*c, *worm, *worm->GetLocalDisease(c), chance));
    EXPECT_FLOAT_EQ(chance.GetRandomBonus(*worm), 0.01f);
    auto copy = chance.Duplicate();
    EXPECT_FALSE(manager.ActionPossible(*c, *worm, *worm->GetLocalDisease(c), *copy));
    EXPECT_FLOAT_EQ(chance.GetRandomBonus(*worm), 0.02f); // the copy shares the bonuses
    // The tutorial has an action text of its own, but its actions count as STANDARD.
    EXPECT_EQ(GovernmentAction::GetPath(EDiseaseType::TUTORIAL), u"World/GovernmentActions/govactions_tutorial");
    EXPECT_EQ(GovernmentAction::GetType(EDiseaseType::TUTORIAL), EActionDiseaseType::STANDARD);
}

TEST(DataImporter, InitialiseTakesTheScenariosCountriesAndCountsThePeople) {
    testenv::ExpectWarning("countryorder.txt not found, therefore not sorting countries");
    ImportWorldUnderTest world;
    Scenario scenario;
    scenario.countryData = QStringLiteral("chad:\n original_population: 0\n ape_original_population: 4\n");
    // The scenario's countries replace the text passed in. Had countriesTxt been read as well,
    // Germany's fractional population would have raised a warning that is not expected here.
    World::Initialise(&world, &scenario, QString::fromLatin1(countriesTxt), QString(), QString());
    EXPECT_EQ(World::instance, &world);
    ASSERT_EQ(world.countries.size(), 1);
    EXPECT_EQ(world.countries[0]->id(), u"chad");
    // The people add up to 0 and the total is raised to 1, so totalPopulation can differ from the
    // sum over the countries. The ape total is the plain sum.
    EXPECT_EQ(world.totalPopulation, 1); // no people at all still counts as one
    EXPECT_EQ(world.apeTotalPopulation, 4);
    // The manager has to exist before LoadGovernmentActions is called, which puts its actions
    // there.
    ASSERT_TRUE(world.governmentActionManager);
    world.LoadGovernmentActions(QStringLiteral("government_actions:\n a:\n  condition_random: 1\n"),
                                EActionDiseaseType::ALL);
    EXPECT_EQ(world.governmentActionManager->actions.size(), 1);
}

TEST(DataExporter, WritesWhatTheReadersTakeBack) {
    // Only the first capital gets an underscore; the later ones stay, except that the first capital's letter is
    // lowered wherever else it occurs.
    for (const auto& [name, key] : {std::pair{"scenNexusPopInfected", "scen_nexusPopInfected"},
                                    {"scenTitle", "scen_title"},
                                    {"scenPopPeak", "scen_poppeak"},
                                    {"scenPopPeakDay", "scen_poppeakDay"}}) {
        EXPECT_EQ(DataExporter::KeyOf(QString::fromLatin1(name)), QString::fromLatin1(key));
    }
    // A name without a capital has no place for the underscore, so there is no key for it.
    EXPECT_EQ(DataExporter::KeyOf("id"), std::nullopt);
    const auto section = QStringLiteral("Scenario Information");
    EXPECT_EQ(DataExporter::SerializeData({{"scenTitle", "Flu"}}, section, ":"),
              u"Scenario Information:\n scen_title:Flu\n");
    testenv::ExpectWarning("Cannot make a key of 'id' in Scenario Information");
    // One name without a key voids the whole section: the result is nullopt, not a text that lacks
    // a line.
    EXPECT_EQ(DataExporter::SerializeData({{"scenTitle", "Flu"}, {"id", "x"}}, section, ":"), std::nullopt);
    GovernmentAction action;
    action.actionName = QStringLiteral("Close ports");
    action.changeSeaBorders = -1;
    action.conditionRandom = 0.25f;
    action.newsFlag = true;
    const QString text =
        DataExporter::SerializeDataHash({{QStringLiteral("close_ports"), DataExporter::FieldsOf(action)}},
                                        QStringLiteral("government_actions"), QStringLiteral(":"));
    // Blocks are indented by one space and their fields by two, the depth the readers expect. The
    // id field, which has no key of its own, is written here as a plain empty line instead of
    // voiding the text.
    EXPECT_TRUE(text.startsWith(u"government_actions:\n\n close_ports:\n  id:\n  action_name:Close ports\n"));
    // A name whose first capital comes back later does not read back; the other fields do.
    for (const char* lowered :
         {"change_locallethality", "change_allowGovaction", "condition_apeTotalalivePopulation"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(lowered))) << lowered;
        testenv::ExpectWarning(QStringLiteral("original - '") + QString::fromLatin1(lowered) + u'\'');
    }
    const auto back = DataImporter::ImportGovernmentActions(text, EActionDiseaseType::VAMPIRE);
    ASSERT_EQ(back.size(), 1);
    // The id comes from the name of the block, and the empty id line inside it does not overwrite
    // it.
    EXPECT_EQ(back[0]->id, u"close_ports");
    EXPECT_EQ(back[0]->actionName, u"Close ports");
    EXPECT_EQ(back[0]->changeSeaBorders, -1);
    EXPECT_EQ(back[0]->conditionRandom, 0.25f);
    EXPECT_TRUE(back[0]->newsFlag);
    // The type is not taken from the text. The reader gives the actions the type passed by its
    // caller.
    EXPECT_EQ(back[0]->type, EActionDiseaseType::VAMPIRE);
}

TEST(DataImporter, LuckyDipAndShuffleRearrangeTheGrid) {
    TestWorld world;
    TestDisease* d = world.Add("Flu");
    for (int i = 1; i <= 3; ++i) {
        auto tech = std::make_shared<Technology>();
        tech->id = QStringLiteral("s_%1").arg(i);
        tech->gridPosition = i;
        tech->startPoint = i == 1 ? 1 : 0;
        d->technologies.append(tech);
    }
    {
        // Three values for three technologies: the dip goes on until all of them are evolved. The
        // script ends with the block, so the second call below runs without one.
        ScriptedDraws draws({2, 0, 0});
        DataImporter::ApplyLuckyDip(*d);
    }
    for (const auto& tech : d->technologies) {
        EXPECT_TRUE(d->IsTechEvolved(*tech));
        EXPECT_TRUE(tech->cantDevolve);
    }
    DataImporter::ApplyLuckyDip(*d); // nothing left to pick: no change, no draw

    {
        // Each draw is an index into the positions still free: index 2 of 1, 2, 3 gives 3, index 0
        // of 1, 2 gives 1, and index 0 of the remaining 2 gives 2.
        ScriptedDraws draws({2, 0, 0}); // s_1 takes position 3, s_2 position 1, s_3 position 2
        DataImporter::ShuffleTech(*d);
    }
    EXPECT_EQ(d->GetTechnology("s_1")->gridPosition, 3);
    EXPECT_EQ(d->GetTechnology("s_2")->gridPosition, 1);
    EXPECT_EQ(d->GetTechnology("s_2")->startPoint, 1); // the start stays on its position
    // The shuffle is kept as a map from technology id to position, which ApplyShuffle needs later.
    EXPECT_EQ((*d->shuffleMap)["s_3"], 2);
    // Moves s_1 off its place to show that ApplyShuffle restores positions from the stored map
    // without drawing again. It also rebuilds the grid requirements: s_3 at position 2 gets the
    // holders of positions 1 and 3, in that order.
    d->GetTechnology("s_1")->gridPosition = 9;
    DataImporter::ApplyShuffle(*d);
    EXPECT_EQ(d->GetTechnology("s_1")->gridPosition, 3);
    EXPECT_EQ(d->GetTechnology("s_3")->requiredTechOR, (QStringList{"s_2", "s_1"}));
    // The number follows the id, not the grid: s_1 stands at position 3 and still gives tech_1.
    EXPECT_EQ(d->GetTechnology("s_1")->GetNumber(), u"tech_1");
    d->GetTechnology("s_1")->graphicOverlay = QStringLiteral("skull");
    EXPECT_EQ(d->GetTechnology("s_1")->GetOverlay(), u"skull");
}

// No factory is installed here: each variant's library brings the maker of its disease.
TEST(DataImporter, ImportDiseaseMakesTheDiseaseOfTheGameTypesVariant) {
    const QString txt = QStringLiteral("global:\n mutation: 0.5\n");
    const auto single = [](Disease* d) { return dynamic_cast<SPDisease*>(d) != nullptr; };
    const auto versus = [](Disease* d) { return dynamic_cast<MPDisease*>(d) != nullptr; };
    const auto coop = [](Disease* d) { return dynamic_cast<CoopDisease*>(d) != nullptr; };
    // The lambdas capture nothing, so they convert to plain function pointers and can share one
    // table. The cooperative and versus types have a variant each, and the other types listed,
    // Invalid included, fall back to the single-player one.
    const std::vector<std::pair<GameType, bool (*)(Disease*)>> cases = {
        {GameType::CoopMP, coop},     {GameType::VersusMP, versus}, {GameType::Classic, single},
        {GameType::Custom, single},   {GameType::Tutorial, single}, {GameType::Official, single},
        {GameType::SpeedRun, single}, {GameType::Invalid, single},
    };
    for (const auto& [type, isOfVariant] : cases) {
        SCOPED_TRACE(int(type));
        const std::unique_ptr<Disease> d = DataImporter::ImportDisease(type, txt, true, nullptr);
        ASSERT_TRUE(d);
        EXPECT_TRUE(isOfVariant(d.get()));
        // Shows that the text was read into the new disease, whichever variant made it.
        EXPECT_EQ(d->mutation(), 0.5f);
    }
}
