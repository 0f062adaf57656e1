#include "VersusGame.h"
#include "sim_multi/MultiLayoutCheck.h"
#include "sim_versus/MPDiseaseExternal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>

using versus_test::AIGameHost;
using versus_test::SeededDraws;
using versus_test::VersusGame;

TEST(VersusBridge, SelfTestsLogOnlySuccessAndGiveTheTableBack) {
    EXPECT_TRUE(MPDisease::TestLibrary());
    EXPECT_TRUE(MPCountry::TestLibrary());
    EXPECT_TRUE(MPLocalDisease::TestLibrary());
    const QStringList messages = testenv::Messages();
    for (const char* line :
         {"DISEASE TEST 0 SUCCEED", "DISEASE TEST 15 SUCCEED", "BEFORE 3: 3.5", "AFTER 3: 3.5",
          "COUNTRY TEST 1 SUCCESS", "COUNTRY TEST 8 SUCCESS", "LocalDisease.diseaseID: TEST SUCCEED",
          "LocalDisease.H2z: TEST SUCCEED", "LocalDisease.gemBonusLocalConditionMultiplierMax: TEST SUCCEED"}) {
        EXPECT_TRUE(messages.contains(QString::fromLatin1(line))) << line;
    }
    EXPECT_EQ(messages.count(QStringLiteral("LocalDisease.localCureResearch: TEST SUCCEED")), 1);
    EXPECT_TRUE(VersusLibrary().diseasePointers().empty()); // the four test records are gone again
}

TEST(VersusBridge, SelfTestsFailAgainstALibraryWithShiftedFields) {
    // The shifted library swaps totalInfected, publicOrder, turnsSinceBluePlane and the country's totalZombie with
    // their next fields. The first country check names the expected value first.
    testenv::ExpectWarning("COUNTRY TEST 1 FAIL: 991231823 != 9912318237");
    testenv::ExpectWarning("DISEASE TEST 0 FAIL: 77 != 57010");
    testenv::ExpectWarning("DISEASE TEST 7 FAIL");
    testenv::ExpectWarning("COUNTRY TEST 4 FAIL");
    testenv::ExpectWarning("LocalDisease.turnsSinceBluePlane: TEST FAIL");
    testenv::ExpectWarning("LocalDisease.isSuperCureCountry: TEST FAIL");
    // The versus rules themselves, with only the library swapped, so that the wording checked is theirs.
    static const MultiRules rules = [] {
        MultiRules versus = VersusLibrary().rules;
        versus.libraryName = "MorbexExternalMPShifted";
        versus.startLog = "";
        return versus;
    }();
    static MultiLibrary shifted(rules);
    std::array<MPDiseaseData, 4> records;
    MPDiseaseData tested, expected;
    EXPECT_FALSE(
        multi_layout_check::Disease(shifted, tested, expected, {&records[0], &records[1], &records[2], &records[3]}));
    MPCountryData country, expectedCountry;
    EXPECT_FALSE(multi_layout_check::Country(shifted, country, expectedCountry));
    MPLocalDiseaseData local, expectedLocal;
    EXPECT_FALSE(multi_layout_check::LocalDisease(shifted, local, expectedLocal));
    const QStringList messages = testenv::Messages();
    EXPECT_TRUE(messages.contains(QStringLiteral("DISEASE TEST 6 SUCCEED"))); // the fields around the swap agree
    EXPECT_TRUE(messages.contains(QStringLiteral("COUNTRY TEST 3 SUCCESS")));
    EXPECT_TRUE(messages.contains(QStringLiteral("LocalDisease.flaskEmpty: TEST SUCCEED")));
}

TEST(VersusBridge, RecordsSitAtTheLibrarysOffsets) {
    MPCountryData c;
    const auto at = [&c](const void* field) {
        return reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(&c);
    };
    EXPECT_EQ(at(&c.id), 376);
    EXPECT_EQ(at(&c.isNuclear), 384);
    EXPECT_EQ(at(&c.closedBorderOpacity), 8);
    EXPECT_EQ(c.countryNumber, -1);
    EXPECT_EQ(offsetof(MPDiseaseData, diseaseType), 1016u);
    EXPECT_EQ(offsetof(MPLocalDiseaseData, originalPopulation), 384u);
    MPLocalDiseaseData ld;
    EXPECT_EQ(double(ld.borderStatusValue), 1.0); // packed fields are compared by value
    EXPECT_EQ(std::int64_t(ld.uncontrolledInfected), 0);
}

TEST(VersusBridge, TableLookupsFindOnlyTheRecordThatIsThere) {
    MPDiseaseData a, b;
    a.id = 0;
    b.id = 0; // another disease's record with the same id
    testenv::ExpectWarning("Unable to get pointer for: 0");
    EXPECT_EQ(MPDiseaseExternal::GetPointer(&a, false), nullptr); // no table yet
    EXPECT_EQ(MPDiseaseExternal::GetPointer(&a, true), nullptr);
    EXPECT_EQ(testenv::Messages().filter(QStringLiteral("Unable to get pointer")).size(), 1);

    MPDiseaseExternal::SetDiseases({&a});
    EXPECT_EQ(MPDiseaseExternal::GetPointer(&a, false), &a);
    EXPECT_EQ(MPDiseaseExternal::GetPointer(&b, false), nullptr);
    MPDiseaseExternal::SetDiseases({&b}); // replaces the first table whole
    EXPECT_EQ(MPDiseaseExternal::GetPointer(&b, false), &b);
    EXPECT_EQ(MPDiseaseExternal::GetPointer(&a, true), nullptr);

    // A record outside the table still reaches the library for its points, held for the one call.
    a.evoPoints(12);
    EXPECT_EQ(a.evoPoints(), 12);
    // Without a table address the drift cost is the cost asked, and the library is not called.
    testenv::ExpectWarning("NULL ERROR IN GENETIC DRIFT - NO POINTER FOR MPDiseaseData (ID: 0");
    EXPECT_EQ(VersusLibrary().GetGeneticDriftCost(a, 7), 7);
    MPDiseaseExternal::Cleanup();
    EXPECT_TRUE(VersusLibrary().diseasePointers().empty());
}

TEST(VersusBridge, CallbacksRefuseWhatTheWorldDoesNotHave) {
    SeededDraws draws(1);
    VersusGame game({0, 0, 0}, {0, 0, 0});
    MultiLibrary& library = VersusLibrary();
    testenv::ExpectWarning("Attempt to transfer with null country or disease: 0 disease: 5");
    testenv::ExpectWarning("Attempt to transfer with null country or disease: 9 disease: 0");
    testenv::ExpectWarning("Invalid disease access");
    const std::int64_t healthy = game.countries[0]->healthyPopulation();
    EXPECT_EQ(library.transferPopulationCallback(0, 10, 0, 5, 1), 0.0);
    EXPECT_EQ(library.transferPopulationCallback(9, 10, 0, 0, 1), 0.0); // no country 9
    library.benignMimicCallback(9, 0);
    EXPECT_EQ(game.countries[0]->healthyPopulation(), healthy);
    // A good call moves people: 10 healthy of west fall ill with the first disease.
    EXPECT_EQ(library.transferPopulationCallback(0, 10, 0, 0, 1), 0.0);
    EXPECT_EQ(game.countries[0]->healthyPopulation(), healthy - 10);
    EXPECT_TRUE(testenv::Messages().contains(QStringLiteral("/HS/  MorbexExternalMP Plugin Handshake [1001]")));
}

TEST(VersusDisease, PropertiesLiveInTheRecordAndPointsGoThroughTheLibrary) {
    SeededDraws draws(2);
    VersusGame game({0, 0, 0}, {0, 0, 0});
    MPDisease& d = *game.diseases[1];
    EXPECT_EQ(d.mData.daysToGameWin, INT_MAX);
    EXPECT_EQ(d.benignCounterMax, 35);
    EXPECT_FLOAT_EQ(d.globalLethalityBottomValue(), 0.4f);
    EXPECT_EQ(double(d.mData.globalLethalityBottomValue), double(0.4f));
    d.nexus(nullptr);
    EXPECT_EQ(d.mData.nexusCountryNumber, -1);
    d.nexus(game.countries[2]);
    EXPECT_EQ(d.mData.nexusCountryNumber, 2);
    d.scenario(QString());
    EXPECT_FALSE(d.isScenario());
    d.scenario(QStringLiteral("x"));
    EXPECT_TRUE(d.isScenario());

    game.host.replay.clear();
    d.evoPoints(12);
    EXPECT_EQ(d.evoPoints(), 12);
    ASSERT_EQ(game.host.replay.size(), 2);
    EXPECT_EQ(game.host.replay[0], "0/0 MPDisease[blue].data - SET EVO:12");
    EXPECT_EQ(game.host.replay[1], "0/0 ----MPDisease[1].ext SET EVO:12");
    d.turnNumber(33);
    EXPECT_EQ(d.turnNumber(), 33);
}

TEST(VersusDisease, CostsScoresAndResearchFocus) {
    SeededDraws draws(2);
    VersusGame game({0, 0, 0}, {0, 0, 0});
    MPDisease& d = *game.diseases[0];
    Technology tech;
    tech.gridType = ETechType::symptom;
    tech.cost = -5;
    d.symptomExtraCost(2);
    EXPECT_EQ(d.GetEvolveCost(tech), 7); // the extra cost less the technology's cost, which data hold negative
    tech.cost = 0;                       // so that minus the evolve cost, -2, is below the devolve cost
    d.symptomDevolveCost(-7);
    tech.devolveCostMultipler = 0.5f;
    EXPECT_EQ(d.GetDeEvolveCost(tech), 3);
    // A game over in its first turns scores without dividing by nothing.
    d.mData.globalSeverity = 2;
    d.mData.evoPointsSpent = 10;
    d.mData._turnNumber = 0;
    EXPECT_EQ(d.GetScore(true, false), 400);
    EXPECT_GE(d.GetScore(true, true), 0);
    // A scenario won: only 10000000 / (turn x 0.5) is taken in single precision. Won on turn 4 it floors to 6666666,
    // where all in single precision gives 6666667; won on turn 3 with half the cure to 7777777, where all in double
    // gives 7777778.
    d.mData.cureRequirements = 2;
    for (const auto& [turn, research, score] : {std::tuple{4, 0, 6666666}, {3, 1, 7777777}}) {
        d.mData._turnNumber = turn;
        d.mData.globalCureResearch = research;
        EXPECT_EQ(d.GetScore(true, true), score) << turn;
    }

    // The focus is the disease's priority and dead priority less the other disease's.
    struct Case {
        float priority, dead, theirs, theirDead;
        float mod;
    };
    for (Case c : {Case{51, 0, 0, 0, 0.99f},
                   {50, 0, 0, 0, 0.45f},
                   {20.5f, 0, 0, 0, 0.45f},
                   {20, 0, 0, 0, 0.2f},
                   {11, 0, 0, 0, 0.2f},
                   {10, 0, 0, 0, 0},
                   {-9, 0, 0, 0, 0},
                   {-10, 0, 0, 0, -0.2f},
                   {-20, 0, 0, 0, -0.45f},
                   {-30, 0, 0, 0, -0.45f},
                   {-50, 0, 0, 0, -0.99f},
                   {5, 50, 0, 0, 0.99f},
                   {30, 0, 40, 0, -0.2f},
                   {0, 0, 0, 15, -0.2f}}) {
        d.globalPriority(c.priority);
        d.globalDeadPriority(c.dead);
        game.diseases[1]->globalPriority(c.theirs);
        game.diseases[1]->globalDeadPriority(c.theirDead);
        game.world.GameUpdate();
        EXPECT_FLOAT_EQ(d.researchFocusMod(), c.mod) << c.priority << " " << c.dead << " " << c.theirs;
        EXPECT_FLOAT_EQ(d.researchFocusPriority(), c.priority + c.dead - c.theirs - c.theirDead);
    }
}

TEST(VersusBridge, AWorldDeletedWithoutClearingLeavesNoRecordInTheTables) {
    versus_test::SeededDraws draws(1);
    {
        versus_test::AIGameHost host;
        MPWorld world;
        for (const char* id : {"west", "east"}) {
            auto* c = static_cast<MPCountry*>(world.AddCountry(std::make_unique<MPCountry>()));
            c->id(QString::fromLatin1(id));
            c->originalPopulation(1000);
        }
        world.Start();
        world.AddDisease(std::make_unique<MPDisease>());
        world.AddDisease(std::make_unique<MPDisease>());
        MPPluginManager::InitialisePluginCallbacks();
        world.StartSimulation();
        ASSERT_EQ(VersusLibrary().diseasePointers().size(), 2);
        ASSERT_EQ(VersusLibrary().localDiseasePointers().size(), 4);
    }
    EXPECT_TRUE(VersusLibrary().diseasePointers().empty());
    EXPECT_TRUE(VersusLibrary().localDiseasePointers().empty());
}
