/*
 * Describes three records by exact byte layout, so that a library can work on memory laid out by
 * the model without sharing its declarations. Most fractional values are 4-byte floats here, where
 * the co-operative records use doubles, and the disease and local disease carry vampire, castle
 * and fort fields. The record names and the pair macro are the same as in the co-operative header,
 * so one translation unit can include only one of the two. Field order and width must change
 * together with the model's side, or later fields are read from the wrong bytes.
 */
#pragma once
#include <cstdint>

// The stand-in library's own view of the three records: 4-byte packing for the disease and local disease, natural
// alignment for the country. QM_STANDIN_SHIFTED builds a library whose view swaps one pair of fields in each record,
// so that the model's layout checks can be seen to fail.
#ifdef QM_STANDIN_SHIFTED
#define QM_STANDIN_PAIR(a, b) b, a
#else
// The pair is swapped only between neighbours of equal type. Size and all other offsets stay the
// same, so only a check that looks at the individual fields can notice the difference.
#define QM_STANDIN_PAIR(a, b) a, b
#endif

#pragma pack(push, 4)
// Since int32_t and float both take 4 bytes, packing matters only for the few int64_t and double
// members. Swapping an integer with a float would keep every offset and still break the record,
// because the same bytes would be read as another kind of number.
struct Disease {
    int32_t id, _evoPoints, _closedBordersSpreadEnhance, _nexusBonus;
    float globalInfectiousness, globalInfectiousnessMax, globalSeverity, globalSeverityMax, globalLethality,
        globalLethalityMax, cureRequirements, cureRequirementBase, cureBaseMultiplier, researchInefficiencyMultiplier,
        researchInefficiency, globalCureResearch, globalCureResearchThisTurn, cureCompletePercent, globalAirRate,
        globalSeaRate, globalLandRate, globalInfectedPercent, globalZombiePercent, infectedPointsPotAll,
        infectedPointsPot;
    // Four integers and 21 floats put this at offset 100. With doubles, as in the co-operative
    // record, the same field is at 184, so the two layouts part right after the first 16 bytes.
    int32_t dnaPointsGained;
    float globalSeverityPlusLethality;
    int32_t natCatCounter, _turnNumber;
    float uncontrolledAttackBias;
    int32_t evoPointsSpent, evoPointsPrevTurn, numTurnsWithoutEvoChange, evoBoost, symptomExtraCost, abilityExtraCost,
        transmissionExtraCost, _symptomCostIncrease, _abilityCostIncrease, _transmissionCostIncrease;
    float geneticDrift, geneticDriftMax;
    int32_t numDNABubbles, numDNABubblesWithoutTouch, numCureBubblesWithoutTouch, numInfectBubblesWithoutTouch,
        orangeBubbleMult, redBubbleMult, _blueBubbleBonusDNA, _bubbleAutopress, _dnaBubbleShowing, symptomDevolveCost,
        symptomDevolveCostIncrease, transmissionDevolveCost, transmissionDevolveCostIncrease, abilityDevolveCost,
        abilityDevolveCostIncrease, _cureFlag, _cureFlagOverride, _diseaseNoticed;
    float wealthy, poverty, urban, rural, hot, cold, humid, arid, landTransmission, seaTransmission, airTransmission,
        corpseTransmission, mutation, mutationCounter, mutationTrigger;
    int32_t _transmissionRandomMutations, _abilityRandomMutations, _mutatedThisTurn;
    // nexusMinInfect is at 312 and nexusBonusGene at 316; the shifted build exchanges them, and
    // the float after them stays at 320.
    float QM_STANDIN_PAIR(nexusMinInfect, nexusBonusGene), globalInfectiousnessTopMultipler,
        globalInfectiousnessBottomValue, globalSeverityTopMultipler, globalSeverityBottomValue,
        globalLethalityTopMultipler, globalLethalityBottomValue, cureRequirementBaseMultipler, infectedPointsPotChange;
    int32_t difficulty;
    float difficultyVariable;
    int32_t _zday, _zdayDone, _firstFortSelected, zdayCounter, zombieDecreaseTurnCount, zdayLength,
        daysUntilMinifortPlaneSpawn, fortSelectionDay, numAliveForts;
    float zdayDead, zdayInfected, zombieConversionMod, zombieCombatStrength, humanCombatStrength, zombieDecay,
        zombieInfect, zombieDecayTechMultiplier, globalZombieDecayMultiplier, hiZombifiedPopulation,
        fortDifficultyModifier, globalDecayChance, globalBattleVictoryCount;
    int32_t _hotDecayFlag, _ep2;
    float hordeSpeed, hordeSize, reanimateSize, hordeWaterSpeed, reanimateZombieCombatStrengthMod, wimpFlag;
    int32_t aaCostModifier, _zombieWin, _zombieLoss, _isSpeedRun, _showExtraPopups;
    float wormPlaneChance;
    int32_t wormBubbleLastDay, numWormBubblesWithoutTouch, daysToGameWin, wormBubbleHiddenStatus;
    // These start at 520, a multiple of 8, so they would sit in the same place without packing.
    // That is a result of the fields before them: one more 4-byte field above would put them on
    // 524.
    int64_t totalInfected, totalControlledInfected, totalDead, totalKilled, totalZombie, totalHealthy, totalUninfected,
        infectedThisTurn, deadThisTurn, zombiesThisTurn, infectedApesThisTurn;
    // These two are the only doubles in this header. Making them floats to match their neighbours
    // would pull everything after them 8 bytes forward.
    double averageInfected, averageDead;
    float globalPriority, globalAwareness, cureResearchAllocationAverage, publicOrderAverage, bonusPriority;
    int32_t priorityCounter, recentEventCounter;
    float globalDeadPercent, globalHealthyPercent, globalUninfectedPercent, globalKilledPercent;
    int32_t infectedCountryCount, uninfectedCountryCount, lethalityDelayTurns, turnsUntilGameEnd, totalFlaskBroken,
        totalFlaskResearched, totalFlaskEmpty, diseaseType;
    float zombieTechMummy;
    int32_t _t2, _isScenario, numCheats, cheatFlags, countryOrigin;
    // The ape totals are floats, unlike the int64_t head counts above. A float holds every whole
    // number exactly only up to 16,777,216, so larger totals may be rounded.
    float populationImmunity, apeTotalHealthy, apeTotalInfected, apeTotalDead, apeTotalAliveGlobal,
        apeTotalHealthyPercent, apeTotalInfectedPercent, apeTotalDeadPercent, apeXSpeciesInfectiousness,
        apeInfectiousness, apeRescueAbility, apeStrength, apeLethality, apeIntelligence, apeSurvival, apeSpeed,
        changeToHumanImmunity;
    int64_t apeHordeStash;
    float apeHordeSpeed;
    int32_t daysSinceGlobalDrone;
    float apePriorityLevelGlobal, migrationCountryDistanceMax, migrationDistanceWaterMod, migrationDistanceLandMod;
    int32_t apeNoticed, intelligentApeNoticed, apeTotalLabs, apeMaxLabs, apeTotalColonies, apeMaxColonies,
        apeDaysSinceLastColonyBubble, apeColonyChance, apeNumCreateColonyAAUsed;
    float labBaseResearch;
    int32_t labCounter, labSpawnThreshold;
    float apeBonusPriorityGlobal;
    int32_t labDayCounter, apeTotalDestroyedLabs, apeEscapeFlag, tessikWorking, fendorNarrativePath;
    float colonyDNABoost, colonyInfectionBoost;
    int32_t droneAttackFlag, apeHumanResponse, apeColonyBonusPoints, apeSlowDeathFlag, apeInfectiousnessBonusFlag,
        labDestroyDnaFlag, reducedLabResearchFlag, droneThreshold;
    int64_t apeTotalPopulation;
    int32_t noIdeaFlag;
    // The members named as flags here are floats, while most other flags in the record are
    // int32_t. A whole 1 has different bytes in the two types, so the type must match on both
    // sides.
    float sporeCounter, decayPercentReduction, geneCompressionCounter, nucleicAcidFlag, replicationOverloadFlag,
        interceptorOverloadFlag, apeIntelligenceFlag, recomputePathsFlag;
    int32_t transcendenceFlag, nexusCountryNumber, superCureCountryNumber, trojanInfectiousness, trojanLethality,
        trojanPublicOrder, trojanDna, trojanInfected, migrationCounter, _isVampire, _vday, _vdayDone, _shadowDay,
        vampireBonus, _shadowDayDone, shadowDayCounter, vdayCounter, shadowDayLength, vdayLength, vampireInfectionBoost;
    float castleHealingMod, castleColdClimateResearchMod;
    int32_t vampireStealthMod;
    float vampireConversionMod;
    int32_t _shadowMorbexActive;
    float castleWealthyResearchMod, massHypnosisCost, vampireHypnosisImpact;
    int32_t numCastleBubblesWithoutTouch, castleDnaCounter;
    float castleReturnSpeed, castleColdResearch, castleHotResearch, castleWealthyResearch, castleHeatClimateResearchMod,
        dorvAlert;
    int32_t pulseCastles;
    float vampireActivity;
    int32_t vampireLabLastspawn;
    // The fields before this pair end at 1136, again a multiple of 8, so no gap would arise here
    // even with natural alignment.
    int64_t vampireConversionPot, vampireConversionPotTrigger;
    int32_t purityEnabledFlag, vampLabWorking, vampLabsDestroyed, vampLabsCurrent;
    float globalVampireActivityBonus;
    int32_t vampireNarrativeStory, vampHealthIncrease, vampLabFortDnaBonus, vampRageCostZero,
        vampBloodRageCasulatiesIncreased, vampBloodRageBonusDna, vampBatRangeBonus, vampFlightCostsZero,
        vampMoreHealthFasterFlight, vampFlyFasterLoseHealth, vampAutomaticBloodRage, vampHealingBonus,
        vampLairDefenseBonus, vampActivityLairCountryBonus, vampLairDnaQuicker, castleNumber, fortDestroyedNumber,
        numberOfFortsCreated;
    // numberOfFortsToSpawn is a float, although numberOfFortsCreated just above it is an integer.
    float fortDamageBonus, fortCureBonus, numberOfFortsToSpawn;
    int32_t maxVampLabs;
    float vampHealSacrificeMod;
    int32_t lairDroneAttackTimer;
    float lairDroneAttackDuration;
    int32_t korrithDestroyed;
    // This is where the disease record depends on its packing. The member starts at 1276, which is
    // not a multiple of 8; natural alignment would move it to 1280 and push the last three
    // integers back by four bytes.
    int64_t vampireHordeStash;
    // The record ends at 1296 bytes. Without packing it would be 1304, counting the gap above and
    // the padding at the end.
    int32_t _vampireWin, _vampireLoss, brexitExecute;
};

// Packed like the disease. Its two leading integers fill 8 bytes, so the head counts after them
// run from 8 to 72.
struct LocalDisease {
    int32_t countryNumber, diseaseID;
    int64_t killedPopulation, _controlledInfected, zombie, uncontrolledInfected, prevKilled, prevInfected, prevZombie,
        prevInfectedApes;
    // The swapped pair closes this run of 30 floats: cureRollout is at 184 and borderStatusValue
    // at 188, and they trade places in the shifted build.
    float localPriority, localBonusPriority, localCureResearch, cureResearchAllocation, localPriorityCounter,
        localInfectiousness, localSeverity, localLethality, localCorpseTransmission, localInfectedPercent, deadPercent,
        infectedPercent, zombiePercent, infectedPopulationOverride, deadPopulationOverride, maxDeadChangePerTurn, H2I,
        I2D, D2Z, I2Z, H2Z, H2D, Z2D, D2ZOverride, I2ZOverride, H2ZOverride, H2DOverride, Z2DOverride,
        QM_STANDIN_PAIR(cureRollout, borderStatusValue);
    int32_t turnsSinceBluePlane, _isSuperCureCountry, _isNexus, zombieInactivityCounter;
    float localZombieCombatStrength, localZombieCombatStrengthMax, localZombieDecayMultiplier, localZombieDecayOverride,
        maxDecayChangePerTurn;
    // The first member here that packing moves: it starts at 228, where natural alignment would
    // skip to 232 and shift the rest of the record.
    int64_t originalPopulation, uninfectedPopulation;
    int32_t flaskBroken, flaskResearched, flaskEmpty;
    float I2DAdditional;
    // These three start at 260, again off a multiple of 8, so a reader must use the same packing.
    int64_t apeHealthyPopulation, apeDeadPopulation, apeInfectedPopulation;
    float healthyImmunePercent, healthySusceptiblePercent, apeTotalAlivePopulation, apeH2I, apeI2D, apeH2D,
        apePercCaptivity, apeHealthyPercent, apeInfectedPercent, apeDeadPercent, immuneH2D, susceptibleH2D,
        apePriorityLevelLocal, apePriorityLevelLocalRaw, apeActivityLevel;
    int32_t apeStatusRampage, daysSinceLocalDrone, apeHiddenCounter, apeRampageCounter, apeFirstInfectionEffectDone;
    float apeSuitability;
    int32_t masterLabFlag, apeRampageMission;
    float localApeInfectiousness, localApeLethality, apePopMod, apeInfectionRate, humanStrength, localApeStrength,
        apeActivityImpact;
    int32_t apeColonyBubbleCounter, droneAttackSuccessFlag;
    // vampireUnderAttackFlag and vampirePresenceCounter are floats, whereas the castleState that
    // follows is an integer.
    float localDroneCounter, vampireUnderAttackFlag, vampirePresenceCounter;
    int32_t castleState;
    float fortDestroyedCounter, fortResearchDays, fortRebuildDelay;
    int32_t _vampireSpawn;
    float fortHealth, fortHealthMax;
    int32_t consumeFlag, lastConsumeTurn, castleBubbleCounter;
    float localVampireActivity;
    int32_t vampireObituaryCount, numberDeadVampires, castleObituaryCount, vampireBirthCount, fortAttackFailedFlag,
        droneTargetFlag, daysTillActive;
    float vampireHealthDamage, H2DAdditional;
    // With these two the record comes to 512 bytes. A field added at the end keeps the earlier
    // offsets but still changes the size.
    int32_t _peopleAttackVampire, _castleBubbleShowing;
};
#pragma pack(pop)

// Declared after the pop, so natural alignment applies again. The offsets below assume a 64-bit
// target, where int64_t and pointers align to 8.
struct Country {
    int32_t countryNumber;
    float closedBorderOpacity;
    int32_t _airport, startCountryEvoBonus;
    int64_t currentPopulation, originalPopulation, healthyPopulation, deadPopulation;
    // publicOrder is at 48 and importance at 52, and the shifted build swaps them.
    float QM_STANDIN_PAIR(publicOrder, importance), medicalBudget, basePopulationDensity;
    int32_t _isDestroyed, _wealthy, _poverty, _urban, _rural, _hot, _cold, _humid, _arid;
    float localHumanCombatStrength, localHumanCombatStrengthMax, battleVictoryCount;
    int32_t _fortWasDestroyed, _fortPlaneSpawned, fortState;
    float govLocalInfectiousness, govLocalCorpseTransmission, govLocalLethality, govLocalSeverity, govPublicOrder;
    int32_t _borderStatus, _airportStatus, _portStatus, _govActionsAllowed;
    float deadPercent, infectedPercent, zombiePercent, healthyPercent;
    int32_t _hasPorts;
    // _hasPorts ends at 180, so four bytes of padding come before totalZombie at 184. Under the
    // packing used above, it would start at 180.
    int64_t totalZombie, totalInfected, healthyPopulationSusceptible, healthyPopulationImmune, apeOriginalPopulation;
    int32_t apeLabStatus, apeColonyStatus, apeNumDestroyedLabs, apeNumDestroyedColonies, _apeHordeMoving;
    float labDayCount, labCapacity, labDailyResearch, govLocalApeInfectiousness, govLocalApeLethality, localDanger;
    // The pointer needs its own gap: the floats end at 268 and it starts at 272, making the record
    // 280 bytes. The record holds only the address, not the characters.
    const char* id;
};
