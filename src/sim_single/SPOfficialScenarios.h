#pragma once
#include <QString>

/// The ids of the main game's official scenarios that change single-player rules.
namespace sp_scenarios {
/// The scenario whose worm planes carry a fixed cargo: no worm bubbles, plane traffic unaffected by severity.
QString TrojanPlanes();
} // namespace sp_scenarios
