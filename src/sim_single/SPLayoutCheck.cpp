/*
 * Fills a record with known starting values, lets a callback change it in place, and compares the
 * result with a copy changed here. The three functions keep one order: set sent, copy it to
 * expected, edit expected, run the callback, compare. A local Checks object logs each comparison
 * and remembers a failure; its verdict is the return value. The constants mirror the arithmetic
 * expected of the callback, so a change on one side needs the same change on the other.
 */
#include "sim_single/SPLayoutCheck.h"

#include "model/Disease.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace {
// Enums and integers both go through the cast to long long. Compare is instantiated with enum
// types and names Text even where detailed is false, so Text has to compile for them too.
template <typename T>
QString Text(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return numbers::FormatFloat(value);
    } else {
        return numbers::FormatInt(static_cast<long long>(value));
    }
}

/// Logs one comparison; `detailed` failures name both values (the library's first when `sentFirst`).
class Checks {
public:
    Checks(const char* label, const char* success) : label(label), success(success) {}

    // Both values must have the same type, since T is deduced from each. Equality is exact, floats
    // included, so a result that differs in the last bit fails, and a NaN fails even against
    // another NaN.
    template <typename T>
    void Compare(int n, T sent, T expected, bool detailed = false, bool sentFirst = true) {
        const QString head = QStringLiteral("%1 %2 ").arg(QLatin1String(label)).arg(n);
        if (sent == expected) {
            qCInfo(logModel).noquote() << head + QLatin1String(success);
            return;
        }
        allPassed = false;
        if (detailed) {
            // If the callback left totalInfected at 10, the message would name 10 and then 57010
            // with sentFirst, or 57010 and then 10 without it.
            const QString first = sentFirst ? Text(sent) : Text(expected);
            const QString second = sentFirst ? Text(expected) : Text(sent);
            qCWarning(logModel).noquote() << head + QStringLiteral("FAIL: ") + first + QStringLiteral(" != ") + second;
        } else {
            qCWarning(logModel).noquote() << head + QStringLiteral("FAIL");
        }
    }
    bool AllPassed() const { return allPassed; }

private:
    // Both pointers are kept without copying the text, so it must outlive the object; the callers
    // here pass string literals.
    const char* label;
    const char* success;
    bool allPassed = true;
};
} // namespace

namespace sp_layout_check {
bool Disease(void (*diseaseTest)(SPDiseaseData*)) {
    SPDiseaseData sent;
    {
        SPDiseaseData* d = &sent;
        const int cheats = ::Disease::GetCheatFlag(ECheatType::IMMUNE) |
                           ::Disease::GetCheatFlag(ECheatType::LUCKY_DIP) |
                           ::Disease::GetCheatFlag(ECheatType::SHUFFLE);
        d->superCureCountryNumber = 23;
        d->totalInfected = 10;
        d->totalFlaskEmpty = 3;
        d->diseaseType = static_cast<EDiseaseType>(4);
        d->infectedCountryCount = 2;
        d->zombiesThisTurn = 17;
        d->hordeWaterSpeed = 5.5f;
        d->nexusMinInfect = 7.3f;
        d->totalControlledInfected = 18;
        d->_nexusBonus = 0;
        d->numCheats = 3;
        // The expected copy ORs in TURBO, so comparison 11 passes if the callback adds that flag
        // and keeps these three.
        d->cheatFlags = cheats;
        d->apeBonusPriorityGlobal = 14.0f;
        d->populationImmunity = 0.1f;
        d->vampireConversionPotTrigger = 2356;
        d->vampHealSacrificeMod = 3.4f;
        d->korrithDestroyed = 43;
        d->brexitExecute = 54;
        d->fendorNarrativePath = 3;
    }
    // The copy has to be taken before the callback runs, as many edits below are relative to the
    // starting values: totalInfected goes from 10 to 57010 and fendorNarrativePath from 3 to 5.
    SPDiseaseData expected = sent;
    expected.totalInfected += 57000;
    expected.totalFlaskEmpty += 666;
    expected.infectedCountryCount += 777;
    expected.zombiesThisTurn += 93;
    expected.hordeWaterSpeed += 0.34f;
    expected.nexusMinInfect += 0.123f;
    expected._nexusBonus = 1;
    expected.totalControlledInfected += 67;
    expected.diseaseType = static_cast<EDiseaseType>(8);
    // This field and _isScenario get no starting value above, so their results are set outright.
    expected.fortDifficultyModifier = 0.5f;
    expected._isScenario = 1;
    expected.cheatFlags |= ::Disease::GetCheatFlag(ECheatType::TURBO);
    expected.populationImmunity += 19.0f;
    expected.apeBonusPriorityGlobal += 50.0f;
    expected.fendorNarrativePath += 2;
    expected.superCureCountryNumber += 1;
    expected.vampireConversionPotTrigger += 43;
    expected.vampHealSacrificeMod += 43.27f;
    expected.korrithDestroyed += 245;
    expected.brexitExecute += 7;

    // The record lives on this stack frame, so the callback must not use the pointer after it
    // returns. The callback itself must not be null.
    diseaseTest(&sent);

    Checks checks("DISEASE TEST", "SUCCEED");
    checks.Compare(0, sent.totalInfected, expected.totalInfected, true);
    checks.Compare(1, sent.totalFlaskEmpty, expected.totalFlaskEmpty, true);
    checks.Compare(2, sent.infectedCountryCount, expected.infectedCountryCount);
    checks.Compare(3, sent.zombiesThisTurn, expected.zombiesThisTurn, true);
    checks.Compare(4, sent.hordeWaterSpeed, expected.hordeWaterSpeed);
    checks.Compare(5, sent.nexusMinInfect, expected.nexusMinInfect);
    checks.Compare(6, sent.nexusBonus(), expected.nexusBonus());
    checks.Compare(7, sent.totalControlledInfected, expected.totalControlledInfected);
    checks.Compare(8, sent.diseaseType, expected.diseaseType);
    checks.Compare(9, sent.fortDifficultyModifier, expected.fortDifficultyModifier);
    checks.Compare(10, sent.isScenario(), expected.isScenario());
    checks.Compare(11, sent.cheatFlags, expected.cheatFlags);
    checks.Compare(12, sent.populationImmunity, expected.populationImmunity);
    checks.Compare(13, sent.apeBonusPriorityGlobal, expected.apeBonusPriorityGlobal);
    checks.Compare(14, sent.fendorNarrativePath, expected.fendorNarrativePath);
    checks.Compare(15, sent.superCureCountryNumber, expected.superCureCountryNumber);
    checks.Compare(16, sent.vampireConversionPotTrigger, expected.vampireConversionPotTrigger);
    checks.Compare(17, sent.vampHealSacrificeMod, expected.vampHealSacrificeMod);
    checks.Compare(18, sent.korrithDestroyed, expected.korrithDestroyed);
    checks.Compare(19, sent.brexitExecute, expected.brexitExecute);
    // No comparison returns early, so one run logs a line for each of the twenty fields before the
    // verdict.
    return checks.AllPassed();
}

bool Country(void (*countryTest)(SPCountryData*)) {
    SPCountryData sent;
    sent._airport = 0;
    // The starting value is too large for 32 bits, so the field has to be wider than that. The
    // expected 991231823 is its tenth with the fraction dropped.
    sent.totalZombie = 9912318237;
    sent.battleVictoryCount = 0.5f;
    sent.publicOrder = 0.7f;
    sent.labDailyResearch = 124.0f;
    sent.localDanger = 20.0f;
    sent._urban = 1;
    sent.apeColonyStatus = EApeColonyState::APE_COLONY_ALIVE;
    SPCountryData expected = sent;
    // _airport goes from 0 to 1 and _urban from 1 to 0, so a flag stuck at either value fails one
    // of the two.
    expected._airport = 1;
    expected.totalZombie = 991231823;
    expected.battleVictoryCount = 0.6f;
    expected.publicOrder = 0.63001f;
    expected.labDailyResearch = 143.0f;
    expected.localDanger = 18.0f;
    expected._urban = 0;
    expected.apeColonyStatus = EApeColonyState::APE_COLONY_DESTROYED;

    countryTest(&sent);

    Checks checks("COUNTRY TEST", "SUCCESS");
    checks.Compare(1, sent.totalZombie, expected.totalZombie, true, false);
    checks.Compare(2, sent.battleVictoryCount, expected.battleVictoryCount);
    checks.Compare(3, sent.urban(), expected.urban());
    checks.Compare(4, sent.publicOrder, expected.publicOrder);
    checks.Compare(5, sent.airport(), expected.airport());
    checks.Compare(6, sent.labDailyResearch, expected.labDailyResearch);
    checks.Compare(7, sent.apeColonyStatus, expected.apeColonyStatus);
    checks.Compare(8, sent.localDanger, expected.localDanger);
    return checks.AllPassed();
}

bool LocalDisease(void (*localDiseaseTest)(SPLocalDiseaseData*)) {
    SPLocalDiseaseData sent;
    sent.flaskEmpty = 4;
    sent.localZombieCombatStrength = 0.456f;
    sent.cureRollout = 0.541f;
    sent.localCorpseTransmission = 0.798f;
    sent.prevInfected = 871256124;
    sent.apeSuitability = 0.5f;
    sent.apePopMod = 1.9f;
    sent.localVampireActivity = 0.3f;
    sent.daysTillActive = 5;
    SPLocalDiseaseData expected = sent;
    expected.flaskEmpty = 8;
    expected.localZombieCombatStrength = 0.567f;
    expected.cureRollout = 0.511f;
    expected.localCorpseTransmission = 2.394f;
    expected.prevInfected = 435628062;
    expected.apeSuitability = 2.36f;
    expected.apePopMod = 2.9f;
    expected.localVampireActivity = 34.8f;
    expected.daysTillActive = 28;
    expected._castleBubbleShowing = 1;

    // A fixed seed just before the call makes draws from this generator repeat between runs. The
    // old sequence is not restored here afterwards, and the other two checks do not seed.
    randomness::Seed(1);
    localDiseaseTest(&sent);

    Checks checks("LocalDisease TEST", "SUCCEED");
    checks.Compare(1, sent.flaskEmpty, expected.flaskEmpty);
    checks.Compare(2, sent.localZombieCombatStrength, expected.localZombieCombatStrength);
    checks.Compare(3, sent.cureRollout, expected.cureRollout);
    checks.Compare(4, sent.localCorpseTransmission, expected.localCorpseTransmission);
    checks.Compare(5, sent.prevInfected, expected.prevInfected);
    checks.Compare(6, sent.apeSuitability, expected.apeSuitability);
    checks.Compare(7, sent.apePopMod, expected.apePopMod);
    checks.Compare(8, sent.localVampireActivity, expected.localVampireActivity);
    checks.Compare(9, sent.daysTillActive, expected.daysTillActive);
    checks.Compare(10, sent.castleBubbleShowing(), expected.castleBubbleShowing());
    return checks.AllPassed();
}
} // namespace sp_layout_check
