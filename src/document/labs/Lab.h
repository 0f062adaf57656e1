#pragma once
#include <cstdint>

#include "document/properties/PropertyRecord.h"

/// One section of the scenario document that reads and writes one file of the scenario folder.
class Lab : public PropertyRecord {
public:
    enum class Type : std::int32_t {
        ScenarioData = 0,
        DiseaseLab = 1,
        WorldLab = 2,
        GovActionsLab = 3,
        EventsLab = 4,
        Translations = 5,
        DefaultEvents = 6,
        CustomEvents = 7,
        ActiveAbilitiesLab = 8,
    };

    Type type = Type::ScenarioData;

    virtual void Init(CustomScenario* owner) { scenario = owner; }
    virtual void OnDisable() {}
    /// The generic reader: each "key:value" line goes to the property of that id; unknown keys are logged and
    /// skipped. A value that its property refuses ends the reading with a labtext::ParseError.
    virtual void Import(const QString& content);
    /// The lab's file text.
    virtual QString Export() = 0;
};
