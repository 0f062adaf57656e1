#pragma once
#include "editor/EditorParams.h"
#include "editor/home/EditorScreen.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <vector>

class UIScenarioEditor_Comp_Route;
class UIScenarioEditor_Comp_AirRoute;

/// The air routes or the sea routes of one country, one pooled row each, with previous and next countries. Air
/// routes are added and deleted here; sea routes are switched on and off and given their days.
class UIScenarioEditor_WorldRouteCore_Window
    : public TypedWindow<UIScenarioEditor_WorldRouteCore_WindowParams, EditorScreen> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    Q_PROPERTY(QString title READ Title NOTIFY shownChanged)
    Q_PROPERTY(bool isAir READ IsAir NOTIFY shownChanged)
    Q_PROPERTY(bool empty READ Empty NOTIFY shownChanged)
    Q_PROPERTY(QString currentCountry READ CurrentCountryText NOTIFY shownChanged)

public:
    Q_INVOKABLE void ClickAdd();
    Q_INVOKABLE void ClickNextCountry() { ChangeCountryIndex(1); }
    Q_INVOKABLE void ClickPrevCountry() { ChangeCountryIndex(-1); }
    Q_INVOKABLE void ClickBack();
    void NavigateBack() override { ClickBack(); }
    void Refresh() override;

    QString Title() const { return title; }
    bool IsAir() const { return Params().subType == 1; }
    bool Empty() const { return components.empty(); }
    /// The country's name and its count of routes, as the world map names it between the same arrows.
    QString CurrentCountryText() const;
    const std::vector<UIScenarioEditor_Comp_Route*>& Components() const { return components; }

Q_SIGNALS:
    void shownChanged();

protected:
    QString HelpTag() const override;
    void FillFromParams() override { Refresh(); }
    void QuickFadeOutComplete() override;
    void FinaliseDestroy() override;

private:
    void ChangeCountryIndex(int change);
    void DoChangeCountry();
    void RedrawComponents();
    void ReturnComponents();

    std::vector<UIScenarioEditor_Comp_Route*> components;
    std::vector<Subscription> subscriptions;
    QString currentCountryId;
    QString title;
    int countryChange = 0;
};
