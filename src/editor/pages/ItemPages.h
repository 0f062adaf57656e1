#pragma once
#include "editor/EditorParams.h"
#include "editor/pages/UIScenarioEditor_ItemCore_Window.h"

/// One country of the world lab, reached from the world map, which it returns to with the country current.
class UIScenarioEditor_CountryCore_Window
    : public TypedWindow<UIScenarioEditor_CountryCore_WindowParams, UIScenarioEditor_ItemCore_Window> {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickNextCountry() { Step(1); }
    Q_INVOKABLE void ClickPrevCountry() { Step(-1); }
    Q_INVOKABLE void ClickBack() { GoBack(); }

protected:
    void FillFromParams() override;
    std::vector<PropertyRecord*> Items() const override;
    int Index() const override { return Params().countryIndex; }
    void SetIndex(int index) override { MutableParams().countryIndex = index; }
    TextProperty* TitleOf(PropertyRecord* item) const override;
    void GoBack() override;
    UIScenarioEditor_MenuButton* TakeMenuButton(UIScenarioEditor_CacheManager& pools) override;
    void ResetMenuButtons(UIScenarioEditor_CacheManager& pools) override;
    QString HelpTag() const override;
};

/// One technology of one kind, reached from the hex grid or the technology list, and back to it.
class UIScenarioEditor_TechCore_Window
    : public TypedWindow<UIScenarioEditor_TechCore_WindowParams, UIScenarioEditor_ItemCore_Window> {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickNextTech() { Step(1); }
    Q_INVOKABLE void ClickPrevTech() { Step(-1); }
    Q_INVOKABLE void ClickBack() { GoBack(); }
    /// Deletes the technology once the author confirms, and shows the list of its kind.
    Q_INVOKABLE void ClickDelete();

protected:
    void FillFromParams() override { ChangeItem(0); }
    std::vector<PropertyRecord*> Items() const override;
    int Index() const override { return Params().techIndex; }
    void SetIndex(int index) override { MutableParams().techIndex = index; }
    TextProperty* TitleOf(PropertyRecord* item) const override;
    void GoBack() override;
    UIScenarioEditor_MenuButton* TakeMenuButton(UIScenarioEditor_CacheManager& pools) override;
    void ResetMenuButtons(UIScenarioEditor_CacheManager& pools) override;
    QString HelpTag() const override { return QStringLiteral("Help_QMR_TechCore"); }
};

/// One government action of one sub-group, reached from its list, which it returns to with the action chosen.
class UIScenarioEditor_GovActionCore_Window
    : public TypedWindow<UIScenarioEditor_GovActionCore_WindowParams, UIScenarioEditor_ItemCore_Window> {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickNextGovAction() { Step(1); }
    Q_INVOKABLE void ClickPrevGovAction() { Step(-1); }
    Q_INVOKABLE void ClickBack() { GoBack(); }

protected:
    void FillFromParams() override { ChangeItem(0); }
    std::vector<PropertyRecord*> Items() const override;
    int Index() const override { return Params().govActionIndex; }
    void SetIndex(int index) override { MutableParams().govActionIndex = index; }
    TextProperty* TitleOf(PropertyRecord* item) const override;
    bool ShowsEveryGroup() const override { return true; }
    void GoBack() override;
    UIScenarioEditor_MenuButton* TakeMenuButton(UIScenarioEditor_CacheManager& pools) override;
    void ResetMenuButtons(UIScenarioEditor_CacheManager& pools) override;
    QString HelpTag() const override { return QStringLiteral("Help_QMR_GovActionCore"); }
};
