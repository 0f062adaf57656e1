/*
 * Turns the country ids handed over in the params into two parallel lists, the labels QML shows
 * and the ids behind them. A tap sends the id at the same index to the params' callback and then
 * closes the window. Refilling starts from empty lists, and both grow together, so an index into
 * one is valid in the other.
 */
#include "editor/world_map/UIScenarioEditor_Comp_AirRouteSelection_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "platform/QmlType.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_Comp_AirRouteSelection_Window)

void UIScenarioEditor_Comp_AirRouteSelection_Window::FillFromParams() {
    labels.clear();
    ids.clear();
    auto* quillmere = Quillmere::instance;
    const auto& scenario = quillmere ? quillmere->CurrentScenario() : nullptr;
    const WorldLab* world = scenario ? scenario->worldLab.get() : nullptr;
    for (const QString& id : Params().countryIds) {
        if (Params().bannedCountries.count(id))
            continue;
        // The random country comes from WorldLab itself and needs no open scenario. Any other id
        // needs the scenario's world lab, and an id that finds no country gets no row.
        const CountryData* country = id == CountryData::RANDOM_COUNTRY_ID ? WorldLab::randomCountry.get()
                                     : world                              ? world->FindCountryById(id)
                                                                          : nullptr;
        if (!country)
            continue;
        ids << id;
        labels << CLocalisationManager::GetText(country->title->value, true);
    }
    Q_EMIT rowsChanged();
}

void UIScenarioEditor_Comp_AirRouteSelection_Window::Item_onClick(int index) {
    if (index < 0 || index >= ids.size())
        return;
    if (Params().onChoose)
        Params().onChoose(ids[index]);
    CloseSelf();
}
