/*
 * Checks the boundary between the model's records and the native single-player library. The first
 * tests compare record layouts through the numbered messages that the layout checks leave in the
 * test environment. The next ones cover how an entry is resolved: a failure shows at the call, and
 * a resolved entry is reused. The transfer test sends a draw back from the library into the
 * model's callback, so callbacks must be installed first. The last test needs no game and pins the
 * defaults and property rules of fresh records.
 */
#include "model/TestModel.h"
#include "sim_multi/NativeEntry.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPCountryExternal.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPDiseaseExternal.h"
#include "sim_single/SPLayoutCheck.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPLocalDiseaseExternal.h"
#include "sim_single/SPPluginManager.h"
#include "sim_single/SinglePlayerLibrary.h"
#include "support/TestEnvironment.h"

TEST(SinglePlayerBridge, LayoutChecksPassAgainstTheLibrary) {
    EXPECT_TRUE(SPDisease::TestLibrary());
    EXPECT_TRUE(SPCountry::TestLibrary());
    EXPECT_TRUE(SPLocalDisease::TestLibrary());
    const QStringList messages = testenv::Messages();
    // A true result alone would not show which steps ran, so a numbered message is looked up for
    // each record. The list is searched for whole strings, so the country text has to end in
    // SUCCESS while the other two end in SUCCEED.
    EXPECT_TRUE(messages.contains(QStringLiteral("DISEASE TEST 19 SUCCEED")));
    EXPECT_TRUE(messages.contains(QStringLiteral("COUNTRY TEST 8 SUCCESS")));
    EXPECT_TRUE(messages.contains(QStringLiteral("LocalDisease TEST 10 SUCCEED")));
}

TEST(SinglePlayerBridge, LayoutChecksFailAgainstALibraryWithShiftedFields) {
    // The shifted library swaps nexusMinInfect, publicOrder and cureRollout with their next fields.
    testenv::ExpectWarning("DISEASE TEST 5 FAIL");
    testenv::ExpectWarning("COUNTRY TEST 4 FAIL");
    testenv::ExpectWarning("LocalDisease TEST 3 FAIL");
    // The library and its entries are static so that the lambdas below can use them without a
    // capture.
    static NativeLibrary shifted(QStringLiteral("MorbexExternalShifted"));
    static NativeEntry<void(SPDiseaseData*)> diseaseTest(shifted, "DiseaseTest");
    static NativeEntry<void(SPCountryData*)> countryTest(shifted, "CountryTest");
    static NativeEntry<void(SPLocalDiseaseData*)> localTest(shifted, "LocalDiseaseTest");
    EXPECT_FALSE(sp_layout_check::Disease([](SPDiseaseData* d) { diseaseTest(d); }));
    EXPECT_FALSE(sp_layout_check::Country([](SPCountryData* c) { countryTest(c); }));
    EXPECT_FALSE(sp_layout_check::LocalDisease([](SPLocalDiseaseData* ld) { localTest(ld); }));
    const QStringList messages = testenv::Messages();
    EXPECT_TRUE(messages.contains(QStringLiteral("DISEASE TEST 4 SUCCEED"))); // fields before the swap still agree
    EXPECT_TRUE(messages.contains(QStringLiteral("DISEASE TEST 5 FAIL")));
    EXPECT_TRUE(messages.contains(QStringLiteral("COUNTRY TEST 4 FAIL")));
    EXPECT_TRUE(messages.contains(QStringLiteral("LocalDisease TEST 3 FAIL")));
}

TEST(SinglePlayerBridge, AMissingLibraryOrEntryIsAnErrorForTheCaller) {
    testenv::ExpectWarning("Could not load native library MorbexExternalAbsent");
    // Neither constructor reports the absent library: both stand outside EXPECT_THROW. The error
    // comes from the call, and the entry stays unresolved after it.
    NativeLibrary absent(QStringLiteral("MorbexExternalAbsent"));
    NativeEntry<void(SPDiseaseData*)> update(absent, "DiseaseUpdate");
    SPDiseaseData d;
    EXPECT_THROW(update(&d), NativeLibraryError);
    EXPECT_FALSE(update.IsResolved());

    // Here the library is present and just the name is wrong. The error text has to carry that
    // name, or the caller could not tell which entry failed.
    NativeEntry<void()> missing(SinglePlayerLibrary(), "NoSuchEntry");
    try {
        missing();
        ADD_FAILURE() << "a missing entry was called";
    } catch (const NativeLibraryError& error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchEntry"), std::string::npos);
    }
}

TEST(SinglePlayerBridge, EntriesAreLookedUpOnceAndRecordsChangeThroughTheLibrary) {
    SPDiseaseData d;
    // This call gets the turn setter's entry resolved before the count is taken, so the second
    // turnNumber call below must add no lookup.
    d.turnNumber(4);
    const int lookups = SinglePlayerLibrary().Lookups();
    d.turnNumber(12);
    d.evoPoints(30);
    d.evoPoints(31);
    EXPECT_EQ(SinglePlayerLibrary().Lookups(), lookups + 1); // SetEvoPoints once, SetTurn not again
    EXPECT_EQ(d.turnNumber(), 12);
    EXPECT_EQ(d.evoPoints(), 31);
    EXPECT_EQ(d._evoPoints, 31);
}

TEST(SinglePlayerBridge, TransfersReportACrossingAsTrue) {
    // The transfers below draw through these callbacks, so they are installed before the library
    // is asked to move anyone.
    SPPluginManager::InitialisePluginCallbacks();
    EXPECT_NE(SPPluginManager::floatRandCallback, nullptr);
    EXPECT_NE(SPPluginManager::intRandCallback, nullptr);
    EXPECT_EQ(SPPluginManager::debugCallback, nullptr);

    SPDiseaseData d;
    SPCountryData source, destination;
    SPLocalDiseaseData from, to;
    from.uncontrolledInfected = 50;
    {
        // A draw of 5 lets the infection cross and a draw of 99 in the next block does not. Each
        // script has its own scope, so one is gone before the next is set up.
        ScriptedDraws draws({5}); // the library's own draw, through the model's callback
        EXPECT_TRUE(SPLocalDiseaseExternal::AirTransfer(d, from, source, to, destination));
        EXPECT_EQ(draws.ranges.size(), 1u);
    }
    {
        ScriptedDraws draws({99});
        EXPECT_FALSE(SPLocalDiseaseExternal::AirTransfer(d, from, source, to, destination));
    }
    to.uncontrolledInfected = 1; // already infected: no crossing and no draw
    ScriptedDraws none;
    EXPECT_FALSE(SPLocalDiseaseExternal::SeaTransfer(d, from, source, to, destination));
}

TEST(SinglePlayerRecords, NewRecordsAndTheirProperties) {
    SPDiseaseData d;
    EXPECT_EQ(d.nexusCountryNumber, -1);
    EXPECT_EQ(d.superCureCountryNumber, -1);
    EXPECT_EQ(d.id, 0);
    EXPECT_EQ(std::int64_t{d.vampireHordeStash}, 0); // packed fields are read by value
    // Flags are stored as numbers. A stored 2 reads as true, and setting true writes exactly 1
    // over it.
    d._cureFlag = 2;
    EXPECT_TRUE(d.cureFlag());
    d.cureFlag(true);
    EXPECT_EQ(d._cureFlag, 1);
    EXPECT_FALSE(d.zdayOrDone());
    // The done flag is enough by itself: nothing here has set the day's own flag.
    d._zdayDone = 1;
    EXPECT_TRUE(d.zdayOrDone());

    SPCountryData c;
    EXPECT_EQ(c.countryNumber, -1);
    c.airport(true);
    EXPECT_EQ(c._airport, 1);
    c._wealthy = 7;
    EXPECT_TRUE(c.wealthy());
    EXPECT_TRUE(c.hasAirport());
    // An inactive lab still counts as a lab; a destroyed one counts no more than none at all.
    for (auto [state, hasLab] : {std::pair{EApeLabState::APE_LAB_NONE, false},
                                 {EApeLabState::APE_LAB_INACTIVE, true},
                                 {EApeLabState::APE_LAB_ACTIVE, true},
                                 {EApeLabState::APE_LAB_DESTROYED, false}}) {
        c.apeLabStatus = state;
        EXPECT_EQ(c.hasApeLab(), hasLab) << int(state);
    }

    SPLocalDiseaseData ld;
    EXPECT_EQ(ld.borderStatusValue, 1.0f);
    struct Case {
        std::int64_t stored, written, read;
    };
    // A negative write is held at 0 when the stored count is positive, so 5 written with -3 reads
    // 0. A count that is already negative takes the write as it is: -2 becomes -3, or 7.
    for (const Case& c : {Case{5, -3, 0}, Case{-2, -3, -3}, Case{-2, 7, 7}}) {
        ld._controlledInfected = c.stored;
        ld.controlledInfected(c.written);
        EXPECT_EQ(ld.controlledInfected(), c.read) << c.stored << " " << c.written;
    }
    ld._controlledInfected = 3;
    ld.uncontrolledInfected = 4;
    EXPECT_EQ(ld.infectedPopulation(), 7);
}
