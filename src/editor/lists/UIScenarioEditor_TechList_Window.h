#pragma once
#include "editor/EditorParams.h"
#include "editor/lists/UIScenarioEditor_ItemList_Window.h"

class DiseaseLab;
class Tech;

/// The technologies of one kind as plain rows, in the lab's order, with actions to add a new one and to import a
/// copy of a built-in one. Each new technology takes the grid's lowest free position and the list's kind.
class UIScenarioEditor_TechList_Window
    : public TypedWindow<UIScenarioEditor_TechList_WindowParams, UIScenarioEditor_ItemList_Window> {
    Q_OBJECT

public:
    QString Title() const override;
    Q_INVOKABLE void AddNewTech();
    Q_INVOKABLE void AddExistingTech();
    void ClickBack() override;
    bool CanAdd() const override;

protected:
    void FillFromParams() override;
    std::vector<Row> Items() override;
    QQuickItem* LendRow(int index, bool selected) override;
    void MarkRow(QQuickItem* row, bool selected) override;
    void ReturnRows() override;

private:
    std::vector<std::unique_ptr<Tech>>* Techs() const;
    void Place(Tech* tech);
};
