/*
 * Lays out the memory that the co-operative library reads and writes in place. The model hands
 * over raw addresses, which the library casts to these types and keeps in tables, so a field is
 * found purely by its offset: order, width and packing are the contract, and the names serve only
 * the library's code. A local disease refers to its country by table index and to its disease by
 * id. The update calls derive shares and totals from the head counts in these records and leave
 * the results there for the next turn.
 */
#pragma once
#include <cstdint>

// The co-operative stand-in library's own view of the three records: 4-byte packing for the disease and local disease,
// natural alignment for the country. QM_STANDIN_SHIFTED builds a library whose view swaps one pair of fields in each
// record, so that the model's layout checks can be seen to fail.
#ifdef QM_STANDIN_SHIFTED
#define QM_STANDIN_PAIR(a, b) b, a
#else
// Both arguments must have the same type. The swap then moves just those two fields, while the
// record's size and every other offset stay as they were, so comparing sizes alone would not
// reveal it.
#define QM_STANDIN_PAIR(a, b) a, b
#endif

#pragma pack(push, 4)
// Packing limits alignment to 4 bytes, so a double or int64_t may start on any multiple of 4.
// Inserting, removing or widening a field moves everything after it.
struct Disease {
    int32_t id, _evoPoints, _closedBordersSpreadEnhance, _nexusBonus;
    // DiseaseUpdate copies the three Max values over the current rates, so a change made only to
    // globalInfectiousness lasts until the next such call. It also recomputes cureRequirements as
    // base times multiplier.
    double globalInfectiousness, globalInfectiousnessMax, globalSeverity, globalSeverityMax, globalLethality,
        globalLethalityMax, cureRequirements, cureRequirementBase, cureBaseMultiplier, researchInefficiencyMultiplier,
        researchInefficiency, globalCureResearch, globalCureResearchThisTurn, cureCompletePercent, globalAirRate,
        globalSeaRate, globalLandRate, globalInfectedPercent, globalZombiePercent, infectedPointsPotAll,
        infectedPointsPot;
    int32_t dnaPointsGained;
    // Packing first shows here. Four integers and 21 doubles take 184 bytes, dnaPointsGained ends
    // at 188, and this double starts right there; natural alignment would move it to 192.
    double globalSeverityPlusLethality;
    int32_t natCatCounter, _turnNumber;
    double uncontrolledAttackBias;
    int32_t evoPointsSpent, evoPointsPrevTurn, numTurnsWithoutEvoChange, evoBoost, symptomExtraCost, abilityExtraCost,
        transmissionExtraCost, _symptomCostIncrease, _abilityCostIncrease, _transmissionCostIncrease;
    double geneticDrift, geneticDriftMax;
    // DiseasePostLocalUpdate sets _diseaseNoticed above 1000 infected or at the first death, and
    // the library does not clear it when numbers fall again. _cureFlag is set once
    // cureCompletePercent reaches 1; from then on LocalDiseaseUpdate only moves people from
    // infected to healthy.
    int32_t numDNABubbles, numDNABubblesWithoutTouch, numCureBubblesWithoutTouch, numInfectBubblesWithoutTouch,
        orangeBubbleMult, redBubbleMult, _blueBubbleBonusDNA, _bubbleAutopress, _dnaBubbleShowing, symptomDevolveCost,
        symptomDevolveCostIncrease, transmissionDevolveCost, transmissionDevolveCostIncrease, abilityDevolveCost,
        abilityDevolveCostIncrease, _cureFlag, _cureFlagOverride, _diseaseNoticed;
    double wealthy, poverty, urban, rural, hot, cold, humid, arid, landTransmission, seaTransmission, airTransmission,
        corpseTransmission, mutation, mutationCounter, mutationTrigger;
    int32_t _transmissionRandomMutations, _abilityRandomMutations, _mutatedThisTurn;
    // nexusMinInfect sits at offset 472 and nexusBonusGene at 480. In the shifted build they trade
    // places, so the 0.123 that DiseaseTest adds lands at 480.
    double QM_STANDIN_PAIR(nexusMinInfect, nexusBonusGene), globalInfectiousnessTopMultipler,
        globalInfectiousnessBottomValue, globalSeverityTopMultipler, globalSeverityBottomValue,
        globalLethalityTopMultipler, globalLethalityBottomValue, cureRequirementBaseMultipler, infectedPointsPotChange;
    int32_t difficulty;
    double difficultyVariable;
    int32_t _zday, _zdayDone, _firstFortSelected, zdayCounter, zombieDecreaseTurnCount, zdayLength,
        daysUntilMinifortPlaneSpawn, fortSelectionDay, numAliveForts;
    double zdayDead, zdayInfected, zombieConversionMod, zombieCombatStrength, humanCombatStrength, zombieDecay,
        zombieInfect, zombieDecayTechMultiplier, globalZombieDecayMultiplier, hiZombifiedPopulation,
        fortDifficultyModifier, globalDecayChance, globalBattleVictoryCount;
    int32_t _hotDecayFlag, _ep2;
    double hordeSpeed, hordeSize, reanimateSize, hordeWaterSpeed, reanimateZombieCombatStrengthMod, wimpFlag;
    int32_t aaCostModifier, _zombieWin, _zombieLoss, _isSpeedRun, _showExtraPopups;
    double wormPlaneChance;
    int32_t wormBubbleLastDay, numWormBubblesWithoutTouch, daysToGameWin, wormBubbleHiddenStatus;
    // The old totals must survive between turns, because DiseasePostLocalUpdate subtracts them
    // before overwriting them. If totalInfected holds 100 and the local records now sum to 130,
    // infectedThisTurn becomes 30; it is negative when people recover.
    int64_t totalInfected, totalControlledInfected, totalDead, totalKilled, totalZombie, totalHealthy, totalUninfected,
        infectedThisTurn, deadThisTurn, zombiesThisTurn, infectedApesThisTurn;
    double averageInfected, averageDead, globalPriority, globalAwareness, cureResearchAllocationAverage,
        publicOrderAverage, bonusPriority;
    int32_t priorityCounter, recentEventCounter;
    double globalDeadPercent, globalHealthyPercent, globalUninfectedPercent, globalKilledPercent;
    int32_t infectedCountryCount, uninfectedCountryCount, lethalityDelayTurns, turnsUntilGameEnd, totalFlaskBroken,
        totalFlaskResearched, totalFlaskEmpty;
    int32_t diseaseType;
    double zombieTechMummy;
    int32_t _t2, _isScenario, numCheats, cheatFlags, countryOrigin;
    double populationImmunity, apeTotalHealthy, apeTotalInfected, apeTotalDead, apeTotalAliveGlobal,
        apeTotalHealthyPercent, apeTotalInfectedPercent, apeTotalDeadPercent, apeXSpeciesInfectiousness,
        apeInfectiousness, apeRescueAbility, apeStrength, apeLethality, apeIntelligence, apeSurvival, apeSpeed,
        changeToHumanImmunity;
    int64_t apeHordeStash;
    double apeHordeSpeed;
    int32_t daysSinceGlobalDrone;
    double apePriorityLevelGlobal, migrationCountryDistanceMax, migrationDistanceWaterMod, migrationDistanceLandMod;
    int32_t apeNoticed, intelligentApeNoticed, apeTotalLabs, apeMaxLabs, apeTotalColonies, apeMaxColonies,
        apeDaysSinceLastColonyBubble, apeColonyChance, apeNumCreateColonyAAUsed;
    double labBaseResearch;
    int32_t labCounter, labSpawnThreshold;
    double apeBonusPriorityGlobal;
    int32_t labDayCounter, apeTotalDestroyedLabs, apeEscapeFlag, tessikWorking, fendorNarrativePath;
    double colonyDNABoost, colonyInfectionBoost;
    int32_t droneAttackFlag, apeHumanResponse, apeColonyBonusPoints, apeSlowDeathFlag, apeInfectiousnessBonusFlag,
        labDestroyDnaFlag, reducedLabResearchFlag, droneThreshold;
    int64_t apeTotalPopulation;
    int32_t noIdeaFlag;
    double sporeCounter, decayPercentReduction, geneCompressionCounter, nucleicAcidFlag, replicationOverloadFlag,
        interceptorOverloadFlag, apeIntelligenceFlag, recomputePathsFlag;
    int32_t transcendenceFlag, nexusCountryNumber, superCureCountryNumber, trojanInfectiousness, trojanLethality,
        trojanPublicOrder, trojanDna, trojanInfected, migrationCounter;
    double incomeRemainder, infectedIncome, infectedIncomeTurnDNA, corpseIncome, corpseIncomeTurnDNA,
        corpseIncomeMultiplier, globalDeadPriority, researchFocusPriority, researchFocusMod;
    int32_t coopLabCounter;
    // Packing to 4 does not remove the padding after a bool. isDefeated is at 1552 and defeatType
    // at 1556, with three unused bytes between; the same gap follows isPartnerDefeated.
    bool isDefeated;
    int32_t defeatType;
    bool isPartnerDefeated;
    double debug1, debug2, debug3, debug4;
};

// One record joins one disease to one country, under the same 4-byte packing as the disease.
struct LocalDisease {
    // countryNumber is an index into the country table, and out of range it makes Refresh return
    // without changes. diseaseID is compared with the disease's id, not with its place in the
    // table.
    int32_t countryNumber, diseaseID;
    // The infected count is _controlledInfected plus uncontrolledInfected, so 300 and 200 count as
    // 500. Once cured, only the controlled part sets the number to move: 300 * 0.2 + 5 = 65.
    int64_t killedPopulation, _controlledInfected, zombie, uncontrolledInfected, prevKilled, prevInfected, prevZombie,
        prevInfectedApes;
    double localPriority, localBonusPriority, localCureResearch, cureResearchAllocation, localPriorityCounter,
        localInfectiousness, localSeverity, localLethality, localCorpseTransmission, localInfectedPercent,
        diseaseSpecificLocalInfectiousness, diseaseSpecificLocalLethality, deadPercent, infectedPercent, zombiePercent,
        infectedPopulationOverride, deadPopulationOverride, maxDeadChangePerTurn, H2I, I2D, D2Z, I2Z, H2Z, H2D, Z2D,
        D2ZOverride, I2ZOverride, H2ZOverride, H2DOverride, Z2DOverride, cureRollout, borderStatusValue;
    int32_t turnsSinceBluePlane, _isSuperCureCountry, _isNexus, zombieInactivityCounter;
    double localZombieCombatStrength, localZombieCombatStrengthMax, localZombieDecayMultiplier,
        localZombieDecayOverride, maxDecayChangePerTurn;
    // Refresh overwrites both from the country and stops the second at zero. With 1000 original
    // people, 100 dead and 500 infected, uninfectedPopulation is 400.
    int64_t originalPopulation, uninfectedPopulation;
    int32_t flaskBroken, flaskResearched, flaskEmpty;
    double I2DAdditional;
    int64_t apeHealthyPopulation, apeDeadPopulation, apeInfectedPopulation;
    double healthyImmunePercent, healthySusceptiblePercent, apeTotalAlivePopulation, apeH2I, apeI2D, apeH2D,
        apePercCaptivity, apeHealthyPercent, apeInfectedPercent, apeDeadPercent, immuneH2D, susceptibleH2D,
        apePriorityLevelLocal, apePriorityLevelLocalRaw, apeActivityLevel;
    int32_t apeStatusRampage, daysSinceLocalDrone, apeHiddenCounter, apeRampageCounter, apeFirstInfectionEffectDone;
    double apeSuitability;
    int32_t masterLabFlag, apeRampageMission;
    double localApeInfectiousness, localApeLethality, apePopMod, apeInfectionRate, humanStrength, localApeStrength,
        apeActivityImpact;
    int32_t apeColonyBubbleCounter, droneAttackSuccessFlag;
    // LocalDiseaseTest writes a different constant to each gem field, so the swapped pair shows up
    // as 31.01 and 31.02 in each other's places.
    double localDroneCounter, QM_STANDIN_PAIR(gemBonusInfectivity, gemBonusSeverity), gemBonusLethality,
        gemBonusInfectivityMultiplier, gemBonusSeverityMultiplier, gemBonusLethalityMultiplier,
        gemBonusLocalConditionMultiplierMin, gemBonusLocalConditionMultiplierMax;
    int32_t immuneShockCounter, unscheduledFlightCounter, benignMimicCounter, infectBoostCounter, lethalBoostCounter,
        coopLabLocalCounter, coopLabDaysActive;
};
#pragma pack(pop)

// This record lies outside the packed region, so the compiler pads it naturally. Moving it above
// the pop would close those gaps and shift its fields.
struct Country {
    int32_t countryNumber;
    // On a 64-bit target this double starts at 8, after four bytes of padding.
    double closedBorderOpacity;
    int32_t _airport, startCountryEvoBonus;
    // originalPopulation is the divisor for the local shares. At zero or below, Refresh divides by
    // 1 instead and LocalDiseaseUpdate moves nobody.
    int64_t currentPopulation, originalPopulation, healthyPopulation, deadPopulation;
    double publicOrder, importance, medicalBudget, basePopulationDensity;
    int32_t _isDestroyed, _wealthy, _poverty, _urban, _rural, _hot, _cold, _humid, _arid;
    // CountryTest adds 0.1 to battleVictoryCount, which in the shifted build reaches the slot of
    // localHumanCombatStrengthMax.
    double localHumanCombatStrength, QM_STANDIN_PAIR(localHumanCombatStrengthMax, battleVictoryCount);
    int32_t _fortWasDestroyed, _fortPlaneSpawned;
    int32_t fortState;
    double govLocalInfectiousness, govLocalCorpseTransmission, govLocalLethality, govLocalSeverity, govPublicOrder;
    int32_t _borderStatus, _airportStatus, _portStatus, _govActionsAllowed;
    double deadPercent, infectedPercent, zombiePercent, healthyPercent;
    int32_t _hasPorts;
    int64_t totalZombie, totalInfected, healthyPopulationSusceptible, healthyPopulationImmune, apeOriginalPopulation;
    int32_t apeLabStatus;
    int32_t apeColonyStatus;
    int32_t apeNumDestroyedLabs, apeNumDestroyedColonies, _apeHordeMoving;
    double labDayCount, labCapacity, labDailyResearch, govLocalApeInfectiousness, govLocalApeLethality, localDanger;
    int32_t infectBoostCount, lethalBoostCount;
    // Each bool in this record is followed by a 4-byte integer or a pointer, so padding comes
    // after it. On a 64-bit target doubleInfected is at 384 and coopLabStatus at 388.
    bool doubleInfected;
    int32_t coopLabStatus;
    int32_t coopLabDiseaseId;
    bool isNuclear;
    const char* id;
};
