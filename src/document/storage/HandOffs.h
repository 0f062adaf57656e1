#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "platform/Routine.h"

class CustomScenario;

/// Handing a scenario to the game for a test run, or to the host to share. Each reports its outcome to the
/// caller, which decides what the author sees; nothing is launched or shared after a failed save or archive.
namespace handoffs {

enum class Outcome { Done, Failed, GameMissing };
using Report = std::function<void(Outcome outcome, const QString& error)>;

/// Packs a test copy, waits half a second and asks the host to start the game with it.
Routine TestCo(std::shared_ptr<CustomScenario> scenario, Report report);
/// Packs the scenario's folder as it is on disk and hands the archive to the host.
Routine ShareCo(std::shared_ptr<CustomScenario> scenario, Report report);

} // namespace handoffs
