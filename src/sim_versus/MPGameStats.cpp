/*
 * Adds to the base statistics how many of a disease's infected it shares with the other disease
 * and how many it holds alone.
 */
#include "sim_versus/MPGameStats.h"

#include "model/Disease.h"
#include "model/ModelHost.h"
#include "platform/Log.h"
#include "sim_multi/MultiDisease.h"

MPGameStats::MPGameStats(Disease* disease, Disease* other) : GameStats(*disease) {
    // Without another disease the totals declared here stay 0 and only the base part is filled.
    if (other == nullptr) {
        qCCritical(logModel).noquote() << "other disease is null";
        return;
    }
    const auto own = std::uint64_t(disease->totalControlledInfected());
    // Capped at `own` so that the unsigned `own - a` below cannot wrap. With own 100, the other's
    // uncontrolled 30 and this one's uncontrolled 20, shared is 50 and single is 70.
    const std::uint64_t a = std::min(std::uint64_t(other->GetCurrentTotalUncontrolledInfected()), own);
    totalUninfected = std::uint64_t(disease->totalUninfected());
    totalUncontrolledInfected = std::uint64_t(disease->GetCurrentTotalUncontrolledInfected());
    totalShared = a + totalUncontrolledInfected;
    totalSingleInfected = own - a;
    if (ModelHost::Current().isCoopMPGame()) {
        if (auto* multi = dynamic_cast<MultiDisease*>(disease)) {
            geneticDomination = multi->currentScore;
        }
    }
}
