#pragma once
#include "document/properties/DiseaseType.h"
#include "editor/pools/IconDictionaries.h"
#include "editor/pools/PooledRow.h"
#include "platform/Multicast.h"

#include <optional>

/// A tile of the disease chooser: a disease type's icon, name and description, marked while it is chosen. A tap
/// only tells the chooser, which decides what is chosen. Unlike a list row, a tile keeps its own width.
class UIScenarioEditor_DiseaseIconItem : public PooledRow {
    Q_OBJECT

public:
    UIScenarioEditor_DiseaseIconItem(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(DiseaseType diseaseType, bool isSelected);
    void Refresh();
    void ToggleSelected(bool isOn);
    void Click() override { onClick.Raise(this); }
    void Reset() override { onClick = {}; }

    DiseaseType GetDiseaseType() const { return diseaseType; }
    const std::optional<BuiltInIcon>& Icon() const { return icon; }
    AutoTranslateLabel* DescriptionLabel() const { return descriptionLbl; }

    Multicast<UIScenarioEditor_DiseaseIconItem*> onClick;

protected:
    void LookMade() override;
    // The chooser lays tiles out side by side, so a tile does not take its holder's width as rows do.
    bool FollowsHolderWidth() const override { return false; }

private:
    DiseaseType diseaseType = DiseaseType::BACTERIA;
    std::optional<BuiltInIcon> icon;
    AutoTranslateLabel* descriptionLbl = nullptr;
};
