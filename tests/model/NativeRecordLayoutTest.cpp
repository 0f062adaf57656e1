/*
 * Compares two descriptions of each record: the compiler's own, gathered with offsetof and sizeof
 * through the QM_ macros and Compiled, and one that Described computes from a text table by
 * applying alignment rules. Cases pairs them with the packing, the width of "real" and a total
 * size given as a plain number. The test at the end looks up each described field by name among
 * the compiled ones, so the order of the compiled list does not matter. The order of the text
 * does: offsets are added up while reading, so heads and tails must be joined in number order.
 */
#include "sim_coop/CoopCountryData.h"
#include "sim_coop/CoopDiseaseData.h"
#include "sim_coop/CoopLocalDiseaseData.h"
#include "sim_single/SPCountryData.h"
#include "sim_single/SPDiseaseData.h"
#include "sim_single/SPLocalDiseaseData.h"
#include "sim_versus/MPCountryData.h"
#include "sim_versus/MPDiseaseData.h"
#include "sim_versus/MPLocalDiseaseData.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Every field of the nine records the simulation libraries read, pinned against the layout the libraries were built
// with: written out below as those layouts are given (number range, type: names), independently of the field lists
// that declare the records, so that a field swapped, dropped or given another width in a list fails here. The model
// test links all three variants, so the three families live in one table.

// The multiplayer records add fields after a base that has fields too; GCC lays such records out as written.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace {
// How the bytes of a field are interpreted, apart from how many there are. An int and a float both
// take 4 bytes, a long and a pointer both 8, so exchanging one type for the other can leave
// offsets and widths as they were; the kind still differs.
enum class Kind { Integer, Real, Reference };

// Lets a failed comparison of kinds print a word. The names are indexed by enumerator value, so
// they must stay in the order in which Kind declares them.
std::ostream& operator<<(std::ostream& out, Kind kind) {
    constexpr const char* names[] = {"integer", "real", "reference"};
    return out << names[int(kind)];
}

// One member of a record, from either source. The offset counts bytes from the start of the
// record, and the width is the member's own size without any padding behind it. The name is the
// key by which the two sources are matched, so it keeps a leading underscore where the member has
// one.
struct Field {
    std::string name;
    std::size_t offset = 0;
    std::size_t width = 0;
    Kind kind = Kind::Integer;
};

// The size covers the whole record, including padding after the last field, so it can be larger
// than the end of that field.
struct Layout {
    std::vector<Field> fields;
    std::size_t size = 0;
};

// Strips spaces and newlines, but not tabs, from both ends and returns a view into the same
// characters. The emptiness test comes first because front() and back() need at least one
// character; blank input ends up as an empty view.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Cuts at each separator and trims the parts. Empty parts are kept: n separators give n + 1 parts,
// and text without a separator comes back as a single part, so front() and back() of the result
// are valid. The parts are views into the caller's text, which has to outlive them unchanged.
std::vector<std::string_view> Split(std::string_view s, char at) {
    std::vector<std::string_view> parts;
    // The condition sets `end` and the step uses it again to drop the part together with its
    // separator.
    for (std::size_t end; (end = s.find(at)) != std::string_view::npos; s.remove_prefix(end + 1))
        parts.push_back(Trimmed(s.substr(0, end)));
    parts.push_back(Trimmed(s));
    return parts;
}

/// Lays out fields given as runs "first-last, type: name, name, ..." (a run may go on over indented lines), with
/// "real" `realWidth` bytes wide: each field starts at the next multiple of its width, or of `packing` where that is
/// smaller, and the record ends on a multiple of its widest alignment.
Layout Described(std::string_view text, std::size_t packing, std::size_t realWidth) {
    struct Type {
        std::string_view name;
        std::size_t width;
        Kind kind;
    };
    // The words a run may use as its type. "text" stands for a pointer, hence 8 bytes and
    // Reference. "real" is the one entry whose width depends on the caller; "float" and "double"
    // keep theirs in each table, which is why averageInfected stays 8 bytes wide even where "real"
    // is 4.
    const Type types[] = {{"int", 4, Kind::Integer},    {"long", 8, Kind::Integer},     {"float", 4, Kind::Real},
                          {"double", 8, Kind::Real},    {"enum", 4, Kind::Integer},     {"bool", 1, Kind::Integer},
                          {"text", 8, Kind::Reference}, {"real", realWidth, Kind::Real}};
    // Join the continuation lines, then read one run a line.
    std::string joined;
    // The raw strings open with a newline, and a tail appended to a head brings in another, so
    // empty lines do occur and are skipped.
    for (std::string_view line : Split(text, '\n')) {
        if (line.empty())
            continue;
        // A colon marks the first line of a run; a line without one carries on the names of the
        // run before. A continuation line therefore must not contain a colon, and the colon of a
        // run must stand on its first line.
        if (!joined.empty())
            joined.push_back(line.find(':') != std::string_view::npos ? '\n' : ' ');
        joined.append(line);
    }

    Layout layout;
    // `end` is the first byte after the last field placed, and `alignment` the widest alignment
    // met so far. It starts at 1, the smallest value that the final rounding can divide by.
    std::size_t end = 0, alignment = 1;
    int last = 0;
    // The runs, and the names cut from them, are views into `joined`, so it must not be changed
    // from here on.
    for (std::string_view run : Split(joined, '\n')) {
        const std::size_t colon = run.find(':');
        const auto head = Split(run.substr(0, colon), ',');
        const auto names = Split(run.substr(colon + 1), ',');
        // A lone number has no dash and gives a range of one part, whose front and back are the
        // same: "26" makes both first and through 26. Text that does not start with a number makes
        // std::stoi throw instead of reporting a mismatch.
        const auto range = Split(head.at(0), '-');
        const int first = std::stoi(std::string(range.front()));
        const int through = std::stoi(std::string(range.back()));
        // Numbers must go on without a gap, also across joined tables: diseaseHead ends at 239 and
        // the tail after it starts at 240. The next check finds a name lost or added inside a run,
        // as 5-25 needs exactly 21 names. Neither check stops the parsing, and `last` is then
        // taken from the run itself, so one wrong number is not reported again for each later run.
        EXPECT_EQ(first, last + 1) << run;
        EXPECT_EQ(std::size_t(through - first + 1), names.size()) << run;
        last = through;
        const Type* type = nullptr;
        for (const Type& t : types)
            if (t.name == head.at(1))
                type = &t;
        // An unknown type word fails the test, but parsing goes on. The run adds neither fields
        // nor bytes, so later offsets can come out too low and cause further mismatches; this
        // failure is the one to look at first.
        if (!type) {
            ADD_FAILURE() << "no type " << head.at(1);
            continue;
        }
        // Packing can lower an alignment but never raise it: with a packing of 4 a double is
        // aligned to 4, while a bool stays at 1.
        const std::size_t align = std::min(type->width, packing);
        alignment = std::max(alignment, align);
        for (std::string_view name : names) {
            // Integer division rounds `end` up to a multiple of `align`. In CoopDiseaseData
            // isDefeated ends at 1553, so the 4-byte defeatType goes to (1553 + 3) / 4 * 4 = 1556.
            end = (end + align - 1) / align * align;
            layout.fields.push_back({std::string(name), end, type->width, type->kind});
            end += type->width;
        }
    }
    // The same rounding for the record as a whole, so that the next record in an array is aligned
    // too. The last field of MPCountryData ends at 385, which gives (385 + 7) / 8 * 8 = 392.
    layout.size = (end + alignment - 1) / alignment * alignment;
    return layout;
}

// Chosen at compile time from the declared type. Integer is the fallback, so bool and enum members
// land there, in agreement with the type table in Described.
template <typename T>
constexpr Kind KindOf() {
    if constexpr (std::is_floating_point_v<T>)
        return Kind::Real;
    else if constexpr (std::is_pointer_v<T>)
        return Kind::Reference;
    else
        return Kind::Integer;
}

// The record as the compiler laid it out, field by field; `R` names the record where these are used.
#define QM_AT(member)                                                                                                  \
    Field {                                                                                                            \
#member, offsetof(R, member), sizeof(decltype(R::member)), KindOf < decltype(R::member)>()                     \
    }
// Handed to the field list macros as the macro to apply to their entries. The kind is pasted onto
// the name to select one of the three macros below. T is not used, because QM_AT takes the type
// from the member itself and so reports what was really declared. Each expansion ends in a comma,
// which turns a list into the elements of a braced initializer.
#define QM_LISTED(kind, T, name) QM_LISTED_##kind(name)
#define QM_LISTED_P(name) QM_AT(name),
#define QM_LISTED_N(name) QM_AT(name),
// Here the member is called by the listed name with an underscore in front. The paste is done
// before QM_AT turns its argument into a string, so an entry x is recorded as "_x", the spelling
// the text tables must use.
#define QM_LISTED_F(name) QM_AT(_##name),

/// The fields of a record's list, then those its struct declares after the list.
template <typename R>
Layout Compiled(std::vector<Field> listed, const std::vector<Field>& added = {}) {
    // `listed` is taken by value so that it can be extended and then moved into the result.
    // `added` is for members that the struct declares outside the macro list; one left out here
    // would show up as a missing name and a wrong field count.
    listed.insert(listed.end(), added.begin(), added.end());
    return {std::move(listed), sizeof(R)};
}

// clang-format off
// The heads that the single-player and the multiplayer records share, with their reals as "real": single precision
// for the single-player library, double for the other two.
const char diseaseHead[] = R"(
1-4, int: id, _evoPoints, _closedBordersSpreadEnhance, _nexusBonus
5-25, real: globalInfectiousness, globalInfectiousnessMax, globalSeverity, globalSeverityMax, globalLethality,
    globalLethalityMax, cureRequirements, cureRequirementBase, cureBaseMultiplier,
    researchInefficiencyMultiplier, researchInefficiency, globalCureResearch, globalCureResearchThisTurn,
    cureCompletePercent, globalAirRate, globalSeaRate, globalLandRate, globalInfectedPercent,
    globalZombiePercent, infectedPointsPotAll, infectedPointsPot
26, int: dnaPointsGained
27, real: globalSeverityPlusLethality
28-29, int: natCatCounter, _turnNumber
30, real: uncontrolledAttackBias
31-40, int: evoPointsSpent, evoPointsPrevTurn, numTurnsWithoutEvoChange, evoBoost, symptomExtraCost,
    abilityExtraCost, transmissionExtraCost, _symptomCostIncrease, _abilityCostIncrease,
    _transmissionCostIncrease
41-42, real: geneticDrift, geneticDriftMax
43-60, int: numDNABubbles, numDNABubblesWithoutTouch, numCureBubblesWithoutTouch, numInfectBubblesWithoutTouch,
    orangeBubbleMult, redBubbleMult, _blueBubbleBonusDNA, _bubbleAutopress, _dnaBubbleShowing,
    symptomDevolveCost, symptomDevolveCostIncrease, transmissionDevolveCost, transmissionDevolveCostIncrease,
    abilityDevolveCost, abilityDevolveCostIncrease, _cureFlag, _cureFlagOverride, _diseaseNoticed
61-75, real: wealthy, poverty, urban, rural, hot, cold, humid, arid, landTransmission, seaTransmission,
    airTransmission, corpseTransmission, mutation, mutationCounter, mutationTrigger
76-78, int: _transmissionRandomMutations, _abilityRandomMutations, _mutatedThisTurn
79-88, real: nexusMinInfect, nexusBonusGene, globalInfectiousnessTopMultipler, globalInfectiousnessBottomValue,
    globalSeverityTopMultipler, globalSeverityBottomValue, globalLethalityTopMultipler,
    globalLethalityBottomValue, cureRequirementBaseMultipler, infectedPointsPotChange
89, int: difficulty
90, real: difficultyVariable
91-99, int: _zday, _zdayDone, _firstFortSelected, zdayCounter, zombieDecreaseTurnCount, zdayLength,
    daysUntilMinifortPlaneSpawn, fortSelectionDay, numAliveForts
100-112, real: zdayDead, zdayInfected, zombieConversionMod, zombieCombatStrength, humanCombatStrength,
    zombieDecay, zombieInfect, zombieDecayTechMultiplier, globalZombieDecayMultiplier, hiZombifiedPopulation,
    fortDifficultyModifier, globalDecayChance, globalBattleVictoryCount
113-114, int: _hotDecayFlag, _ep2
115-120, real: hordeSpeed, hordeSize, reanimateSize, hordeWaterSpeed, reanimateZombieCombatStrengthMod, wimpFlag
121-125, int: aaCostModifier, _zombieWin, _zombieLoss, _isSpeedRun, _showExtraPopups
126, real: wormPlaneChance
127-130, int: wormBubbleLastDay, numWormBubblesWithoutTouch, daysToGameWin, wormBubbleHiddenStatus
131-141, long: totalInfected, totalControlledInfected, totalDead, totalKilled, totalZombie, totalHealthy,
    totalUninfected, infectedThisTurn, deadThisTurn, zombiesThisTurn, infectedApesThisTurn
142-143, double: averageInfected, averageDead
144-148, real: globalPriority, globalAwareness, cureResearchAllocationAverage, publicOrderAverage, bonusPriority
149-150, int: priorityCounter, recentEventCounter
151-154, real: globalDeadPercent, globalHealthyPercent, globalUninfectedPercent, globalKilledPercent
155-161, int: infectedCountryCount, uninfectedCountryCount, lethalityDelayTurns, turnsUntilGameEnd,
    totalFlaskBroken, totalFlaskResearched, totalFlaskEmpty
162, enum: diseaseType
163, real: zombieTechMummy
164-168, int: _t2, _isScenario, numCheats, cheatFlags, countryOrigin
169-185, real: populationImmunity, apeTotalHealthy, apeTotalInfected, apeTotalDead, apeTotalAliveGlobal,
    apeTotalHealthyPercent, apeTotalInfectedPercent, apeTotalDeadPercent, apeXSpeciesInfectiousness,
    apeInfectiousness, apeRescueAbility, apeStrength, apeLethality, apeIntelligence, apeSurvival, apeSpeed,
    changeToHumanImmunity
186, long: apeHordeStash
187, real: apeHordeSpeed
188, int: daysSinceGlobalDrone
189-192, real: apePriorityLevelGlobal, migrationCountryDistanceMax, migrationDistanceWaterMod,
    migrationDistanceLandMod
193-201, int: apeNoticed, intelligentApeNoticed, apeTotalLabs, apeMaxLabs, apeTotalColonies, apeMaxColonies,
    apeDaysSinceLastColonyBubble, apeColonyChance, apeNumCreateColonyAAUsed
202, real: labBaseResearch
203-204, int: labCounter, labSpawnThreshold
205, real: apeBonusPriorityGlobal
206-210, int: labDayCounter, apeTotalDestroyedLabs, apeEscapeFlag, tessikWorking, fendorNarrativePath
211-212, real: colonyDNABoost, colonyInfectionBoost
213-220, int: droneAttackFlag, apeHumanResponse, apeColonyBonusPoints, apeSlowDeathFlag,
    apeInfectiousnessBonusFlag, labDestroyDnaFlag, reducedLabResearchFlag, droneThreshold
221, long: apeTotalPopulation
222, int: noIdeaFlag
223-230, real: sporeCounter, decayPercentReduction, geneCompressionCounter, nucleicAcidFlag,
    replicationOverloadFlag, interceptorOverloadFlag, apeIntelligenceFlag, recomputePathsFlag
231-239, int: transcendenceFlag, nexusCountryNumber, superCureCountryNumber, trojanInfectiousness,
    trojanLethality, trojanPublicOrder, trojanDna, trojanInfected, migrationCounter
)";

// Follows diseaseHead in the single-player record, starting at byte 1016. vampireHordeStash shows
// the packing of 4 at work: this long starts at 1276, which is not a multiple of 8.
const char spDiseaseTail[] = R"(
240-250, int: _isVampire, _vday, _vdayDone, _shadowDay, vampireBonus, _shadowDayDone, shadowDayCounter,
    vdayCounter, shadowDayLength, vdayLength, vampireInfectionBoost
251-252, float: castleHealingMod, castleColdClimateResearchMod
253, int: vampireStealthMod
254, float: vampireConversionMod
255, int: _shadowMorbexActive
256-258, float: castleWealthyResearchMod, massHypnosisCost, vampireHypnosisImpact
259-260, int: numCastleBubblesWithoutTouch, castleDnaCounter
261-266, float: castleReturnSpeed, castleColdResearch, castleHotResearch, castleWealthyResearch,
    castleHeatClimateResearchMod, dorvAlert
267, int: pulseCastles
268, float: vampireActivity
269, int: vampireLabLastspawn
270-271, long: vampireConversionPot, vampireConversionPotTrigger
272-275, int: purityEnabledFlag, vampLabWorking, vampLabsDestroyed, vampLabsCurrent
276, float: globalVampireActivityBonus
277-294, int: vampireNarrativeStory, vampHealthIncrease, vampLabFortDnaBonus, vampRageCostZero,
    vampBloodRageCasulatiesIncreased, vampBloodRageBonusDna, vampBatRangeBonus, vampFlightCostsZero,
    vampMoreHealthFasterFlight, vampFlyFasterLoseHealth, vampAutomaticBloodRage, vampHealingBonus,
    vampLairDefenseBonus, vampActivityLairCountryBonus, vampLairDnaQuicker, castleNumber, fortDestroyedNumber,
    numberOfFortsCreated
295-297, float: fortDamageBonus, fortCureBonus, numberOfFortsToSpawn
298, int: maxVampLabs
299, float: vampHealSacrificeMod
300, int: lairDroneAttackTimer
301, float: lairDroneAttackDuration
302, int: korrithDestroyed
303, long: vampireHordeStash
304-306, int: _vampireWin, _vampireLoss, brexitExecute
)";

// Used by both the versus and the cooperative disease record. With 8-byte reals the head takes
// 1476 bytes, and nine doubles bring that to 1476 + 72 = 1548, the size expected of MPDiseaseData.
const char multiDiseaseTail[] = R"(
240-248, double: incomeRemainder, infectedIncome, infectedIncomeTurnDNA, corpseIncome, corpseIncomeTurnDNA,
    corpseIncomeMultiplier, globalDeadPriority, researchFocusPriority, researchFocusMod
)";

// Comes after diseaseHead and multiDiseaseTail, so its numbers go on from 248. Each bool takes one
// byte and is followed by three bytes of padding: isPartnerDefeated lies at 1560, debug1 at 1564,
// and the four doubles end at 1596.
const char coopDiseaseTail[] = R"(
249, int: coopLabCounter
250, bool: isDefeated
251, int: defeatType
252, bool: isPartnerDefeated
253-256, double: debug1, debug2, debug3, debug4
)";

// Starts all three country records. The width of "real" changes the padding as well as the fields:
// closedBorderOpacity follows the 4-byte countryNumber at offset 4 when reals are 4 bytes wide,
// but at offset 8 when they are 8 wide.
const char countryHead[] = R"(
1, int: countryNumber
2, real: closedBorderOpacity
3-4, int: _airport, startCountryEvoBonus
5-8, long: currentPopulation, originalPopulation, healthyPopulation, deadPopulation
9-12, real: publicOrder, importance, medicalBudget, basePopulationDensity
13-21, int: _isDestroyed, _wealthy, _poverty, _urban, _rural, _hot, _cold, _humid, _arid
22-24, real: localHumanCombatStrength, localHumanCombatStrengthMax, battleVictoryCount
25-26, int: _fortWasDestroyed, _fortPlaneSpawned
27, enum: fortState
28-32, real: govLocalInfectiousness, govLocalCorpseTransmission, govLocalLethality, govLocalSeverity,
    govPublicOrder
33-36, int: _borderStatus, _airportStatus, _portStatus, _govActionsAllowed
37-40, real: deadPercent, infectedPercent, zombiePercent, healthyPercent
41, int: _hasPorts
42-46, long: totalZombie, totalInfected, healthyPopulationSusceptible, healthyPopulationImmune,
    apeOriginalPopulation
47-48, enum: apeLabStatus, apeColonyStatus
49-51, int: apeNumDestroyedLabs, apeNumDestroyedColonies, _apeHordeMoving
52-57, real: labDayCount, labCapacity, labDailyResearch, govLocalApeInfectiousness, govLocalApeLethality,
    localDanger
)";

// With 4-byte reals the head ends at 268. The pointer needs a multiple of 8, so id starts at 272
// and the record ends at 280.
const char spCountryTail[] = R"(
58, text: id
)";

// coopCountryTail has these two fields as well, but in the opposite order and behind others, so
// the tails are not interchangeable: id is at 376 here and at 400 there.
const char mpCountryTail[] = R"(
58, text: id
59, bool: isNuclear
)";

// Padding occurs after both bools: doubleInfected at 384 is followed by coopLabStatus at 388, and
// isNuclear at 396 by id at 400, which ends the record at 408.
const char coopCountryTail[] = R"(
58-59, int: infectBoostCount, lethalBoostCount
60, bool: doubleInfected
61, enum: coopLabStatus
62, int: coopLabDiseaseId
63, bool: isNuclear
64, text: id
)";

// A complete table with no shared head, as the multiplayer one departs from it at number 21. The
// long originalPopulation lies at 228; a packing of 8 would move it to 232 and shift what follows.
const char spLocalDisease[] = R"(
1-2, int: countryNumber, diseaseID
3-10, long: killedPopulation, _controlledInfected, zombie, uncontrolledInfected, prevKilled, prevInfected,
    prevZombie, prevInfectedApes
11-40, float: localPriority, localBonusPriority, localCureResearch, cureResearchAllocation,
    localPriorityCounter, localInfectiousness, localSeverity, localLethality, localCorpseTransmission,
    localInfectedPercent, deadPercent, infectedPercent, zombiePercent, infectedPopulationOverride,
    deadPopulationOverride, maxDeadChangePerTurn, H2I, I2D, D2Z, I2Z, H2Z, H2D, Z2D, D2ZOverride, I2ZOverride,
    H2ZOverride, H2DOverride, Z2DOverride, cureRollout, borderStatusValue
41-44, int: turnsSinceBluePlane, _isSuperCureCountry, _isNexus, zombieInactivityCounter
45-49, float: localZombieCombatStrength, localZombieCombatStrengthMax, localZombieDecayMultiplier,
    localZombieDecayOverride, maxDecayChangePerTurn
50-51, long: originalPopulation, uninfectedPopulation
52-54, int: flaskBroken, flaskResearched, flaskEmpty
55, float: I2DAdditional
56-58, long: apeHealthyPopulation, apeDeadPopulation, apeInfectedPopulation
59-73, float: healthyImmunePercent, healthySusceptiblePercent, apeTotalAlivePopulation, apeH2I, apeI2D, apeH2D,
    apePercCaptivity, apeHealthyPercent, apeInfectedPercent, apeDeadPercent, immuneH2D, susceptibleH2D,
    apePriorityLevelLocal, apePriorityLevelLocalRaw, apeActivityLevel
74-78, int: apeStatusRampage, daysSinceLocalDrone, apeHiddenCounter, apeRampageCounter,
    apeFirstInfectionEffectDone
79, float: apeSuitability
80-81, int: masterLabFlag, apeRampageMission
82-88, float: localApeInfectiousness, localApeLethality, apePopMod, apeInfectionRate, humanStrength,
    localApeStrength, apeActivityImpact
89-90, int: apeColonyBubbleCounter, droneAttackSuccessFlag
91-93, float: localDroneCounter, vampireUnderAttackFlag, vampirePresenceCounter
94, enum: castleState
95-97, float: fortDestroyedCounter, fortResearchDays, fortRebuildDelay
98, int: _vampireSpawn
99-100, float: fortHealth, fortHealthMax
101-103, int: consumeFlag, lastConsumeTurn, castleBubbleCounter
104, float: localVampireActivity
105-111, int: vampireObituaryCount, numberDeadVampires, castleObituaryCount, vampireBirthCount,
    fortAttackFailedFlag, droneTargetFlag, daysTillActive
112-113, float: vampireHealthDamage, H2DAdditional
114-115, int: _peopleAttackVampire, _castleBubbleShowing
)";

// The whole of MPLocalDiseaseData and the first part of CoopLocalDiseaseData. Two diseaseSpecific
// fields at 21 and 22 put it two numbers ahead of spLocalDisease from deadPercent (23 here, 21
// there) to localDroneCounter (93 here, 91 there). The double I2DAdditional starts at 412, which
// again relies on a packing of 4.
const char multiLocalDisease[] = R"(
1-2, int: countryNumber, diseaseID
3-10, long: killedPopulation, _controlledInfected, zombie, uncontrolledInfected, prevKilled, prevInfected,
    prevZombie, prevInfectedApes
11-42, double: localPriority, localBonusPriority, localCureResearch, cureResearchAllocation,
    localPriorityCounter, localInfectiousness, localSeverity, localLethality, localCorpseTransmission,
    localInfectedPercent, diseaseSpecificLocalInfectiousness, diseaseSpecificLocalLethality, deadPercent,
    infectedPercent, zombiePercent, infectedPopulationOverride, deadPopulationOverride, maxDeadChangePerTurn,
    H2I, I2D, D2Z, I2Z, H2Z, H2D, Z2D, D2ZOverride, I2ZOverride, H2ZOverride, H2DOverride, Z2DOverride,
    cureRollout, borderStatusValue
43-46, int: turnsSinceBluePlane, _isSuperCureCountry, _isNexus, zombieInactivityCounter
47-51, double: localZombieCombatStrength, localZombieCombatStrengthMax, localZombieDecayMultiplier,
    localZombieDecayOverride, maxDecayChangePerTurn
52-53, long: originalPopulation, uninfectedPopulation
54-56, int: flaskBroken, flaskResearched, flaskEmpty
57, double: I2DAdditional
58-60, long: apeHealthyPopulation, apeDeadPopulation, apeInfectedPopulation
61-75, double: healthyImmunePercent, healthySusceptiblePercent, apeTotalAlivePopulation, apeH2I, apeI2D, apeH2D,
    apePercCaptivity, apeHealthyPercent, apeInfectedPercent, apeDeadPercent, immuneH2D, susceptibleH2D,
    apePriorityLevelLocal, apePriorityLevelLocalRaw, apeActivityLevel
76-80, int: apeStatusRampage, daysSinceLocalDrone, apeHiddenCounter, apeRampageCounter,
    apeFirstInfectionEffectDone
81, double: apeSuitability
82-83, int: masterLabFlag, apeRampageMission
84-90, double: localApeInfectiousness, localApeLethality, apePopMod, apeInfectionRate, humanStrength,
    localApeStrength, apeActivityImpact
91-92, int: apeColonyBubbleCounter, droneAttackSuccessFlag
93-101, double: localDroneCounter, gemBonusInfectivity, gemBonusSeverity, gemBonusLethality,
    gemBonusInfectivityMultiplier, gemBonusSeverityMultiplier, gemBonusLethalityMultiplier,
    gemBonusLocalConditionMultiplierMin, gemBonusLocalConditionMultiplierMax
102-104, int: immuneShockCounter, unscheduledFlightCounter, benignMimicCounter
)";

// Four ints directly behind the 748 bytes of multiLocalDisease, with no padding: 748 + 16 = 764.
const char coopLocalDiseaseTail[] = R"(
105-108, int: infectBoostCounter, lethalBoostCounter, coopLabLocalCounter, coopLabDaysActive
)";

// clang-format on

struct Case {
    const char* record;
    Layout compiled;
    // The text table, owned as a string because most records join theirs from several pieces.
    std::string described;
    // The upper limit for field alignment in bytes, which has to agree with the packing the struct
    // is compiled with.
    std::size_t packing;
    std::size_t realWidth;
    // The expected total in bytes, written as a number of its own. It checks the text table too: a
    // field absent from both the table and the struct would otherwise go unnoticed.
    std::size_t size;
};

// Builds one entry for each record. QM_AT refers to its record as R, so each block declares that
// alias before it expands a field list, and the block scope lets the next one declare it anew.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    {
        using R = SPDiseaseData;
        cases.push_back({"SPDiseaseData", Compiled<R>({QM_SP_DISEASE_DATA_FIELDS(QM_LISTED)}),
                         std::string(diseaseHead) + spDiseaseTail, 4, 4, 1296});
    }
    {
        using R = SPCountryData;
        // The country records use a packing of 8 in all three variants, while the disease and
        // local disease records use 4.
        cases.push_back({"SPCountryData", Compiled<R>({QM_SP_COUNTRY_DATA_FIELDS(QM_LISTED)}),
                         std::string(countryHead) + spCountryTail, 8, 4, 280});
    }
    {
        using R = SPLocalDiseaseData;
        cases.push_back({"SPLocalDiseaseData", Compiled<R>({QM_SP_LOCAL_DISEASE_DATA_FIELDS(QM_LISTED)}),
                         spLocalDisease, 4, 4, 512});
    }
    {
        using R = MPDiseaseData;
        cases.push_back({"MPDiseaseData", Compiled<R>({QM_MULTI_DISEASE_DATA_FIELDS(QM_LISTED)}),
                         std::string(diseaseHead) + multiDiseaseTail, 4, 8, 1548});
    }
    {
        using R = MPCountryData;
        // id and isNuclear are passed separately because the macro list is shared with
        // CoopCountryData, where other members come between the list and these two.
        cases.push_back({"MPCountryData",
                         Compiled<R>({QM_MULTI_COUNTRY_DATA_FIELDS(QM_LISTED)}, {QM_AT(id), QM_AT(isNuclear)}),
                         std::string(countryHead) + mpCountryTail, 8, 8, 392});
    }
    {
        using R = MPLocalDiseaseData;
        cases.push_back({"MPLocalDiseaseData", Compiled<R>({QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(QM_LISTED)}),
                         multiLocalDisease, 4, 8, 748});
    }
    {
        using R = CoopDiseaseData;
        // Three pieces of text against one macro list and eight added members: the list covers
        // numbers 1 to 248, the added members 249 to 256.
        cases.push_back(
            {"CoopDiseaseData",
             Compiled<R>({QM_MULTI_DISEASE_DATA_FIELDS(QM_LISTED)},
                         {QM_AT(coopLabCounter), QM_AT(isDefeated), QM_AT(defeatType), QM_AT(isPartnerDefeated),
                          QM_AT(debug1), QM_AT(debug2), QM_AT(debug3), QM_AT(debug4)}),
             std::string(diseaseHead) + multiDiseaseTail + coopDiseaseTail, 4, 8, 1596});
    }
    {
        using R = CoopCountryData;
        // mpCountryTail is left out on purpose of the numbering: coopCountryTail starts at 58
        // itself and brings its own id and isNuclear.
        cases.push_back({"CoopCountryData",
                         Compiled<R>({QM_MULTI_COUNTRY_DATA_FIELDS(QM_LISTED)},
                                     {QM_AT(infectBoostCount), QM_AT(lethalBoostCount), QM_AT(doubleInfected),
                                      QM_AT(coopLabStatus), QM_AT(coopLabDiseaseId), QM_AT(isNuclear), QM_AT(id)}),
                         std::string(countryHead) + coopCountryTail, 8, 8, 408});
    }
    {
        using R = CoopLocalDiseaseData;
        cases.push_back({"CoopLocalDiseaseData",
                         Compiled<R>({QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(QM_LISTED)},
                                     {QM_AT(infectBoostCounter), QM_AT(lethalBoostCounter), QM_AT(coopLabLocalCounter),
                                      QM_AT(coopLabDaysActive)}),
                         std::string(multiLocalDisease) + coopLocalDiseaseTail, 4, 8, 764});
    }
    return cases;
}
} // namespace

TEST(NativeRecords, EveryFieldHasTheOffsetWidthAndKindTheLibrariesRead) {
    for (const Case& c : Cases()) {
        // Adds the record's name to failures reported in this round, including those raised inside
        // Described.
        SCOPED_TRACE(c.record);
        const Layout described = Described(c.described, c.packing, c.realWidth);
        // Tests the text table against the plain number before the compiler's size is compared
        // with it. If this fails, the table, the packing or the real width is the first place to
        // look, not the struct.
        EXPECT_EQ(described.size, c.size);
        EXPECT_EQ(c.compiled.size, described.size);
        // The loop below starts from the described fields, so a compiled field that the text does
        // not name would pass it unseen. The count is what reveals such a field.
        EXPECT_EQ(c.compiled.fields.size(), described.fields.size());
        for (const Field& want : described.fields) {
            const auto it = std::find_if(c.compiled.fields.begin(), c.compiled.fields.end(),
                                         [&](const Field& f) { return f.name == want.name; });
            // Without a match there is nothing to dereference, so the field is reported and the
            // loop moves on to the next one.
            if (it == c.compiled.fields.end()) {
                ADD_FAILURE() << want.name << " is missing";
                continue;
            }
            // These checks do not stop the test, so one run lists the mismatches of the whole
            // record. A field that is inserted or widened can shift those behind it; the first
            // name reported is then the closest to the cause.
            EXPECT_EQ(it->offset, want.offset) << want.name;
            EXPECT_EQ(it->width, want.width) << want.name;
            EXPECT_EQ(it->kind, want.kind) << want.name;
        }
    }
}
