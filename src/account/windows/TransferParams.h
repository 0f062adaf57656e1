#pragma once
#include <memory>

#include "document/CustomScenario.h"
#include "shell/windows/WindowParams.h"

// The records of the publishing and backup windows. They share the scenarios themselves: a server entry or a scenario
// of the library, which the User keeps alive as long as it lists them.

struct SelectPublishScenarioWindowParams : WindowParams {
    /// The entry on the service that the choice replaces; none for a new upload.
    std::shared_ptr<CustomScenario> removeScenario;
};

struct PublishingWindowParams : WindowParams {
    std::shared_ptr<CustomScenario> removeScenario;
    std::shared_ptr<CustomScenario> publishScenario;
};

struct PublishedScenarioInfoWindowParams : WindowParams {
    std::shared_ptr<CustomScenario> scenario;
};

struct UnpublishingWindowParams : WindowParams {
    std::shared_ptr<CustomScenario> scenario;
};

struct DeleteWindowParams : WindowParams {
    std::shared_ptr<CustomScenario> scenario;
    bool deleteOnline = false;
};

struct DownloadWindowParams : WindowParams {
    std::shared_ptr<CustomScenario> scenario;
};
