#pragma once
#include "model/Records.h"

/// The end-of-game statistics of one versus disease, with the people it shares with the other disease.
struct MPGameStats : GameStats {
    MPGameStats(Disease* disease, Disease* other);

    std::uint64_t totalUninfected = 0, totalShared = 0, totalSingleInfected = 0, totalUncontrolledInfected = 0;
    int geneticDomination = 0; // hides the base's: the co-operative score
};
