#pragma once
#include "editor/EditorParams.h"
#include "editor/home/EditorScreen.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QStringList>

class CountryData;
class CountryMap;
class WorldLab;

/// The choice of one country of the world, by a tap on the map or from the list of countries, for its country
/// page or its route page. The chosen country is kept by id, so a rename or a re-sort keeps it chosen.
class UIScenarioEditor_WorldMap_Window : public TypedWindow<UIScenarioEditor_WorldMap_WindowParams, EditorScreen> {
    Q_OBJECT
    TEMPLATE_FIELD(CountryMap, map)
    Q_PROPERTY(QString title READ Title NOTIFY viewChanged)
    Q_PROPERTY(bool isMapView READ IsMapView NOTIFY viewChanged)
    Q_PROPERTY(bool showHelp READ ShowHelp NOTIFY viewChanged)
    Q_PROPERTY(QStringList countries READ Countries NOTIFY countriesChanged)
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
    /// Taps the list's row at `index`.
    Q_INVOKABLE void ClickCountry(int index);
    void NavigateBack() override { ClickBack(); }
    void Refresh() override;

    QString Title() const { return title; }
    bool IsMapView() const { return currentViewType == ViewType::Map; }
    bool ShowHelp() const { return Params().worldLabSubType != 0; }
    QStringList Countries() const { return countryTitles; }
    int CurrentIndex() const { return currentCountryIndex; }
    QString CurrentCountryText() const { return currentCountryText; }
    /// The chosen country's id; empty when the world has none.
    QString CurrentCountryId() const { return currentCountryId; }

Q_SIGNALS:
    void viewChanged();
    void countriesChanged();
    void currentChanged();
    /// Asks the template to bring the list's row into view.
    void scrollTo(int index);

protected:
    QString HelpTag() const override;
    void FillFromParams() override;
    void Enable() override;
    void Disable() override;

private:
    void DrawCountryList();
    void RefreshCurrentCountry();
    void Instance_onSelectCountry(const QString& id);
    void SetView(ViewType view);
    void Step(int change);
    void Choose(int index);

    QString title;
    QStringList countryTitles;
    QString currentCountryId;
    QString currentCountryText;
    int currentCountryIndex = -1;
    ViewType currentViewType = ViewType::Map;
    Subscription mapSubscription;
};
