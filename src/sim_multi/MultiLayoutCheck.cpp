/*
 * Checks that this program and the library agree on the fields of the disease, country and local
 * disease records. Each test fills a record T and a record E, changes E by hand to the values the
 * library's test entry should produce, lets the library change T in place, and then compares the
 * two field by field. The expected values therefore have to follow the library's entry: changing
 * one side alone makes the test fail. Failures are logged and do not stop the remaining
 * comparisons, and the result is true when every comparison matched.
 */
#include "sim_multi/MultiLayoutCheck.h"

#include "model/Disease.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace {
// The type picks the branch at compile time, so one helper prints reals with the precision
// argument 17 and sends integers of any width through long long.
template <typename T>
QString Text(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return numbers::FormatFloat(double(value), 17);
    } else {
        return numbers::FormatInt(static_cast<long long>(value));
    }
}

/// Logs one comparison line and remembers whether every one matched.
class Checks {
public:
    // Once a comparison fails, `allPassed` stays false; later matches do not restore it. Both
    // texts are built by the caller, though one of them is logged.
    bool Log(const QString& success, const QString& failure, bool matched) {
        if (matched) {
            qCInfo(logModel).noquote() << success;
        } else {
            allPassed = false;
            qCWarning(logModel).noquote() << failure;
        }
        return matched;
    }
    bool AllPassed() const { return allPassed; }

private:
    bool allPassed = true;
};
} // namespace

namespace multi_layout_check {
bool Disease(MultiLibrary& library, MultiDiseaseFields& T, MultiDiseaseFields& E,
             const std::array<MultiDiseaseFields*, 4>& table) {
    // A copy, because SetDiseases below replaces the library's list; the old list is put back
    // before returning.
    const std::vector<MultiDiseaseFields*> previous = library.diseasePointers();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The four table records get 0.5, 1.5, 2.5 and 3.5, so each can be told apart in the log.
        // Their old values are overwritten, and the pointers must not be null.
        table[i]->globalInfectedPercent = double(i) + 0.5;
        qCInfo(logModel).noquote() << "BEFORE " + Text(i) + ": " + Text(table[i]->globalInfectedPercent);
    }
    library.SetDiseases({table.begin(), table.end()});

    // Both records start out equal, so a field differs afterwards only through the changes to E
    // below or through the library. A field the library leaves alone then fails, since its
    // expected value is moved away from the start value.
    for (MultiDiseaseFields* d : {&T, &E}) {
        d->globalInfectedPercent = 4;
        d->numCheats = 3;
        d->totalInfected = 10;
        d->totalFlaskEmpty = 3;
        d->infectedCountryCount = 2;
        d->zombiesThisTurn = 17;
        d->hordeWaterSpeed = 5.5;
        d->nexusMinInfect = 7.3f;
        d->_nexusBonus = 0;
        d->totalControlledInfected = 18;
        d->diseaseType = EDiseaseType::PRION;
        d->fortDifficultyModifier = 0;
        d->_isScenario = 0;
        // The leading :: names the global class Disease, not the function of the same name being
        // defined here.
        d->cheatFlags = ::Disease::GetCheatFlag(ECheatType::IMMUNE) | ::Disease::GetCheatFlag(ECheatType::LUCKY_DIP) |
                        ::Disease::GetCheatFlag(ECheatType::SHUFFLE);
        d->populationImmunity = 0.1f;
        d->apeBonusPriorityGlobal = 14;
        d->fendorNarrativePath = 3;
        d->superCureCountryNumber = 23;
    }
    E.totalInfected = 57010;
    E.totalFlaskEmpty = 669;
    E.infectedCountryCount = 779;
    E.zombiesThisTurn = 110;
    // The constants are floats widened to double, and 0.34f widened is not the same number as
    // 0.34. The comparison is exact, so a plain double literal here would give a different sum.
    E.hordeWaterSpeed = 5.5 + double(0.34f);
    E.nexusMinInfect = double(7.3f) + double(0.123f);
    E._nexusBonus = 1;
    E.totalControlledInfected = 85;
    E.diseaseType = EDiseaseType::GREVIK;
    E.fortDifficultyModifier = 0.5;
    E._isScenario = 1;
    // Adds to the three flags set above instead of replacing them, so the library has to keep
    // those as well.
    E.cheatFlags |= ::Disease::GetCheatFlag(ECheatType::TURBO);
    E.populationImmunity = double(0.1f) + 19;
    E.apeBonusPriorityGlobal = 64;
    E.fendorNarrativePath = 5;
    E.superCureCountryNumber = 24;
    E.recomputePathsFlag = 1;

    // Only T is passed; E stays as the reference.
    library.DiseaseTest(T);

    Checks checks;
    int n = 0;
    // Generic parameters let each field be compared in its own type, without tolerance. The number
    // in the log comes from the order of the calls, starting at 0, so a check inserted in the
    // middle renumbers those after it.
    const auto check = [&](auto tested, auto expected, bool detailed) {
        const QString head = "DISEASE TEST " + Text(n++);
        QString failure = head + " FAIL";
        // Just the checks marked detailed print both values; the others log the bare failure.
        if (detailed) {
            failure += ": " + Text(tested) + " != " + Text(expected);
        }
        checks.Log(head + " SUCCEED", failure, tested == expected);
    };
    check(T.totalInfected, E.totalInfected, true);
    check(T.totalFlaskEmpty, E.totalFlaskEmpty, true);
    check(T.infectedCountryCount, E.infectedCountryCount, false);
    check(T.zombiesThisTurn, E.zombiesThisTurn, true);
    check(T.hordeWaterSpeed, E.hordeWaterSpeed, false);
    check(T.nexusMinInfect, E.nexusMinInfect, false);
    // Read through the accessor, so the check covers the flag as users of the record see it, not
    // just the stored number.
    check(T.nexusBonus(), E.nexusBonus(), false);
    check(T.totalControlledInfected, E.totalControlledInfected, false);
    check(int(T.diseaseType), int(E.diseaseType), false);
    check(T.fortDifficultyModifier, E.fortDifficultyModifier, false);
    check(T.isScenario(), E.isScenario(), false);
    check(T.cheatFlags, E.cheatFlags, false);
    check(T.populationImmunity, E.populationImmunity, false);
    check(T.apeBonusPriorityGlobal, E.apeBonusPriorityGlobal, false);
    check(T.fendorNarrativePath, E.fendorNarrativePath, false);
    check(T.superCureCountryNumber, E.superCureCountryNumber, false);

    // These values are logged for comparison with the BEFORE lines; they do not affect the result.
    for (std::size_t i = 0; i < table.size(); ++i) {
        qCInfo(logModel).noquote() << "AFTER " + Text(i) + ": " + Text(table[i]->globalInfectedPercent);
    }
    // Must be reached on the way out, or the library would go on using the test table. For that
    // reason no failed check returns early.
    library.SetDiseases(previous);
    return checks.AllPassed();
}

// Works like the disease test but needs no pointer table, since the library gets the one record
// directly. Any values already in the listed fields of T and E are overwritten.
bool Country(MultiLibrary& library, MultiCountryFields& T, MultiCountryFields& E) {
    // Too large for 32 bits, whose unsigned limit is 4294967295, so a narrower field on either
    // side could not hold it. The expected 991231823 is a tenth of it with the fraction dropped.
    T.totalZombie = 9912318237;
    T.battleVictoryCount = 0.5;
    T._urban = 1;
    T.publicOrder = 0.7f;
    T._airport = 0;
    T.labDailyResearch = 124;
    T.apeColonyStatus = EApeColonyState::APE_COLONY_ALIVE;
    T.localDanger = 20;
    E.totalZombie = 991231823;
    // This is 0.5 plus 0.1f widened to double, written out in full because the comparison is
    // exact; 0.6 would not match.
    E.battleVictoryCount = 0.6000000014901161;
    E._urban = 0;
    E.publicOrder = 0.6300099864602089;
    E._airport = 1;
    E.labDailyResearch = 143;
    E.apeColonyStatus = EApeColonyState::APE_COLONY_DESTROYED;
    E.localDanger = 18;

    library.CountryTest(T);

    Checks checks;
    // Numbering starts at 1 here, while the disease test starts at 0.
    int n = 1;
    const auto check = [&](auto tested, auto expected, bool detailed) {
        const QString head = "COUNTRY TEST " + Text(n++);
        QString failure = head + " FAIL";
        if (detailed) {
            // The rules choose which value is printed first. If the library left totalZombie
            // unchanged, the line would end in 9912318237 != 991231823 or in the same two numbers
            // swapped.
            failure += ": " + (library.rules.countryTestActualFirst ? Text(tested) + " != " + Text(expected)
                                                                    : Text(expected) + " != " + Text(tested));
        }
        checks.Log(head + " SUCCESS", failure, tested == expected);
    };
    check(T.totalZombie, E.totalZombie, true);
    check(T.battleVictoryCount, E.battleVictoryCount, false);
    check(T.urban(), E.urban(), false);
    check(T.publicOrder, E.publicOrder, false);
    check(T.airport(), E.airport(), false);
    check(T.labDailyResearch, E.labDailyResearch, false);
    // The state is compared as a number, so the underlying values of the enum have to agree on
    // both sides.
    check(int(T.apeColonyStatus), int(E.apeColonyStatus), false);
    check(T.localDanger, E.localDanger, false);
    return checks.AllPassed();
}

// The local disease fields the test covers, in record order, with their start values and how the entry changes
// them: integers grow by 1024 (the disease id by 2048), reals are multiplied by 2.45, flags are cleared, and the gem
// bonuses take fixed values.
#define QM_LOCAL_CHECKS(X)                                                                                             \
    X(diseaseID, 2, Add2048)                                                                                           \
    X(countryNumber, 999999, Add)                                                                                      \
    X(killedPopulation, 3, Add)                                                                                        \
    X(_controlledInfected, 4, Add)                                                                                     \
    X(zombie, 5, Add)                                                                                                  \
    X(uncontrolledInfected, 6, Add)                                                                                    \
    X(prevKilled, 7, Add)                                                                                              \
    X(prevInfected, 8, Add)                                                                                            \
    X(prevZombie, 9, Add)                                                                                              \
    X(prevInfectedApes, 10, Add)                                                                                       \
    X(localPriority, 11.01, Scale)                                                                                     \
    X(localBonusPriority, 12.01, Scale)                                                                                \
    X(localCureResearch, 13.01, Scale)                                                                                 \
    X(cureResearchAllocation, 14.01, Scale)                                                                            \
    X(localPriorityCounter, 15.01, Scale)                                                                              \
    X(localInfectiousness, 16.01, Scale)                                                                               \
    X(localSeverity, 17.01, Scale)                                                                                     \
    X(localLethality, 18.01, Scale)                                                                                    \
    X(localCorpseTransmission, 19.01, Scale)                                                                           \
    X(localInfectedPercent, 20.01, Scale)                                                                              \
    X(deadPercent, 21.01, Scale)                                                                                       \
    X(infectedPercent, 22.01, Scale)                                                                                   \
    X(zombiePercent, 23.01, Scale)                                                                                     \
    X(infectedPopulationOverride, 24.01, Scale)                                                                        \
    X(deadPopulationOverride, 25.01, Scale)                                                                            \
    X(maxDeadChangePerTurn, 26.01, Scale)                                                                              \
    X(H2I, 27.01, Scale)                                                                                               \
    X(I2D, 28.01, Scale)                                                                                               \
    X(D2Z, 29.01, Scale)                                                                                               \
    X(I2Z, 30.01, Scale)                                                                                               \
    X(H2Z, 31.01, Scale)                                                                                               \
    X(H2D, 32.01, Scale)                                                                                               \
    X(Z2D, 33.01, Scale)                                                                                               \
    X(D2ZOverride, 27.01, Scale)                                                                                       \
    X(I2ZOverride, 28.01, Scale)                                                                                       \
    X(H2ZOverride, 29.01, Scale)                                                                                       \
    X(H2DOverride, 30.01, Scale)                                                                                       \
    X(Z2DOverride, 31.01, Scale)                                                                                       \
    X(cureRollout, 32.01, Scale)                                                                                       \
    X(borderStatusValue, 33.01, Scale)                                                                                 \
    X(turnsSinceBluePlane, 34, Add)                                                                                    \
    X(_isSuperCureCountry, 1, Clear)                                                                                   \
    X(_isNexus, 1, Clear)                                                                                              \
    X(originalPopulation, 35, Add)                                                                                     \
    X(uninfectedPopulation, 36, Add)                                                                                   \
    X(flaskBroken, 37, Add)                                                                                            \
    X(flaskResearched, 38, Add)                                                                                        \
    X(flaskEmpty, 39, Add)                                                                                             \
    X(I2DAdditional, 40.1, Scale)                                                                                      \
    X(gemBonusInfectivity, 0, Gem1)                                                                                    \
    X(gemBonusSeverity, 0, Gem2)                                                                                       \
    X(gemBonusLethality, 0, Gem3)                                                                                      \
    X(gemBonusInfectivityMultiplier, 0, Gem4)                                                                          \
    X(gemBonusSeverityMultiplier, 0, Gem5)                                                                             \
    X(gemBonusLethalityMultiplier, 0, Gem6)                                                                            \
    X(gemBonusLocalConditionMultiplierMin, 0, Gem7)                                                                    \
    X(gemBonusLocalConditionMultiplierMax, 0, Gem8)

namespace {
// Works out the expected value from the start value; `rule` is the third column of the list above,
// turned into text by the macro. The result is cast back to the field's type.
template <typename T>
T Changed(T v, const char* rule) {
    const QLatin1String r(rule);
    // The whole name is compared, so Add does not also catch Add2048.
    if (r == QLatin1String("Add")) {
        return T(v + 1024);
    }
    if (r == QLatin1String("Add2048")) {
        return T(v + 2048);
    }
    if (r == QLatin1String("Scale")) {
        // Uses 2.45f widened to double, which differs slightly from 2.45; a start value of 11.01
        // becomes about 26.97.
        return T(double(v) * double(2.45f));
    }
    if (r == QLatin1String("Clear")) {
        return T(0);
    }
    // Takes the last character of the rule as a digit: Gem1 gives 31.01 and Gem8 gives 31.08.
    // Whatever matched no test above ends up here, so a new kind of rule needs its own branch
    // before this line.
    return T(31.0 + 0.01 * (r.back().toLatin1() - '0'));
}
QString FieldName(const char* name) {
    QString text = QString::fromLatin1(name);
    // Drops the record's leading underscore for the log, so _isNexus appears as isNexus.
    if (text.startsWith(QLatin1Char('_'))) {
        text = text.mid(1);
    }
    // Only the exact name H2Z is respelled; H2ZOverride is logged as it stands.
    return text == QLatin1String("H2Z") ? QStringLiteral("H2z") : text;
}
} // namespace

// Runs the field list three times: to set the start values, to work out the expected ones and to
// compare. A field added to the list is thus covered in all three passes, but the library's entry
// has to change it by the same rule.
bool LocalDisease(MultiLibrary& library, MultiLocalDiseaseFields& T, MultiLocalDiseaseFields& E) {
// The list holds plain int and double literals, so each is cast to the type of its field before it
// is stored in both records.
#define QM_LOCAL_START(name, start, rule) T.name = E.name = decltype(T.name)(start);
    QM_LOCAL_CHECKS(QM_LOCAL_START)
#undef QM_LOCAL_START
    // The controlled count goes through the record's property, as the game writes it.
    T.controlledInfected(4);
    // E gets the same write as T, so the two records still match when the expected values are
    // worked out.
    E.controlledInfected(4);
// Each expected value is computed from what E holds now, so this pass has to follow the start
// values and run once; a second run would add or scale again.
#define QM_LOCAL_EXPECT(name, start, rule) E.name = Changed(E.name, #rule);
    QM_LOCAL_CHECKS(QM_LOCAL_EXPECT)
#undef QM_LOCAL_EXPECT

    randomness::Seed(1);
    // The generator is seeded with a fixed value just before, so draws made from it during the
    // test repeat from run to run.
    library.LocalDiseaseTest(T);

    Checks checks;
// The loop runs once for a field, or twice for localCureResearch where the rules ask for it. The
// second round repeats the same comparison, so it adds a log line but cannot change the result.
#define QM_LOCAL_COMPARE(name, start, rule)                                                                            \
    for (int i = 0;                                                                                                    \
         i < (library.rules.localTestRepeatsCureResearch && QLatin1String(#name) == "localCureResearch" ? 2 : 1);      \
         ++i) {                                                                                                        \
        checks.Log("LocalDisease." + FieldName(#name) + ": TEST SUCCEED",                                              \
                   "LocalDisease." + FieldName(#name) + ": TEST FAIL", T.name == E.name);                              \
    }
    // Log lines come out in the order of the list, and a mismatch does not keep the later fields
    // from being compared.
    QM_LOCAL_CHECKS(QM_LOCAL_COMPARE)
#undef QM_LOCAL_COMPARE
    return checks.AllPassed();
}
} // namespace multi_layout_check
