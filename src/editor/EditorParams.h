#pragma once
#include "document/labs/Lab.h"
#include "shell/windows/WindowParams.h"

#include <QString>
#include <functional>
#include <set>
#include <vector>

class GovAction;
class Tech;

// The records with which the editor's screens open one another. They name what to show by type, index or id,
// never by pointer, since a Save As swaps the scenario underneath them.

struct UIScenarioEditor_LabCore_WindowParams : WindowParams {
    Lab::Type labType = Lab::Type::ScenarioData;
    QString overrideLabName; // a tag whose text replaces the lab's title
    int startLabSubSectionIndex = 0;
};

struct UIScenarioEditor_TechGrid_WindowParams : WindowParams {
    int techType = 0; // transmission 0, symptom 1, ability 2
    QString preselectedTech;
};

struct UIScenarioEditor_TechCore_WindowParams : WindowParams {
    int techType = 0;
    int techIndex = 0;
    bool isGrid = false; // the page's back leads to the grid, with the technology preselected
};

struct UIScenarioEditor_WorldMap_WindowParams : WindowParams {
    int worldLabSubType = 0; // countries 0, air routes 1, sea routes 2
    int currentCountryIndex = 0;
    int viewType = 0;         // map 0
    QString currentCountryId; // when set, chosen over the index, which a rename can shift
};

/// The country page or the route page of one country of the world map, and the map's state to return to.
struct UIScenarioEditor_CountryCore_WindowParams : WindowParams {
    int subType = 0; // countries 0, air routes 1, sea routes 2
    int countryIndex = 0;
    int viewType = 0;
    int startLabSubSectionIndex = 0;
    QString countryId; // hand back as the map's currentCountryId
};

struct UIScenarioEditor_WorldRouteCore_WindowParams : WindowParams {
    int subType = 1; // air routes 1, sea routes 2
    int countryIndex = 0;
    int viewType = 0;
    QString countryId;
};

struct UIScenarioEditor_GovActionsList_WindowParams : WindowParams {
    int subGroupType = 0; // standard 0, then each special disease's own group
    QString preselectedGovAction;
};

struct UIScenarioEditor_EventsList_WindowParams : WindowParams {
    QString preselectedEvent;
};

/// The choice of one built-in technology to import; `onSelect` receives the master technology.
struct UIScenarioEditor_TechSelection_WindowParams : WindowParams {
    std::function<void(Tech*)> onSelect;
};

/// The choice of one built-in government action to import from `govActions`.
struct UIScenarioEditor_GovActionSelection_WindowParams : WindowParams {
    std::vector<GovAction*> govActions;
    std::function<void(GovAction*)> onSelect;
};

struct UIScenarioEditor_TechList_WindowParams : WindowParams {
    int techType = 0;
};

struct UIScenarioEditor_GovActionCore_WindowParams : WindowParams {
    int subGroupType = 0;
    int govActionIndex = 0; // in the sub-group's list as sorted by title
};

struct UIScenarioEditor_EventCore_WindowParams : WindowParams {
    int eventIndex = 0; // in the events lab's list as sorted by title
    int startLabSubSectionIndex = 0;
};

/// The choice of an air route's far end among `countryIds`, less the `bannedCountries`; `onChoose` takes the id.
struct UIScenarioEditor_Comp_AirRouteSelection_WindowParams : WindowParams {
    QString currentCountryId;
    std::vector<QString> countryIds; // the random country first, then the world's in its order
    std::set<QString> bannedCountries;
    std::function<void(const QString&)> onChoose;
};
