/*
 * Tests the model classes together: access to members by name, evolving and undoing technologies,
 * nexus and gene effects, random picks, costs, movement of people between countries, and the
 * world's lists of changes. The objects are local to each test, so no disease or country carries
 * over to the next. Access by name goes through modelaccess::Find, which looks a member up in a
 * class and returns a handle whose Get and Set work on an object with a typed ModelValue. Where
 * chance is involved, ScriptedDraws supplies the numbers and records the ranges asked for.
 */
#include "model/Gene.h"
#include "model/RecordForwarding.h"
#include "model/Technology.h"
#include "model/TestModel.h"
#include "support/TestEnvironment.h"

namespace {
// Builds a technology with just an id and a grid; all other fields keep their defaults. It belongs
// to no disease until a test appends it to the disease's technologies, which lookups by id depend
// on.
std::shared_ptr<Technology> Tech(QString id, ETechType grid = ETechType::symptom) {
    auto tech = std::make_shared<Technology>();
    tech->id = std::move(id);
    tech->gridType = grid;
    return tech;
}
} // namespace

// Covers reading and writing through handles, and the refusals: a wrong value type, a member that
// cannot be written or read in that way, and an object of another class.
TEST(ModelAccess, MembersAreReadAndWrittenByNameWithTheirExactTypes) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    // Looks the member up anew at each call, starting from the class the object itself reports.
    const auto handle = [&](const char* name) { return modelaccess::Find(d.Class(), QString::fromLatin1(name)); };

    ASSERT_TRUE(handle("evoPoints").Set(d, ModelValue(std::int32_t(12))));
    EXPECT_EQ(d.evoPoints(), 12);
    EXPECT_EQ(handle("evoPoints").Get(d), ModelValue(std::int32_t(12)));
    // A value of another type is refused, not converted.
    EXPECT_FALSE(handle("evoPoints").Set(d, ModelValue(12.0f)));
    // The refused write has left the earlier value in place.
    EXPECT_EQ(d.evoPoints(), 12);

    // The alias and its property share one value.
    ASSERT_TRUE(handle("blueBubbleBonusDna").Set(d, ModelValue(true)));
    // Written under the alias ending in Dna, read back through the property ending in DNA.
    EXPECT_TRUE(d.blueBubbleBonusDNA());
    EXPECT_EQ(handle("diseaseName").Get(d), ModelValue(QStringLiteral("Flu")));
    ASSERT_TRUE(handle("customGlobalVariable2").Set(d, ModelValue(1.5f)));
    // A plain field, read without a call, is reached by name in the same way as a property with
    // accessors.
    EXPECT_EQ(d.customGlobalVariable2, 1.5f);
    // An enum comes back with its type information as well as its number, so equal numbers of two
    // different enums do not compare equal.
    EXPECT_EQ(handle("diseaseType").Get(d), ModelValue(EnumValue{&mt::EDiseaseType::info, 0}));

    QString error;
    // The error argument is optional. When it is passed, the refusal has to leave a text in it.
    EXPECT_FALSE(handle("zdayOrDone").Set(d, ModelValue(true), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(handle("evolveTech").Get(d, &error));
    EXPECT_FALSE(handle("preload").Set(d, ModelValue(true))); // a list is not written from a value

    // A handle found on one class checks the object at every use.
    TestCountry* country = world.AddTestCountry("france");
    // Found on the country's class, so it fits countries but not the disease it is tried on next.
    const auto countryNumber = modelaccess::Find(country->Class(), u"countryNumber");
    EXPECT_FALSE(countryNumber.Get(d, &error));
    // The first country added to a world gets the number 0.
    EXPECT_EQ(countryNumber.Get(*country), ModelValue(std::int32_t(0)));
}

// Writes to properties that act as commands. Their value is not simply stored: a write may call
// the disease, do nothing, or be limited by the value held before.
TEST(ModelAccess, ScriptedPropertiesForwardToTheDisease) {
    // Announced before the write that causes it. That write, further down, succeeds as a property
    // write but stores nothing, so the property still reads 0.
    testenv::ExpectWarning("CustomHealGlobalVampires not supported.");
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    TestCountry* country = world.AddTestCountry("peru");
    LocalDisease* local = d.GetLocalDisease(country);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->country(), country);

    // Takes the class from the object passed in, so one helper serves both the local disease and
    // the disease.
    const auto set = [](ModelObject& o, const char* name, ModelValue v) {
        return modelaccess::Find(o.Class(), QString::fromLatin1(name)).Set(o, v);
    };
    // Writing false is accepted but triggers no call; writing true is what triggers one.
    ASSERT_TRUE(set(*local, "CustomCreateVampire", ModelValue(false)));
    EXPECT_TRUE(d.calls.isEmpty());
    ASSERT_TRUE(set(*local, "CustomCreateVampire", ModelValue(true)));
    // The local disease adds its own country to the call, which is how the disease learns where to
    // act.
    EXPECT_EQ(d.calls, QStringList{"CustomCreateVampire:peru"});
    ASSERT_TRUE(set(d, "CustomHealGlobalVampires", ModelValue(3.0f)));
    EXPECT_EQ(d.CustomHealGlobalVampires(), 0.0f);

    // The limit at 0 depends on the old value: falling from 100 to -5 stops at 0.
    local->controlledInfected(100);
    local->controlledInfected(-5);
    EXPECT_EQ(local->controlledInfected(), 0);
    // The underscored accessor puts a negative value in place directly. From there the normal
    // setter lets -5 through, because the value was already below 0.
    local->_controlledInfected(-3);
    local->controlledInfected(-5);
    EXPECT_EQ(local->controlledInfected(), -5);
}

// Tests the four lists that decide whether a technology may be evolved, including lists that hold
// an empty id.
TEST(Disease, EvolvesOnlyWhatItsRequirementsAllow) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    for (const char* id : {"a", "b"})
        d.technologies.append(Tech(id));
    d.GetTechnology("a")->isPreEvolved(true);
    // The second argument makes the evolution free. From here on a is evolved and b is not, which
    // the table relies on.
    d.EvolveTech(*d.GetTechnology("a"), true);

    struct Case {
        QStringList notAnd, notOr, reqAnd, reqOr;
        bool allowed;
    };
    // Read with a evolved and b not. The first list blocks when all its entries are evolved, so
    // {a} blocks and {a, b} does not; the second blocks for {a}. The third needs all its entries,
    // and skips an empty id next to a. The fourth needs one of them, so {b, a} passes. A lone
    // empty id refuses both in the first list and in the fourth.
    const Case cases[] = {
        {{}, {}, {}, {}, true},         {{""}, {}, {}, {}, false},  {{"a"}, {}, {}, {}, false},
        {{"a", "b"}, {}, {}, {}, true}, {{}, {"a"}, {}, {}, false}, {{}, {}, {"a", ""}, {}, true},
        {{}, {}, {"b"}, {}, false},     {{}, {}, {}, {""}, false},  {{}, {}, {}, {"b", "a"}, true},
    };
    for (const auto& c : cases) {
        // Never added to the disease: the decision rests on the lists of the technology passed in
        // and on what the disease has evolved.
        Technology t;
        t.notTechAND = c.notAnd;
        t.notTechOR = c.notOr;
        t.requiredTechAND = c.reqAnd;
        t.requiredTechOR = c.reqOr;
        EXPECT_EQ(d.CanEvolve(t), c.allowed)
            << c.notAnd.join(",").toStdString() << "|" << c.reqOr.join(",").toStdString();
    }
}

// Evolves one technology that touches many values, then undoes it and compares with the start.
// Sums are undone by subtraction and factors by division, which is exact for some values and not
// for others.
TEST(Disease, DeEvolvingRestoresWhatEvolvingChanged) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    // The balance starts at 0 and ends at -7, so EvolveTech itself does not stop at an
    // insufficient balance.
    d.evolveCost = 7;
    d.evolveCostMultiplier = 2.5f;
    // Without this flag the symptom grid would gain no extra cost from the multiplier.
    d.symptomCostIncrease(true);
    d.hordeSpeed(3.5f);
    d.globalInfectiousnessMax(1.0f);
    d.vampireBonus(1);
    auto tech = Tech("fever");
    // Used as a factor of 1 + 0.5: 3.5 becomes 5.25, and dividing by 1.5 restores it.
    tech->hordeSpeedMultiplier = 0.5f;
    tech->changeToInfectiousness = 2.25f;
    // A negative change clears the flag, and undoing it sets the flag again. That is why the flag
    // is set before evolving.
    tech->changeToVday = -1;
    // The property holds whole numbers: 1 + 1.5 is kept as 2, so the way back ends at 0 and not at
    // the original 1.
    tech->changeToVampireBonus = 1.5f;
    tech->changeToApeHordeSpeed = -1; // a factor of zero cannot be undone by division
    tech->unlockAa = "rampage";
    d.technologies.append(tech);
    d.vday(true);
    d.apeHordeSpeed(2.0f);

    d.EvolveTech(*tech, false);
    EXPECT_EQ(d.evoPoints(), -7);
    EXPECT_EQ(d.evoPointsSpent(), 7);
    EXPECT_EQ(d.symptomExtraCost(), 2); // 2.5 rounds to the even 2
    EXPECT_FLOAT_EQ(d.hordeSpeed(), 5.25f);
    EXPECT_FLOAT_EQ(d.globalInfectiousnessMax(), 3.25f);
    EXPECT_FALSE(d.vday());
    EXPECT_EQ(d.vampireBonus(), 2);
    EXPECT_EQ(d.apeHordeSpeed(), 0.0f);
    EXPECT_TRUE(d.IsTechEvolved("fever"));
    EXPECT_TRUE(d.canDevolveAnyTech());

    d.DeEvolveTech(*tech, true); // free: spends nothing
    // A free undo does not pay back the 7 points either.
    EXPECT_EQ(d.evoPoints(), -7);
    EXPECT_FLOAT_EQ(d.hordeSpeed(), 3.5f);
    EXPECT_FLOAT_EQ(d.globalInfectiousnessMax(), 1.0f);
    EXPECT_TRUE(d.vday());
    EXPECT_EQ(d.vampireBonus(), 0); // (2 - 1.5) truncated
    // The factor was 1 - 1 = 0, and 0 / 0 would give NaN, which would then spread through later
    // sums.
    EXPECT_FALSE(std::isnan(d.apeHordeSpeed()));
    EXPECT_FALSE(d.IsTechEvolved("fever"));
    // The unlocked ability stays active after the technology is gone.
    EXPECT_TRUE(d.IsAbilityActive("rampage"));
}

// Changes are compared with a dead zone of 0.0001 on either side of zero, and a value exactly on
// its edge does nothing.
TEST(Disease, DayFlagsChangeOnlyForChangesBeyondATenThousandth) {
    struct Case {
        float zdayChange, vdayChange;
        bool zdayAfter, vdayAfter; // evolved with both flags clear
        bool vdayUndone;           // de-evolved with the V-day flag set
    };
    // In the first row 0.0002 sets both flags, and the undo clears the V-day flag again. In the
    // second, 0.0001 is not beyond the limit, so nothing happens either way. In the third, -0.0002
    // has nothing to clear when evolving, and its undo leaves the flag set. In the fourth, 0.0005
    // sets the V-day flag and the undo clears it.
    const Case cases[] = {{0.0002f, 0.0002f, true, true, false},
                          {0.0001f, 0.0001f, false, false, true},
                          {0.0001f, -0.0002f, false, false, true},
                          {-0.0002f, 0.0005f, false, true, false}};
    for (const Case& c : cases) {
        TestWorld world;
        TestDisease& d = *world.Add("Flu");
        auto tech = Tech("dusk");
        tech->changeToZday = c.zdayChange;
        tech->changeToVday = c.vdayChange;
        d.technologies.append(tech);
        d.EvolveTech(*tech, true);
        EXPECT_EQ(d.zday(), c.zdayAfter) << c.zdayChange;
        EXPECT_EQ(d.vday(), c.vdayAfter) << c.vdayChange;
        // Set by hand so that all rows start the undo from the same state, whatever evolving did.
        d.vday(true);
        d.DeEvolveTech(*tech, true);
        EXPECT_EQ(d.vday(), c.vdayUndone) << c.vdayChange;
    }
}

// SetNexus changes the disease according to the traits of its starting country and credits that
// country's points.
TEST(Disease, TheNexusClimateWarmsForAHotCountryCoolsForAColdOneAndElseRaisesTheInfectiousness) {
    struct Case {
        bool hot, cold, vampire;
        float hotAfter, coldAfter, infectiousnessMax;
    };
    // The disease starts at 1 for all three; the country adds 3 points wherever it is.
    const Case cases[] = {{true, false, false, 1.5f, 0.5f, 1},
                          {false, true, false, 0.7f, 1.5f, 1},
                          {true, true, false, 1.5f, 0.5f, 1},
                          {false, false, false, 1, 1, 3},
                          {true, false, true, 1, 1, 1}};
    for (const Case& c : cases) {
        TestWorld world;
        TestDisease& d = *world.Add("Flu");
        // Has to be set before SetNexus, which decides by the type whether the climate applies.
        d.diseaseType(c.vampire ? EDiseaseType::VAMPIRE : EDiseaseType::BACTERIA);
        d.hot(1), d.cold(1), d.globalInfectiousnessMax(1);
        TestCountry* c0 = world.AddTestCountry("chad");
        c0->test_hot = c.hot;
        c0->test_cold = c.cold;
        c0->test_startCountryEvoBonus = 3;
        d.SetNexus(c0);
        // Three digits for hot, cold and vampire, so a failure labelled 110 belongs to the country
        // with both traits.
        const std::string label = std::to_string(c.hot) + std::to_string(c.cold) + std::to_string(c.vampire);
        EXPECT_FLOAT_EQ(d.hot(), c.hotAfter) << label;
        EXPECT_FLOAT_EQ(d.cold(), c.coldAfter) << label;
        EXPECT_FLOAT_EQ(d.globalInfectiousnessMax(), c.infectiousnessMax) << label;
        // The points arrive in all rows, the vampire's included.
        EXPECT_EQ(d.evoPoints(), 3) << label;
        EXPECT_EQ(d.nexus(), c0) << label;
    }
}

// Evolving adds the rounded multiplier to the extra cost of the technology's own grid. Ties go to
// the even number, and a free evolution adds nothing.
TEST(Disease, APaidEvolutionRaisesOnlyItsOwnGridsExtraCostByTheMultiplierRoundedHalfToEven) {
    struct Case {
        float multiplier;
        ETechType grid;
        bool free;
        int transmission, ability, symptom;
    };
    // The ties show the rule: 0.5 becomes 0, 1.5 and 2.5 both become 2, and 3.5 becomes 4. The 2.6
    // is an ordinary case and becomes 3.
    const Case cases[] = {
        {2.5f, ETechType::symptom, false, 0, 0, 2},      {3.5f, ETechType::symptom, false, 0, 0, 4},
        {0.5f, ETechType::ability, false, 0, 0, 0},      {1.5f, ETechType::ability, false, 0, 2, 0},
        {2.6f, ETechType::transmission, false, 3, 0, 0}, {3.5f, ETechType::transmission, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TestWorld world;
        TestDisease& d = *world.Add("Flu");
        d.evolveCostMultiplier = c.multiplier;
        // All three grids may increase, so a cost booked to the wrong one would show up as a
        // nonzero value.
        d.transmissionCostIncrease(true);
        d.abilityCostIncrease(true);
        d.symptomCostIncrease(true);
        auto tech = Tech("t", c.grid);
        d.technologies.append(tech);
        d.EvolveTech(*tech, c.free);
        EXPECT_EQ(d.transmissionExtraCost(), c.transmission) << c.multiplier << (c.free ? " free" : "");
        EXPECT_EQ(d.abilityExtraCost(), c.ability) << c.multiplier;
        EXPECT_EQ(d.symptomExtraCost(), c.symptom) << c.multiplier;
    }
    // A grid whose cost does not increase keeps its extra cost.
    TestWorld world;
    // The multiplier would give 4, but just the symptom grid is allowed to increase and the
    // technology is a transmission.
    TestDisease& d = *world.Add("Flu");
    d.evolveCostMultiplier = 3.5f;
    d.symptomCostIncrease(true);
    auto tech = Tech("t", ETechType::transmission);
    d.EvolveTech(*tech, false);
    EXPECT_EQ(d.transmissionExtraCost(), 0);
    EXPECT_EQ(d.symptomExtraCost(), 0);
}

// Applies an empty gene and then a full one to the same disease. Two macro lists name each
// property, the gene field that feeds it and a value of its own, and small helper macros turn
// those lists into set-up and checks.
TEST(Disease, AGeneAddsEachBonusToItsOwnPropertyAndOnlySetsFlags) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    // Each bonus a distinct value over a common start, so that a bonus added to another property shows.
#define QM_GENE_REALS(X)                                                                                               \
    X(arid, bonusArid, 1)                                                                                              \
    X(humid, bonusHumid, 2)                                                                                            \
    X(rural, bonusRural, 3)                                                                                            \
    X(urban, bonusUrban, 4)                                                                                            \
    X(landTransmission, bonusLandTransfer, 5)                                                                          \
    X(airTransmission, bonusAirTransfer, 6)                                                                            \
    X(seaTransmission, bonusSeaTransfer, 7)                                                                            \
    X(mutation, mutationChance, 8)                                                                                     \
    X(cureBaseMultiplier, changeToCureBaseMultiplier, 9)                                                               \
    X(zdayDead, zdayDeadModifier, 10)                                                                                  \
    X(globalDecayChance, globalDecayChanceModifier, 11)                                                                \
    X(zombieConversionMod, zombieConversionModifier, 12)                                                               \
    X(apeSurvival, apeSurvival, 13)                                                                                    \
    X(hot, bonusHot, 14)                                                                                               \
    X(cold, bonusCold, 15)                                                                                             \
    X(wealthy, bonusWealthy, 16)                                                                                       \
    X(poverty, bonusPoverty, 17)
// Continues the numbering at 21, above the highest value of the first list, so a bonus from one
// list cannot pass for one from the other.
#define QM_GENE_COUNTS(X)                                                                                              \
    X(evoPoints, bonusDna, 21)                                                                                         \
    X(orangeBubbleMult, orangeBubbleMult, 22)                                                                          \
    X(redBubbleMult, redBubbleMult, 23)                                                                                \
    X(aaCostModifier, aaCostModifier, 24)                                                                              \
    X(apeSlowDeathFlag, apeSlowDeathFlag, 25)                                                                          \
    X(apeInfectiousnessBonusFlag, apeInfectiousnessBonusFlag, 26)                                                      \
    X(apeColonyBonusPoints, apeColonyBonusPoints, 27)                                                                  \
    X(labDestroyDnaFlag, labDestroyDnaFlag, 28)                                                                        \
    X(reducedLabResearchFlag, reducedLabResearchFlag, 29)                                                              \
    X(vampHealthIncrease, vampHealthIncrease, 30)                                                                      \
    X(vampLabFortDnaBonus, vampLabFortDnaBonus, 31)                                                                    \
    X(vampRageCostZero, vampRageCostZero, 32)                                                                          \
    X(vampBloodRageCasulatiesIncreased, vampBloodRageCasulatiesIncreased, 33)                                          \
    X(vampBloodRageBonusDna, vampBloodRageBonusDna, 34)                                                                \
    X(vampBatRangeBonus, vampBatRangeBonus, 35)                                                                        \
    X(vampFlightCostsZero, vampFlightCostsZero, 36)                                                                    \
    X(vampMoreHealthFasterFlight, vampMoreHealthFasterFlight, 37)                                                      \
    X(vampFlyFasterLoseHealth, vampFlyFasterLoseHealth, 38)                                                            \
    X(vampAutomaticBloodRage, vampAutomaticBloodRage, 39)                                                              \
    X(vampHealingBonus, vampHealingBonus, 40)                                                                          \
    X(vampLairDefenseBonus, vampLairDefenseBonus, 41)                                                                  \
    X(vampActivityLairCountryBonus, vampActivityLairCountryBonus, 42)                                                  \
    X(vampLairDnaQuicker, vampLairDnaQuicker, 43)
// The four helpers take the same three parameters, used or not, so that either list can be
// expanded with whichever of them is needed. They expect variables named d and gene to be in
// scope.
#define QM_START(property, bonus, value) d.property(100);
#define QM_BONUS(property, bonus, value) gene->bonus = value;
// Expects the common start plus the property's own value, for example 101 for arid. The property
// name is added to the failure message, because the expanded checks share one source position.
#define QM_EXPECT(property, bonus, value) EXPECT_EQ(d.property(), 100 + value) << #property;
#define QM_UNCHANGED(property, bonus, value) EXPECT_EQ(d.property(), 100) << #property;
    QM_GENE_REALS(QM_START)
    QM_GENE_COUNTS(QM_START)
    d.symptomDevolveCost(100);
    d.abilityDevolveCost(100);
    d.transmissionDevolveCost(100);
    // Nonzero at the start, so that the gene which stops the increase has something to bring down
    // to 0.
    d.symptomDevolveCostIncrease(5);
    d.abilityDevolveCostIncrease(5);
    d.transmissionDevolveCostIncrease(5);
    d.randomNexusFlag = 100;
    d.evolveCostMultiplier = 1.0f;

    // A gene without bonuses or flags changes nothing, and takes no flag away.
    const auto setFlags = [&d](bool on) {
        d.bubbleAutopress(on);
        d.closedBordersSpreadEnhance(on);
        d.nexusBonus(on);
        d.blueBubbleBonusDNA(on);
        d.transmissionRandomMutations(on);
        d.abilityRandomMutations(on);
        d.hotDecayFlag(on);
    };
    // With the flags on, a gene that merely copied its own false values over them would be caught.
    setFlags(true);
    d.symptomCostIncrease(true);
    // It changes no value but is still recorded, so the full gene ends up second in the list.
    d.ApplyGene(std::make_shared<Gene>());
    QM_GENE_REALS(QM_UNCHANGED)
    QM_GENE_COUNTS(QM_UNCHANGED)
    EXPECT_EQ(d.symptomDevolveCostIncrease(), 5);
    EXPECT_TRUE(d.bubbleAutopress() && d.closedBordersSpreadEnhance() && d.nexusBonus() && d.blueBubbleBonusDNA());
    EXPECT_TRUE(d.transmissionRandomMutations() && d.abilityRandomMutations() && d.hotDecayFlag());
    EXPECT_TRUE(d.symptomCostIncrease());
    // Off again, so that the checks after the second gene prove that it set them.
    setFlags(false);

    auto gene = std::make_shared<Gene>();
    QM_GENE_REALS(QM_BONUS)
    QM_GENE_COUNTS(QM_BONUS)
    gene->devolveDnaAdd = 3;
    gene->randomNexusFlag = 44;
    gene->bubbleAutopress = gene->closedBordersSpreadEnhance = gene->nexusBonus = gene->blueBubbleBonusDna = true;
    // These three work the other way round from the flags above: true in the gene switches the
    // matching cost increase of the disease off.
    gene->sCostIncrease = gene->tCostIncrease = gene->aCostIncrease = true;
    // Of these, devolveStopIncrease is not a flag to copy; it brings the three devolve cost
    // increases from 5 to 0.
    gene->tRandomMutations = gene->aRandomMutations = gene->hotDecayFlagModifier = gene->devolveStopIncrease = true;
    gene->evolveCostMultiplier = 2.0f; // not the base's to apply
    // Switched on first, as the symptom increase was earlier; otherwise the check that all three
    // are off would pass without the gene doing anything.
    d.transmissionCostIncrease(true);
    d.abilityCostIncrease(true);
    d.ApplyGene(gene);

    QM_GENE_REALS(QM_EXPECT)
    QM_GENE_COUNTS(QM_EXPECT)
    EXPECT_EQ(d.symptomDevolveCost(), 97);
    EXPECT_EQ(d.abilityDevolveCost(), 97);
    EXPECT_EQ(d.transmissionDevolveCost(), 97);
    EXPECT_EQ(d.symptomDevolveCostIncrease(), 0);
    EXPECT_EQ(d.abilityDevolveCostIncrease(), 0);
    EXPECT_EQ(d.transmissionDevolveCostIncrease(), 0);
    EXPECT_EQ(d.randomNexusFlag, 144);
    EXPECT_TRUE(d.bubbleAutopress() && d.closedBordersSpreadEnhance() && d.nexusBonus() && d.blueBubbleBonusDNA());
    EXPECT_FALSE(d.symptomCostIncrease() || d.transmissionCostIncrease() || d.abilityCostIncrease());
    EXPECT_TRUE(d.transmissionRandomMutations() && d.abilityRandomMutations() && d.hotDecayFlag());
    EXPECT_EQ(d.evolveCostMultiplier, 1.0f);
    ASSERT_EQ(d.genes.size(), 2);
    // The disease keeps the very object it was given, and the genes stay in the order in which
    // they were applied.
    EXPECT_EQ(d.genes[1], gene);
#undef QM_START
#undef QM_BONUS
#undef QM_EXPECT
#undef QM_UNCHANGED
#undef QM_GENE_COUNTS
#undef QM_GENE_REALS
}

// Scripted indexes show which candidates the random picks consider and in what order.
TEST(Disease, RandomPicksDrawOverTheCandidatesInOrder) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    // The order matters: candidates are numbered as they appear here.
    d.technologies = {Tech("t1", ETechType::transmission), Tech("s1"), Tech("s2"), Tech("a1", ETechType::ability)};
    {
        ScriptedDraws draws({1});
        // An empty list does not restrict the choice, as the successful pick below shows.
        const QStringList none;
        Technology* picked = d.EvolveRandomTech(&none); // transmissions and abilities are off: s1, s2
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->id, "s2");
        // The upper bound is exclusive: two candidates give the range 0 to 2, and the drawn 1 is
        // the second of them.
        EXPECT_EQ(draws.ranges.front(), std::make_pair(std::int64_t(0), std::int64_t(2)));
    }
    {
        // With this flag a grid type is drawn first, which can leave no candidate once the list of
        // allowed ids is applied.
        d.tARandomMutations = true;
        ScriptedDraws draws({0.1}); // a wanted grid type of transmission ...
        const QStringList only{"s1"};
        EXPECT_FALSE(d.EvolveRandomTech(&only)); // ... that the list does not hold
    }
    {
        // Indexes into the list of ids below: 2 is a1, 0 is s1, and 1 is x, which no technology
        // has and which therefore gives null.
        ScriptedDraws draws({2, 0, 1});
        const QStringList ids{"s1", "x", "a1"};
        EXPECT_EQ(d.SelectRandomTech(&ids)->id, "a1");
        EXPECT_EQ(d.SelectRandomTech(&ids)->id, "s1");
        EXPECT_FALSE(d.SelectRandomTech(&ids)); // an unknown id
    }
}

// Covers the cheat flags, the price of active abilities and the estimate of the days until the
// cure.
TEST(Disease, CheatsAndCosts) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    // This sets all 32 bits. The sign bit is the flag of NONE and is left out of the count, which
    // gives 31, while the list holds just the 7 kinds that exist.
    d.SetCheatFlags(-1);
    EXPECT_EQ(d.numCheats(), 31);
    EXPECT_EQ(d.GetCheats().size(), 7);
    EXPECT_FALSE(d.GetCheats().contains(ECheatType::NONE));
    EXPECT_EQ(Disease::GetCheatFlag(ECheatType::NONE), INT_MIN);
    EXPECT_FALSE(d.HasCheat(ECheatType::NONE));
    // Repeating a cheat sets the same bit again and NONE adds nothing, so the count is 1.
    d.SetCheats({ECheatType::TURBO, ECheatType::TURBO, ECheatType::NONE});
    EXPECT_EQ(d.numCheats(), 1);
    EXPECT_TRUE(d.HasCheat(ECheatType::TURBO));

    ActiveAbility ability;
    ability.aaCost = 10;
    d.SetAACostMultiplier(EAbilityType::move, 1.5f);
    d.RecordActiveAbilityUse(EAbilityType::move);
    d.RecordActiveAbilityUse(EAbilityType::move);
    d.aaCostModifier(3);
    // The two recorded uses, the multiplier and the modifier all belong to the same ability type
    // and were set before the price is asked for.
    EXPECT_EQ(d.GetActiveAbilityCost(ability, EAbilityType::move), 14.0f);
    ability.aaCost = 0;
    d.aaCostModifier(5);
    // A different ability type, with no recorded uses. The price comes out at 1 even though the
    // base cost is 0.
    EXPECT_EQ(d.GetActiveAbilityCost(ability, EAbilityType::nuke), 1.0f);

    d.globalCureResearchThisTurn(10);
    d.researchInefficiencyMultiplier(1);
    // With an inefficiency of 1 there is no progress to divide by, and -1 stands for no estimate.
    EXPECT_EQ(d.CureDaysRemaining(), -1);
    d.researchInefficiencyMultiplier(0.5f);
    d.cureRequirements(100);
    d.globalCureResearch(200);
    // Research beyond the requirement, 200 of 100, gives 0 days and not a negative number.
    EXPECT_EQ(d.CureDaysRemaining(), 0);
    d.globalCureResearch(0);
    // Half of the 10 is lost, so 5 count per turn, and 100 / 5 = 20.
    EXPECT_EQ(d.CureDaysRemaining(), 20);
}

// The index is counted over the infected countries without the excluded one: 0 is q, 1 is r, and 2
// finds nothing and gives null.
TEST(Disease, InfectedCountryDrawSkipsTheExcludedOne) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    Country* p = world.AddTestCountry("p");
    Country* q = world.AddTestCountry("q");
    Country* r = world.AddTestCountry("r");
    d.infectedCountries = {p, q, r};
    ScriptedDraws draws({0, 1, 2});
    EXPECT_EQ(d.GetInfectedCountry(p), q);
    EXPECT_EQ(d.GetInfectedCountry(p), r);
    EXPECT_EQ(d.GetInfectedCountry(p), nullptr);
}

// Amounts below one person are collected between two countries until a whole person can move, and
// this store must not be shared with another pair.
TEST(Country, PipesKeepCountriesApartAndMoveWholePeople) {
    TestWorld world;
    QList<TestCountry*> countries;
    // Forty countries, so that the number 32 needed below exists.
    for (int i = 0; i < 40; ++i)
        countries.append(world.AddTestCountry(QStringLiteral("c%1").arg(i)));
    TestDisease& d = *world.Add("Flu");
    // With summed keys, 1 -> 32 and 3 -> 0 (and others) would share one pipe.
    countries[1]->test_healthyPopulation = 100;
    countries[3]->test_healthyPopulation = 100;
    EXPECT_EQ(countries[1]->TransferPopulation(0.6, countries[32], EPopulationType::HEALTHY, &d), 0);
    // If both pairs fed the same store, 0.6 + 0.6 = 1.2 would already move one person here.
    EXPECT_EQ(countries[3]->TransferPopulation(0.6, countries[0], EPopulationType::HEALTHY, &d), 0);
    EXPECT_EQ(countries[32]->test_healthyPopulation, 0);
    EXPECT_EQ(countries[0]->test_healthyPopulation, 0);
    countries[1]->TransferPopulation(0.6, countries[32], EPopulationType::HEALTHY, &d);
    // The second 0.6 brings this pair to 1.2: one person moves and 0.2 stays behind.
    EXPECT_EQ(countries[32]->test_healthyPopulation, 1);
    EXPECT_EQ(countries[1]->test_healthyPopulation, 99);
    // The way back shares the pipe: the fraction left over flows back first.
    countries[32]->TransferPopulation(0.2, countries[1], EPopulationType::HEALTHY, &d);
    EXPECT_EQ(countries[1]->test_healthyPopulation, 99);
}

// Follows one country's lab through its states while the vampire disease keeps count, then checks
// how set flags become a list of traits.
TEST(Country, LabStatesCountVampireLabsAndTraits) {
    TestWorld world;
    TestDisease& d = *world.Add("Dracula");
    d.diseaseType(EDiseaseType::VAMPIRE);
    TestCountry* c = world.AddTestCountry("romania");
    c->ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
    // The false means not forced, so repeating the current state is ignored: one lab is counted
    // and one update recorded.
    c->ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
    EXPECT_EQ(d.vampLabsCurrent(), 1);
    EXPECT_EQ(world.updatedLabs.size(), 1);
    c->ChangeApeLabState(EApeLabState::APE_LAB_INACTIVE); // the property always forces
    EXPECT_EQ(world.updatedLabs.size(), 2);
    // Removing a lab lowers the current count but is not a destruction. Of the steps here, just
    // the change to destroyed adds to the destroyed counts of the disease and the country.
    c->ChangeApeLabStateF(EApeLabState::APE_LAB_NONE, false);
    c->ChangeApeLabStateF(EApeLabState::APE_LAB_DESTROYED, false);
    c->ChangeApeLabStateF(EApeLabState::APE_LAB_NONE, false);
    EXPECT_EQ(d.vampLabsCurrent(), 0);
    EXPECT_EQ(d.vampLabsDestroyed(), 1);
    EXPECT_EQ(c->apeNumDestroyedLabs(), 1);

    c->cold(true);
    c->humid(true);
    c->wealthy(true);
    c->poverty(true);
    // The list has one place for each group of traits. The third has nothing set and holds None,
    // and in the last wealth wins over poverty when both are set.
    EXPECT_EQ(c->Traits(),
              (QList<CountryTrait>{CountryTrait::Cold, CountryTrait::Humid, CountryTrait::None, CountryTrait::Rich}));
    EXPECT_TRUE(c->hasTrait(CountryTrait::None));
    EXPECT_FALSE(c->hasTrait(CountryTrait::Poor));
}

// Covers which disease comes first in an update, and what choosing a nexus does to the country,
// the disease and the world's list.
TEST(World, EventTurnsRotateTheFirstDiseaseAndNexusSeedsOnePerson) {
    TestWorld world;
    world.Add("a");
    world.Add("b");
    world.Add("c");
    world.GameUpdate();
    EXPECT_EQ(world.updates, std::vector<int>{1});
    // One update moves the turn from the first of the three diseases to the second.
    EXPECT_EQ(world.DiseaseTurn(), 1);

    TestCountry* c = world.AddTestCountry("chile");
    c->test_healthyPopulation = 10;
    // A hot country would change the climate of another disease type, so the unchanged value below
    // does show the vampire's exception.
    c->hot(true);
    auto* vampire = static_cast<TestDisease*>(world.diseases[1]);
    vampire->diseaseType(EDiseaseType::VAMPIRE);
    c->test_startCountryEvoBonus = 4;
    world.SetNexus(vampire, c);
    // For a vampire the one person seeded is counted among the dead.
    EXPECT_EQ(c->test_deadPopulation, 1);
    EXPECT_EQ(vampire->hot(), 0.0f); // a vampire's climate stays
    EXPECT_EQ(vampire->evoPoints(), 4);
    EXPECT_TRUE(world.nexusCountries.contains(c));
    world.SetSecondNexus(world.diseases[0], world.AddTestCountry("peru"));
    // A second nexus is not entered in this list, which still holds chile alone.
    EXPECT_EQ(world.nexusCountries.size(), 1);
}

// The world keeps lists of countries whose colonies or castles changed. Clearing must empty these
// too, or they would still point to countries that are gone.
TEST(World, ClearLeavesNothingPointingIntoTheOldWorld) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    TestCountry* c = world.AddTestCountry("chile");
    // These two state changes fill the update lists, so that there is something to clear.
    c->ChangeApeColonyStateF(EApeColonyState::APE_COLONY_ALIVE);
    d.GetLocalDisease(c)->ChangeCastleStateF(ECastleState::CASTLE_ALIVE, false);
    ASSERT_EQ(world.updatedColonies.size(), 1);
    // From here on c and d must not be used; the remaining checks ask the world alone.
    world.Clear();
    EXPECT_TRUE(world.updatedColonies.isEmpty());
    EXPECT_TRUE(world.updatedCastles.isEmpty());
    EXPECT_TRUE(world.countries.isEmpty());
    EXPECT_TRUE(world.diseases.isEmpty());
    // A number that was valid before gives null once the world is empty.
    EXPECT_EQ(world.GetCountry(0), nullptr);
}

// The list of new forts and the set of countries being watched are separate: clearing the first
// must not stop a later loss from being noticed.
TEST(World, ClearedFortsStillSeeALaterLoss) {
    TestWorld world;
    TestCountry* c = world.AddTestCountry("chile");
    c->ChangeFortStateF(EFortState::FORT_ALIVE);
    EXPECT_EQ(world.GetCreatedForts(), QList<Country*>{c});
    world.ClearForts();
    EXPECT_TRUE(world.GetCreatedForts().isEmpty());
    c->ChangeFortStateF(EFortState::FORT_DESTROYED);
    // Run after the state change, it moves the country from the watched ones to the destroyed
    // ones.
    world.UpdateDestroyedForts();
    EXPECT_EQ(world.GetDestroyedForts(), QList<Country*>{c});
    EXPECT_TRUE(world.fortCountries.isEmpty());
}

// In the tutorial an achievement is dropped until free play is reached; in other game types that
// flag plays no part.
TEST(World, AchievementsWaitForTheTutorialsFreePlay) {
    RecordingModelHost host;
    TestWorld world;
    host.type = GameType::Tutorial;
    host.freePlayComplete = false;
    world.AddAchievement(EAchievement::A_003);
    // Dropped and not queued: after the switch to the classic game the list holds just what is
    // added from then on.
    EXPECT_TRUE(world.achievements.isEmpty());
    host.type = GameType::Classic;
    world.AddAchievement(EAchievement::A_003);
    world.AddAchievement(EAchievement::A_003);
    // The same achievement added twice is listed twice, so this list does not filter duplicates.
    EXPECT_EQ(world.achievements.size(), 2);
}

// Properties can be backed by a record whose fields have other types than the accessors. The
// forwarding macros convert in both directions, for direct calls and for access by name.
TEST(ModelAccess, PropertiesForwardToARecordWithItsOwnFieldTypes) {
    struct Record {
        double globalLethality = 0;
        // The bool macro is given cureFlag and uses the field with the leading underscore.
        int _cureFlag = 0;
    };
    struct RecordDisease : TestDisease {
        Record data;
        // Declared in the derived struct, these accessors take the place of the inherited ones and
        // work on the record.
        QM_FORWARD_TO_RECORD(data, globalLethality, Float)
        QM_FORWARD_BOOL_TO_RECORD(data, cureFlag)
    } d;
    d.globalLethality(0.1f);
    // The float 0.1 is not the double 0.1, so the expected value has to take the same path through
    // float.
    EXPECT_EQ(d.data.globalLethality, double(0.1f)); // stored widened
    d.data._cureFlag = 2;
    // A nonzero number such as 2 reads as true.
    EXPECT_TRUE(d.cureFlag());
    ASSERT_TRUE(modelaccess::Find(d.Class(), u"cureFlag").Set(d, ModelValue(false)));
    // The write by name reached the record, where false is stored as 0.
    EXPECT_EQ(d.data._cureFlag, 0);
}
