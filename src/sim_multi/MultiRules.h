#pragma once
#include "model/vocabulary/Enumerations.h"

/// What tells the versus and the co-operative games apart inside the code they share: the library, the game type,
/// the names the logs use, the ability timings, what a gene reveals and a few log lines.
struct MultiRules {
    const char* libraryName;  // the native library, also named in the handshake line
    const char* diseaseClass; // the disease class as the replay and console lines name it
    GameType gameType;        // the game type whose world releases this library's tables
    int unscheduledCounterMax;
    int immuneShockCounterMax;
    int benignCounterMax;
    bool genesRevealNexus; // a gene with `nexusVisibility` makes the disease's nexus visible (versus only)
    const char* startLog;  // the line that opens the hand-over of the records to the library
    bool logsTotals;       // the set-up and nexus lines also name the disease's total of infected (versus only)
    // The self-tests' wording: the first country check's failure names the library's value before the expected one,
    // and the local disease test checks `localCureResearch` a second time (co-operative only).
    bool countryTestActualFirst;
    bool localTestRepeatsCureResearch;
};
