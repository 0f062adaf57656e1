/*
 * Runs the two hand-offs as coroutines that take the scenario and the callback by value, so both
 * stay alive across the wait even if the caller drops its own. Each path calls `report` exactly
 * once and then ends.
 */
#include "document/storage/HandOffs.h"
#include "document/CustomScenario.h"
#include "platform/Files.h"
#include "platform/HostActivity.h"
#include "platform/Log.h"

#include <QFileInfo>

namespace handoffs {

Routine TestCo(std::shared_ptr<CustomScenario> scenario, Report report) {
    QString error;
    if (!scenario->CreateTestingZip(&error)) {
        qCWarning(logDocument).noquote() << "no test run:" << error;
        report(Outcome::Failed, error);
        co_return;
    }
    co_await Seconds(0.5);
    // Looked up after the wait, so no host pointer is held across the suspension. No host, no
    // activity and a refused launch all end as GameMissing.
    auto* host = DocumentHost::Instance();
    auto* activity = host ? host->Activity() : nullptr;
    if (!activity || !activity->LaunchScenario(host->MainGamePackageId(), CustomScenario::TESTER_FILENAME)) {
        report(Outcome::GameMissing, {});
        co_return;
    }
    report(Outcome::Done, {});
}

Routine ShareCo(std::shared_ptr<CustomScenario> scenario, Report report) {
    QString error;
    auto* host = DocumentHost::Instance();
    auto* activity = host ? host->Activity() : nullptr;
    // Short-circuiting means the archive is looked for only once packing has succeeded. `error`
    // stays empty when just the activity is absent.
    if (!scenario->CreateZip(false, &error) || !QFileInfo::exists(scenario->GetZipPath()) || !activity) {
        qCWarning(logDocument).noquote() << "cannot share" << scenario->metaData.filename << error;
        report(Outcome::Failed, error);
        co_return;
    }
    qCDebug(logDocument).noquote() << "sharing" << scenario->GetZipPath();
    activity->ShareScenario(files::DataDir(), scenario->metaData.filename);
    report(Outcome::Done, {});
}

} // namespace handoffs
