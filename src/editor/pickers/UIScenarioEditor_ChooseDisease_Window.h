#pragma once
#include "document/properties/DiseaseType.h"
#include "editor/pickers/PickerParams.h"
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"

#include <optional>

/// Picks disease types on tiles: any number for a list of types, exactly one for a disease template. The choice is
/// a working copy until Confirm; changing an existing template asks first, since it reloads the disease's data.
class UIScenarioEditor_ChooseDisease_Window
    : public TypedWindow<UIScenarioEditor_ChooseDisease_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT
    Q_PROPERTY(QString subtitle READ Subtitle NOTIFY drawn)

public:
    QString Heading() const override;
    QString Subtitle() const;
    Q_INVOKABLE void ClickConfirm();
    Q_INVOKABLE void ClickCancel() { ClickClose(); }
    Q_INVOKABLE void ClickHelp();
    void OnClose();
    bool IsListMode() const;
    const std::vector<DiseaseType>& UpdatedDiseases() const { return updatedDiseases; }

protected:
    void FillFromParams() override;
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
    PooledRow* LendRow(const Entry& entry, int index) override;
    void MarkRow(PooledRow* row, bool marked) override;
    void ReturnRows() override;

private:
    QString PropertyId() const;

    std::vector<DiseaseType> updatedDiseases;
    std::optional<DiseaseType> updatedDisease;
};
