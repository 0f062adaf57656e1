/*
 * Tests conditions against the scenario's settings or a list of properties. DoesMatch joins a list
 * of conditions with a logical and, while Holds decides a single one from the field its type uses:
 * id, isOn, val or vals. Every kind but Toggle fails when the scenario is null, even
 * HasDiseaseLab(false).
 */
#include "document/properties/Requirement.h"
#include "document/CustomScenario.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/properties/ToggleProperty.h"

#include <algorithm>

bool Requirement::Holds(const CustomScenario* scenario, const std::vector<Property*>* properties) const {
    switch (type) {
    case Type::Toggle:
        if (!properties)
            return true;
        // The first property of the id decides. If it is neither a ToggleProperty nor derived from
        // one, the condition fails rather than being passed over.
        for (auto* prop : *properties)
            if (prop->id == id) {
                auto* toggle = dynamic_cast<ToggleProperty*>(prop);
                return toggle && toggle->value;
            }
        return true;
    case Type::DiseaseLab:
        // The comparison binds before the &&, so with isOn false this holds for a scenario that
        // exists and has no disease lab.
        return scenario && scenario->HasDiseaseLab() == isOn;
    case Type::Disease:
        return scenario && scenario->IsDisease(DiseaseType(val));
    case Type::IsNotDisease:
        return scenario && !scenario->IsDisease(DiseaseType(val));
    case Type::Diseases:
        return scenario && scenario->IsDisease(vals);
    case Type::GovActionTypes:
        // Without a government actions lab there is no current sub-group to match.
        return scenario && scenario->govActionsLab &&
               std::find(vals.begin(), vals.end(), int(scenario->govActionsLab->currentSubGroupType)) != vals.end();
    case Type::LanguageLocked:
        return scenario && scenario->translationsData && scenario->translationsData->IsLocked();
    case Type::NotMainLanguage:
        return scenario && scenario->scenarioData && scenario->scenarioData->masterLanguage->value != id;
    }
    return true;
}

bool Requirement::DoesMatch(const CustomScenario* scenario, const std::vector<Property*>* properties,
                            const std::vector<Requirement>* reqs) {
    if (!reqs)
        return true;
    // Stops at the first requirement that fails; all_of over an empty list is true.
    return std::all_of(reqs->begin(), reqs->end(),
                       [&](const Requirement& req) { return req.Holds(scenario, properties); });
}
