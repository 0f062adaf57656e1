#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/labs/Lab.h"
#include "document/properties/Schema.h"

/// The settings every scenario has (scenario.txt): name, description, icon, disease types, opening popups, the
/// starting country and its shares, the custom victory and the advanced rules. The library reads only this lab.
class ScenarioData : public Lab {
public:
    static const QString defaultEventsList;

    void Init(CustomScenario* owner) override;
    void Import(const QString& content) override;
    QString Export() override;
    /// A settings lab for another document with the same values.
    std::unique_ptr<ScenarioData> Clone(CustomScenario* newScenario);
    void UnsetDiseaseLab();
    void ResetCustomVictory();
    [[nodiscard]] Subscription AddOnDiseaseChanged(std::function<void()> handler) {
        return onDiseaseChanged.Add(std::move(handler));
    }

    TextProperty* title = nullptr;
    TextProperty* description = nullptr;
    TextProperty* masterLanguage = nullptr;
    IconProperty* customIcon = nullptr;
    ToggleProperty* nexusToggle = nullptr;
    SelectionProperty* nexus = nullptr;
    IntegerProperty* nexusPopInfected = nullptr;
    IntegerProperty* nexusPopDead = nullptr;
    IntegerProperty* nexusPopZombie = nullptr;
    ToggleProperty* difficultyListToggle = nullptr;
    DifficultyListProperty* difficultyList = nullptr;
    TextProperty* defaultLanguage = nullptr;
    DiseaseListProperty* diseaseType = nullptr;
    ToggleProperty* scenStartDateToggle = nullptr;
    ToggleProperty* scenGameWinToggle = nullptr;
    DateProperty* scenStartDate = nullptr;

private:
    void OnDiseaseTypeChanged();
    QString SharesToPeople(int percentage) const;
    QString PeopleToShares(const QString& people) const;

    Multicast<> onDiseaseChanged;
    std::vector<Subscription> handlers;
};
