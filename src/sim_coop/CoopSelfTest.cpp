// The three library self-tests: each fills two records alike, applies to the second by hand what the library's test
// entry should do to the first, runs the entry on the first and compares field by field, so that a library built
// against another layout shows up at once in the log.
#include "model/Disease.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopCountryExternal.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopDiseaseExternal.h"
#include "sim_coop/CoopLocalDisease.h"
#include "sim_coop/CoopLocalDiseaseExternal.h"

#include <type_traits>

namespace {
template <typename T>
QString Text(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return numbers::FormatFloat(value, 17);
    } else {
        return numbers::FormatInt(static_cast<long long>(value));
    }
}

/// Logs one comparison as information when it holds and as a warning when it does not.
class Checks {
public:
    Checks(const char* success, const char* failure) : success(success), failure(failure) {}

    template <typename T>
    void Compare(const QString& head, T actual, T expected, bool detailed = false) {
        if (actual == expected) {
            qCInfo(logModel).noquote() << head + QLatin1String(success);
            return;
        }
        allPassed = false;
        const QString details = detailed ? ": " + Text(actual) + " != " + Text(expected) : QString();
        qCWarning(logModel).noquote() << head + QLatin1String(failure) + details;
    }
    bool AllPassed() const { return allPassed; }

private:
    const char* success;
    const char* failure;
    bool allPassed = true;
};

QString Numbered(const char* label, int n) {
    return QLatin1String(label) + ' ' + numbers::FormatInt(n) + ' ';
}
} // namespace

bool CoopCountry::TestLibrary() {
    return TestLibrary([](CoopCountryData* c) { CoopCountryExternal::CountryTest(c); });
}

bool CoopCountry::TestLibrary(const std::function<void(CoopCountryData*)>& test) {
    CoopCountryData sent;
    sent.id = "wibble";
    sent.totalZombie = 9912318237;
    sent.battleVictoryCount = 0.5;
    sent._urban = 1;
    sent.publicOrder = 0.699999988079071;
    sent._airport = 0;
    sent.labDailyResearch = 124;
    sent.apeColonyStatus = EApeColonyState::APE_COLONY_ALIVE;
    sent.localDanger = 20;
    CoopCountryData expected = sent;
    expected.totalZombie = 991231823;
    expected.battleVictoryCount = 0.6000000014901161;
    expected._urban = 0;
    expected.publicOrder = 0.6300099864602089;
    expected._airport = 1;
    expected.labDailyResearch = 143;
    expected.apeColonyStatus = EApeColonyState::APE_COLONY_DESTROYED;
    expected.localDanger = 18;

    test(&sent);

    Checks checks("SUCCESS", "FAIL");
    checks.Compare(Numbered("COUNTRY TEST", 1), sent.totalZombie, expected.totalZombie, true);
    checks.Compare(Numbered("COUNTRY TEST", 2), sent.battleVictoryCount, expected.battleVictoryCount);
    checks.Compare(Numbered("COUNTRY TEST", 3), sent.urban(), expected.urban());
    checks.Compare(Numbered("COUNTRY TEST", 4), sent.publicOrder, expected.publicOrder);
    checks.Compare(Numbered("COUNTRY TEST", 5), sent.airport(), expected.airport());
    checks.Compare(Numbered("COUNTRY TEST", 6), sent.labDailyResearch, expected.labDailyResearch);
    checks.Compare(Numbered("COUNTRY TEST", 7), sent.apeColonyStatus, expected.apeColonyStatus);
    checks.Compare(Numbered("COUNTRY TEST", 8), sent.localDanger, expected.localDanger);
    return checks.AllPassed();
}

bool CoopDisease::TestLibrary() {
    return TestLibrary([](CoopDiseaseData* d) { CoopDiseaseExternal::DiseaseTest(d); });
}

bool CoopDisease::TestLibrary(const std::function<void(CoopDiseaseData*)>& test) {
    CoopDiseaseData sent;
    // The test replaces the library's disease table; the game's table comes back before these records go.
    const std::vector<CoopDiseaseData*> gameTable = CoopDiseaseExternal::diseasePointers;
    CoopDiseaseData table[4];
    std::vector<CoopDiseaseData*> tableAddresses;
    for (int i = 0; i < 4; ++i) {
        table[i].globalInfectedPercent = i + 0.5;
        qCInfo(logModel).noquote() << "BEFORE " + numbers::FormatInt(i) + ": " + Text(table[i].globalInfectedPercent);
        tableAddresses.push_back(&table[i]);
    }
    CoopDiseaseExternal::SetDiseases(tableAddresses);

    sent.globalInfectedPercent = 4;
    sent.numCheats = 3;
    sent.cheatFlags =
        GetCheatFlag(ECheatType::IMMUNE) | GetCheatFlag(ECheatType::LUCKY_DIP) | GetCheatFlag(ECheatType::SHUFFLE);
    sent.totalInfected = 10;
    sent.totalFlaskEmpty = 3;
    sent.infectedCountryCount = 2;
    sent.zombiesThisTurn = 17;
    sent.hordeWaterSpeed = 5.5;
    sent.nexusMinInfect = 7.300000190734863;
    sent._nexusBonus = 0;
    sent.totalControlledInfected = 18;
    sent.diseaseType = EDiseaseType::PRION;
    sent.fortDifficultyModifier = 0;
    sent._isScenario = 0;
    sent.populationImmunity = 0.10000000149011612;
    sent.apeBonusPriorityGlobal = 14;
    sent.fendorNarrativePath = 3;
    sent.superCureCountryNumber = 23;
    CoopDiseaseData expected = sent;
    expected.totalInfected = 10 + 57000;
    expected.totalFlaskEmpty = 669;
    expected.infectedCountryCount = 779;
    expected.zombiesThisTurn = 110;
    expected.hordeWaterSpeed = 5.5 + 0.3400000035762787;
    expected.nexusMinInfect = 7.300000190734863 + 0.12300000339746475;
    expected._nexusBonus = 1;
    expected.totalControlledInfected = 85;
    expected.diseaseType = EDiseaseType::GREVIK;
    expected.fortDifficultyModifier = 0.5;
    expected._isScenario = 1;
    expected.cheatFlags = sent.cheatFlags | GetCheatFlag(ECheatType::TURBO);
    expected.populationImmunity = 0.10000000149011612 + 19;
    expected.apeBonusPriorityGlobal = 64;
    expected.fendorNarrativePath = 5;
    expected.superCureCountryNumber = 24;
    expected.recomputePathsFlag = 1;

    test(&sent);

    Checks checks("SUCCEED", "FAIL");
    const auto head = [](int n) { return Numbered("DISEASE TEST", n); };
    checks.Compare(head(0), sent.totalInfected, expected.totalInfected, true);
    checks.Compare(head(1), sent.totalFlaskEmpty, expected.totalFlaskEmpty, true);
    checks.Compare(head(2), sent.infectedCountryCount, expected.infectedCountryCount);
    checks.Compare(head(3), sent.zombiesThisTurn, expected.zombiesThisTurn, true);
    checks.Compare(head(4), sent.hordeWaterSpeed, expected.hordeWaterSpeed);
    checks.Compare(head(5), sent.nexusMinInfect, expected.nexusMinInfect);
    checks.Compare(head(6), sent.nexusBonus(), expected.nexusBonus());
    checks.Compare(head(7), sent.totalControlledInfected, expected.totalControlledInfected);
    checks.Compare(head(8), sent.diseaseType, expected.diseaseType);
    checks.Compare(head(9), sent.fortDifficultyModifier, expected.fortDifficultyModifier);
    checks.Compare(head(10), sent.isScenario(), expected.isScenario());
    checks.Compare(head(11), sent.cheatFlags, expected.cheatFlags);
    checks.Compare(head(12), sent.populationImmunity, expected.populationImmunity);
    checks.Compare(head(13), sent.apeBonusPriorityGlobal, expected.apeBonusPriorityGlobal);
    checks.Compare(head(14), sent.fendorNarrativePath, expected.fendorNarrativePath);
    checks.Compare(head(15), sent.superCureCountryNumber, expected.superCureCountryNumber);

    for (int i = 0; i < 4; ++i) {
        qCInfo(logModel).noquote() << "AFTER " + numbers::FormatInt(i) + ": " + Text(table[i].globalInfectedPercent);
    }
    CoopDiseaseExternal::SetDiseases(gameTable);
    return checks.AllPassed();
}

// The local fields the test fills, in record order: each gets a known value in both records.
// clang-format off
#define QM_COOP_LOCAL_TEST_LONGS(X)                                                                                    \
    X(killedPopulation, 3) X(zombie, 5) X(uncontrolledInfected, 6) X(prevKilled, 7) X(prevInfected, 8)                 \
    X(prevZombie, 9) X(prevInfectedApes, 10)
#define QM_COOP_LOCAL_TEST_DOUBLES(X)                                                                                  \
    X(localPriority, 11.01) X(localBonusPriority, 12.01) X(localCureResearch, 13.01)                                   \
    X(cureResearchAllocation, 14.01) X(localPriorityCounter, 15.01) X(localInfectiousness, 16.01)                      \
    X(localSeverity, 17.01) X(localLethality, 18.01) X(localCorpseTransmission, 19.01)                                 \
    X(localInfectedPercent, 20.01) X(deadPercent, 21.01) X(infectedPercent, 22.01) X(zombiePercent, 23.01)             \
    X(infectedPopulationOverride, 24.01) X(deadPopulationOverride, 25.01) X(maxDeadChangePerTurn, 26.01)               \
    X(H2I, 27.01) X(I2D, 28.01) X(D2Z, 29.01) X(I2Z, 30.01) X(H2Z, 31.01) X(H2D, 32.01) X(Z2D, 33.01)                  \
    X(D2ZOverride, 27.01) X(I2ZOverride, 28.01) X(H2ZOverride, 29.01) X(H2DOverride, 30.01) X(Z2DOverride, 31.01)      \
    X(cureRollout, 32.01) X(borderStatusValue, 33.01)
#define QM_COOP_LOCAL_TEST_GEMS(X)                                                                                     \
    X(gemBonusInfectivity, 31.01) X(gemBonusSeverity, 31.02) X(gemBonusLethality, 31.03)                               \
    X(gemBonusInfectivityMultiplier, 31.04) X(gemBonusSeverityMultiplier, 31.05)                                       \
    X(gemBonusLethalityMultiplier, 31.06) X(gemBonusLocalConditionMultiplierMin, 31.07)                                \
    X(gemBonusLocalConditionMultiplierMax, 31.08)
// clang-format on

bool CoopLocalDisease::TestLibrary() {
    return TestLibrary([](CoopLocalDiseaseData* ld) { CoopLocalDiseaseExternal::LocalDiseaseTest(ld); });
}

bool CoopLocalDisease::TestLibrary(const std::function<void(CoopLocalDiseaseData*)>& test) {
    CoopLocalDiseaseData sent;
    sent.countryNumber = 999999;
    sent.diseaseID = 2;
    sent._controlledInfected = 4;
#define QM_SET(name, value) sent.name = value;
    QM_COOP_LOCAL_TEST_LONGS(QM_SET)
    QM_COOP_LOCAL_TEST_DOUBLES(QM_SET)
#undef QM_SET
    sent.turnsSinceBluePlane = 34;
    sent.originalPopulation = 35;
    sent.uninfectedPopulation = 36;
    sent.flaskBroken = 37;
    sent.flaskResearched = 38;
    sent.flaskEmpty = 39;
    sent.I2DAdditional = 40.1;
    sent._isSuperCureCountry = 1;
    sent._isNexus = 1;

    CoopLocalDiseaseData expected = sent;
    const double factor = double(2.45f);
    expected.countryNumber += 1024;
    expected.diseaseID += 2048;
    expected._controlledInfected = sent._controlledInfected < 9223372036854774784 ? sent._controlledInfected + 1024 : 0;
#define QM_GROW(name, value) expected.name += 1024;
#define QM_SCALE(name, value) expected.name *= factor;
#define QM_ADD(name, value) expected.name += value;
    QM_COOP_LOCAL_TEST_LONGS(QM_GROW)
    QM_COOP_LOCAL_TEST_DOUBLES(QM_SCALE)
    QM_COOP_LOCAL_TEST_GEMS(QM_ADD)
#undef QM_GROW
#undef QM_SCALE
#undef QM_ADD
    expected.turnsSinceBluePlane += 1024;
    expected.originalPopulation += 1024;
    expected.uninfectedPopulation += 1024;
    expected.flaskBroken += 1024;
    expected.flaskResearched += 1024;
    expected.flaskEmpty += 1024;
    expected.I2DAdditional *= factor;
    expected._isSuperCureCountry = 0;
    expected._isNexus = 0;

    randomness::Seed(1);
    test(&sent);

    Checks checks(": TEST SUCCEED", ": TEST FAIL");
    const auto check = [&](const char* name, auto actual, auto wanted) {
        checks.Compare(QStringLiteral("LocalDisease.") + QLatin1String(name), actual, wanted);
    };
#define QM_CHECK(name, value) check(#name, sent.name, expected.name);
    check("diseaseID", sent.diseaseID, expected.diseaseID);
    check("countryNumber", sent.countryNumber, expected.countryNumber);
    check("killedPopulation", sent.killedPopulation, expected.killedPopulation);
    check("controlledInfected", sent._controlledInfected, expected._controlledInfected);
    check("zombie", sent.zombie, expected.zombie);
    check("uncontrolledInfected", sent.uncontrolledInfected, expected.uncontrolledInfected);
    check("prevKilled", sent.prevKilled, expected.prevKilled);
    check("prevInfected", sent.prevInfected, expected.prevInfected);
    check("prevZombie", sent.prevZombie, expected.prevZombie);
    check("prevInfectedApes", sent.prevInfectedApes, expected.prevInfectedApes);
    check("localPriority", sent.localPriority, expected.localPriority);
    check("localBonusPriority", sent.localBonusPriority, expected.localBonusPriority);
    check("localCureResearch", sent.localCureResearch, expected.localCureResearch);
    check("localCureResearch", sent.localCureResearch, expected.localCureResearch);
    check("cureResearchAllocation", sent.cureResearchAllocation, expected.cureResearchAllocation);
    check("localPriorityCounter", sent.localPriorityCounter, expected.localPriorityCounter);
    check("localInfectiousness", sent.localInfectiousness, expected.localInfectiousness);
    check("localSeverity", sent.localSeverity, expected.localSeverity);
    check("localLethality", sent.localLethality, expected.localLethality);
    check("localCorpseTransmission", sent.localCorpseTransmission, expected.localCorpseTransmission);
    check("localInfectedPercent", sent.localInfectedPercent, expected.localInfectedPercent);
    check("deadPercent", sent.deadPercent, expected.deadPercent);
    check("infectedPercent", sent.infectedPercent, expected.infectedPercent);
    check("zombiePercent", sent.zombiePercent, expected.zombiePercent);
    check("infectedPopulationOverride", sent.infectedPopulationOverride, expected.infectedPopulationOverride);
    check("deadPopulationOverride", sent.deadPopulationOverride, expected.deadPopulationOverride);
    check("maxDeadChangePerTurn", sent.maxDeadChangePerTurn, expected.maxDeadChangePerTurn);
    check("H2I", sent.H2I, expected.H2I);
    check("I2D", sent.I2D, expected.I2D);
    check("D2Z", sent.D2Z, expected.D2Z);
    check("I2Z", sent.I2Z, expected.I2Z);
    check("H2z", sent.H2Z, expected.H2Z);
    check("H2D", sent.H2D, expected.H2D);
    check("Z2D", sent.Z2D, expected.Z2D);
    check("D2ZOverride", sent.D2ZOverride, expected.D2ZOverride);
    check("I2ZOverride", sent.I2ZOverride, expected.I2ZOverride);
    check("H2ZOverride", sent.H2ZOverride, expected.H2ZOverride);
    check("H2DOverride", sent.H2DOverride, expected.H2DOverride);
    check("Z2DOverride", sent.Z2DOverride, expected.Z2DOverride);
    check("cureRollout", sent.cureRollout, expected.cureRollout);
    check("borderStatusValue", sent.borderStatusValue, expected.borderStatusValue);
    check("turnsSinceBluePlane", sent.turnsSinceBluePlane, expected.turnsSinceBluePlane);
    check("isSuperCureCountry", sent.isSuperCureCountry(), expected.isSuperCureCountry());
    check("isNexus", sent.isNexus(), expected.isNexus());
    check("originalPopulation", sent.originalPopulation, expected.originalPopulation);
    check("uninfectedPopulation", sent.uninfectedPopulation, expected.uninfectedPopulation);
    check("flaskBroken", sent.flaskBroken, expected.flaskBroken);
    check("flaskResearched", sent.flaskResearched, expected.flaskResearched);
    check("flaskEmpty", sent.flaskEmpty, expected.flaskEmpty);
    check("I2DAdditional", sent.I2DAdditional, expected.I2DAdditional);
    QM_COOP_LOCAL_TEST_GEMS(QM_CHECK)
#undef QM_CHECK
    return checks.AllPassed();
}
