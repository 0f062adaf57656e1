/*
 * Returns the scenario id as a QString literal, built at compile time.
 */
#include "sim_single/SPOfficialScenarios.h"

namespace sp_scenarios {
QString TrojanPlanes() {
    return QStringLiteral("official_trojan_planes");
}
} // namespace sp_scenarios
