#pragma once
#include "sim_multi/MultiLocalDisease.h"
#include "sim_versus/MPLocalDiseaseData.h"

/// One disease of a versus game in one country: the shared multiplayer local disease over a versus record.
class MPLocalDisease : public MultiLocalDisease {
public:
    MPLocalDisease();

    MPLocalDiseaseData mData;

    void GameUpdate() override;

    /// Checks that the library reads and writes the local disease record at the model's layout.
    static bool TestLibrary();

protected:
    /// Through the record's rule: a negative count is stored as 0 while the stored one is not negative.
    void StoreControlledInfected(std::int64_t value) override { mData.controlledInfected(value); }
};
