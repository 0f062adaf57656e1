#include "shell/library/LoadScenario_ScenarioEntry.h"

#include "document/CustomScenario.h"

QML_TYPE(LoadScenario_ScenarioEntry)
QML_TYPE(SaveScenario_ScenarioEntry)

void LoadScenario_ScenarioEntry::Init(std::shared_ptr<CustomScenario> value) {
    scenario = std::move(value);
    isSelected = false;
    Q_EMIT shown();
}

void LoadScenario_ScenarioEntry::OnSelect() {
    isSelected = true;
    Q_EMIT shown();
}

void LoadScenario_ScenarioEntry::OnDeselect() {
    isSelected = false;
    Q_EMIT shown();
}

QString LoadScenario_ScenarioEntry::Filename() const {
    return scenario ? scenario->metaData.filename : QString();
}
