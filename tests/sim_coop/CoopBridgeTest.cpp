/*
 * Checks the border between the co-operative model and its external library: the records passed
 * across, the table of pointers the library keeps, the callbacks into the model, and the values
 * stored or logged on the way. The library reads the records by byte position, so a misplaced
 * field gives wrong values and no compile error; the self-tests and the offset checks at the end
 * both watch for that. Expected warnings are announced before the call that raises them.
 */
#include "CoopFixture.h"
#include "model/Technology.h"
#include "sim_coop/CoopLibrary.h"
#include "support/TestEnvironment.h"

TEST(CoopBridge, SelfTestsPassAgainstTheLibraryAndLeaveTheGamesTableInPlace) {
    CoopGame game({}, {});
    // A copy, not a reference, so the comparison further down notices a self-test that replaced
    // the entries and did not put them back.
    const std::vector<MultiDiseaseFields*> table = CoopLibrary().diseasePointers();
    EXPECT_TRUE(CoopDisease::TestLibrary());
    EXPECT_TRUE(CoopCountry::TestLibrary());
    EXPECT_TRUE(CoopLocalDisease::TestLibrary());
    EXPECT_EQ(CoopLibrary().diseasePointers(), table);
    const QStringList messages = testenv::Messages();
    EXPECT_TRUE(messages.contains(QStringLiteral("/HS/  MorbexExternalCoop Plugin Handshake [2002]")));
    EXPECT_TRUE(messages.contains(QStringLiteral("DISEASE TEST 15 SUCCEED")));
    EXPECT_TRUE(messages.contains(QStringLiteral("COUNTRY TEST 8 SUCCESS")));
    EXPECT_TRUE(messages.contains(QStringLiteral("LocalDisease.controlledInfected: TEST SUCCEED")));
    EXPECT_TRUE(messages.contains(QStringLiteral("LocalDisease.H2z: TEST SUCCEED")));
    EXPECT_TRUE(messages.contains(QStringLiteral("AFTER 3: 3.5")));
    EXPECT_EQ(messages.count(QStringLiteral("LocalDisease.localCureResearch: TEST SUCCEED")), 2);
    EXPECT_FALSE(messages.join('\n').contains(QStringLiteral("FAIL")));
}

TEST(CoopBridge, SelfTestsFailAgainstALibraryWithShiftedFields) {
    // The shifted library swaps totalInfected, turnsSinceBluePlane, publicOrder and the country's totalZombie with a
    // neighbour. The first country check names the library's value first.
    testenv::ExpectWarning("COUNTRY TEST 1 FAIL: 9912318237 != 991231823");
    testenv::ExpectWarning("DISEASE TEST 0 FAIL");
    testenv::ExpectWarning("DISEASE TEST 7 FAIL");
    testenv::ExpectWarning("COUNTRY TEST 4 FAIL");
    testenv::ExpectWarning("LocalDisease.turnsSinceBluePlane: TEST FAIL");
    testenv::ExpectWarning("LocalDisease.isSuperCureCountry: TEST FAIL");
    // The co-operative rules themselves, with only the library swapped, so that the wording checked is theirs.
    static const MultiRules shiftedRules = [] {
        MultiRules rules = CoopLibrary().rules;
        rules.libraryName = "MorbexExternalCoopShifted";
        rules.startLog = "";
        return rules;
    }();
    // Statics are destroyed in reverse order, so the rules declared above outlive the library
    // built from them.
    static MultiLibrary shifted(shiftedRules);
    EXPECT_FALSE(CoopDisease::TestLibrary(shifted));
    EXPECT_FALSE(CoopCountry::TestLibrary(shifted));
    EXPECT_FALSE(CoopLocalDisease::TestLibrary(shifted));
    const QStringList messages = testenv::Messages();
    EXPECT_TRUE(messages.contains(QStringLiteral("DISEASE TEST 4 SUCCEED"))); // fields beside the swap still agree
    EXPECT_TRUE(messages.contains(QStringLiteral("COUNTRY TEST 3 SUCCESS")));
}

TEST(CoopBridge, TheTableAnswersOnlyForTheRecordItHolds) {
    CoopGame game({}, {});
    CoopDisease* first = game.diseases[0];
    EXPECT_EQ(CoopLibrary().GetPointer(&first->mData, false), &first->mData);
    // A record of another world with the same id is not the one the library holds.
    testenv::ExpectWarning("Unable to get pointer for: 0");
    CoopDiseaseData stranger;
    EXPECT_EQ(CoopLibrary().GetPointer(&stranger, false), nullptr);
    testenv::ExpectWarning("NULL ERROR IN GENETIC DRIFT - NO POINTER FOR CoopDiseaseData (ID: 0");
    // Without a pointer the base cost comes back unchanged, so a failed lookup does not alter a
    // price.
    EXPECT_EQ(CoopLibrary().GetGeneticDriftCost(stranger, 12), 12);
    stranger.evoPoints(9); // outside the table, held for the call
    EXPECT_EQ(stranger._evoPoints, 9);

    // The destructor of game clears the world again, so Clear() has to cope with a world that is
    // already empty.
    game.world.Clear();
    EXPECT_TRUE(CoopLibrary().diseasePointers().empty());
    EXPECT_TRUE(CoopLibrary().localDiseasePointers().empty());
}

TEST(CoopBridge, CallbacksForUnknownCountriesOrDiseasesMoveNobody) {
    CoopGame game({}, {});
    MultiLibrary& library = CoopLibrary();
    testenv::ExpectWarning("Attempt to transfer with null country or disease: 9 disease: 0");
    EXPECT_EQ(library.transferPopulationCallback(9, 5, 0, 0, 1), 0.0);
    testenv::ExpectWarning("Invalid disease access");
    testenv::ExpectWarning("Attempt to transfer with null country or disease: 1 disease: 5");
    // Here it is the disease that is missing: country 1 exists, but the game holds only two
    // diseases.
    library.immuneShockCallback(1, 5);
    // This call names an existing country and disease 0, and moves five people, as the next check
    // shows. It returns 0 just like the refused call, so the return value alone does not tell the
    // two apart.
    EXPECT_EQ(library.transferPopulationCallback(1, 5, 0, 0, 1), 0.0);
    EXPECT_EQ(game.diseases[0]->GetLocalDisease(game.countries[1])->controlledInfected(), 5);
}

TEST(CoopDiseaseCosts, ATechnologyThePartnerOwnsCostsMore) {
    CoopGame game({}, {});
    struct Case {
        int cost, difficulty;
        bool partnerOwns;
        int price;
    };
    // Costs of imported technologies are negative; the surcharge is ceiling(f x -cost) + 3, f = 1.1 on hard.
    for (const Case& c :
         {Case{-10, 0, false, 10}, Case{-10, 0, true, 19}, Case{-10, 2, true, 24}, Case{10, 2, true, -18}}) {
        Technology tech;
        tech.id = "import";
        tech.gridType = ETechType::symptom;
        tech.cost = c.cost;
        game.diseases[0]->mData.difficulty = c.difficulty;
        if (c.partnerOwns) {
            game.diseases[1]->ApplyEvolveTech(tech, true);
        }
        // The price is -cost plus the surcharge. On hard, -10 gives 10 + (11 + 3) = 24, and 10
        // gives -10 + (-11 + 3) = -18.
        EXPECT_EQ(game.diseases[0]->GetEvolveCost(tech), c.price) << c.cost << " " << c.difficulty;
        // The game is shared by the cases, so the technology is taken back or the next case would
        // start with a partner that owns it.
        game.diseases[1]->ApplyDeEvolveTech(tech, true);
    }
}

TEST(CoopDiseaseRecord, PropertiesConvertAndWritesReachTheLibrary) {
    CoopGame game({}, {});
    CoopDisease* d = game.diseases[0];
    d->globalInfectiousness(0.3f);
    // The record holds a double and the property a float: 0.3f widened is not 0.3, so the check
    // compares with the widened value.
    EXPECT_EQ(d->mData.globalInfectiousness, double(0.3f));
    EXPECT_EQ(d->globalInfectiousness(), 0.3f);
    d->mData._cureFlag = 5;
    EXPECT_TRUE(d->cureFlag());
    d->cureFlag(true);
    EXPECT_EQ(d->mData._cureFlag, 1);
    d->nexus(nullptr);
    EXPECT_EQ(d->mData.nexusCountryNumber, -1);
    d->scenario(QStringLiteral("x"));
    EXPECT_EQ(d->mData._isScenario, 1);
    d->scenario(QString());
    EXPECT_EQ(d->mData._isScenario, 0);

    d->turnNumber(7);
    EXPECT_EQ(d->turnNumber(), 7); // stored by the library
    // Emptied so that the list compared below holds only the log line of the write through
    // evoPoints(); the plain assignment to _evoPoints logs nothing.
    game.host.replay.clear();
    d->mData._evoPoints = 40;
    d->mData.evoPoints(12);
    EXPECT_EQ(game.host.replay, QStringList{"LOG_MESSAGE: ----CoopDisease[0].ext SET EVO:12 from 40"});
    EXPECT_EQ(d->evoPoints(), 12);
}

TEST(CoopRecords, TheCooperativeFieldsFollowTheSharedHeadWhereTheLibraryReadsThem) {
    // Distance in bytes from the start of the record, measured on a live object because offsetof
    // is guaranteed only for standard-layout types.
    const auto at = [](const auto& record, const auto& field) {
        return reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&record);
    };
    CoopDiseaseData d;
    EXPECT_EQ(at(d, d.coopLabCounter), 1548);
    EXPECT_EQ(at(d, d.isDefeated), 1552);
    EXPECT_EQ(at(d, d.defeatType), 1556);
    EXPECT_EQ(at(d, d.isPartnerDefeated), 1560);
    CoopCountryData c;
    EXPECT_EQ(at(c, c.infectBoostCount), 376);
    EXPECT_EQ(at(c, c.doubleInfected), 384);
    EXPECT_EQ(at(c, c.coopLabStatus), 388);
    EXPECT_EQ(at(c, c.isNuclear), 396);
    EXPECT_EQ(at(c, c.id), 400);
    CoopLocalDiseaseData ld;
    EXPECT_EQ(at(ld, ld.infectBoostCounter), 748);
    EXPECT_EQ(at(ld, ld.coopLabDaysActive), 760);
}
