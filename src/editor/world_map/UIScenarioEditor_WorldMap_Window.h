#pragma once
#include "editor/EditorParams.h"
#include "editor/home/EditorScreen.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QPointer>

class CountryData;
class CountryMap;
class UIScenarioEditor_CountryItem;
class WorldLab;

/// The choice of one country of the world, by a tap on the map or from the list of countries, for its country
/// page or its route page. The chosen country is kept by id, so a rename or a re-sort keeps it chosen.
class UIScenarioEditor_WorldMap_Window : public TypedWindow<UIScenarioEditor_WorldMap_WindowParams, EditorScreen> {
    Q_OBJECT
    TEMPLATE_FIELD(CountryMap, map)
    TEMPLATE_FIELD(QQuickItem, listItemHolder)
    Q_PROPERTY(QString title READ Title NOTIFY viewChanged)
    Q_PROPERTY(bool isMapView READ IsMapView NOTIFY viewChanged)
    Q_PROPERTY(bool showHelp READ ShowHelp NOTIFY viewChanged)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString currentCountry READ CurrentCountryText NOTIFY currentChanged)

public:
    enum class ViewType : std::int32_t { Map = 0, List = 1 };

    Q_INVOKABLE void ClickEdit();
    Q_INVOKABLE void ClickBack();
    Q_INVOKABLE void ClickListView() { SetView(ViewType::List); }
    Q_INVOKABLE void ClickMapView() { SetView(ViewType::Map); }
    Q_INVOKABLE void ClickScrollCountryPrev() { Step(-1); }
    Q_INVOKABLE void ClickScrollCountryNext() { Step(1); }
    void NavigateBack() override { ClickBack(); }
    void Refresh() override;

    QString Title() const { return title; }
    bool IsMapView() const { return currentViewType == ViewType::Map; }
    bool ShowHelp() const { return Params().worldLabSubType != 0; }
    /// The list's row of the country at `index`, while the list shows it.
    UIScenarioEditor_CountryItem* CountryRow(int index) const;
    int CurrentIndex() const { return currentCountryIndex; }
    QString CurrentCountryText() const { return currentCountryText; }
    /// The chosen country's id; empty when the world has none.
    QString CurrentCountryId() const { return currentCountryId; }

Q_SIGNALS:
    void viewChanged();
    void currentChanged();

protected:
    QString HelpTag() const override;
    void FillFromParams() override;
    void Enable() override;
    void Disable() override;
    void FinaliseDestroy() override;

private:
    void DrawCountryList();
    void RefreshCurrentCountry();
    void CountryButton_onClick(const CountryData* country);
    void Instance_onSelectCountry(const QString& id);
    void ScrollToCurrent();
    void SetView(ViewType view);
    void Step(int change);
    void Choose(int index);

    QString title;
    std::vector<QPointer<UIScenarioEditor_CountryItem>> countryItems;
    std::vector<Subscription> countryTaps;
    QString currentCountryId;
    QString currentCountryText;
    int currentCountryIndex = -1;
    ViewType currentViewType = ViewType::Map;
    Subscription mapSubscription;
};
