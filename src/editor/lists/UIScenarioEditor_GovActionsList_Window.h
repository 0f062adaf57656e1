/*
 * Fits one sub-group's government actions into the shared item list. It adds no fields: the
 * sub-group comes from the window's parameters, the choice from the base class and the actions
 * from the lab.
 */
#pragma once
#include "editor/EditorParams.h"
#include "editor/lists/UIScenarioEditor_ItemList_Window.h"

class GovAction;
class GovActionsLabCore;

/// The government actions of one sub-group, sorted by title: add, import a built-in one, duplicate, delete, edit.
class UIScenarioEditor_GovActionsList_Window
    : public TypedWindow<UIScenarioEditor_GovActionsList_WindowParams, UIScenarioEditor_ItemList_Window> {
    Q_OBJECT

public:
    QString Title() const override;
    Q_INVOKABLE void ClickAddNewGovAction();
    Q_INVOKABLE void ClickImportGovActions();
    Q_INVOKABLE void ClickDuplicateGovAction();
    Q_INVOKABLE void ClickDeleteGovAction();
    Q_INVOKABLE void ClickEdit();
    // Returns to the government actions' hub, not straight to the editor's home.
    void ClickBack() override;

protected:
    QString HelpTag() const override { return QStringLiteral("Help_QMR_GovActionsList"); }
    void FillFromParams() override;
    std::vector<Row> Items() override;
    QQuickItem* LendRow(int index, bool selected) override;
    void MarkRow(QQuickItem* row, bool selected) override;
    void ReturnRows() override;

private:
    // The sub-group's own store of actions, owned by the lab; may be null.
    GovActionsLabCore* Core() const;
    // Valid only until the action is deleted, so it is fetched anew for each click.
    GovAction* Selected() const;
};
