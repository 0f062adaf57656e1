/*
 * Shows the routes of one country as pooled widgets and lets the user step through the countries.
 * An arrow stores a step and starts a fade; when the fade completes, DoChangeCountry works out the
 * country, writes it back into the params and redraws. Adding or deleting an air route and
 * changing a sea route edit the world lab first and then rebuild all rows from it, so the lab
 * stays the one source of what is shown. Sub-type 1 means air routes, and any other value is
 * treated as sea routes.
 */
#include "editor/world_map/UIScenarioEditor_WorldRouteCore_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/ItemRows.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/world_map/RouteWidgets.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_WorldRouteCore_Window)

namespace {
WorldLab* World() {
    auto* quillmere = Quillmere::instance;
    const auto& scenario = quillmere ? quillmere->CurrentScenario() : nullptr;
    return scenario ? scenario->worldLab.get() : nullptr;
}
} // namespace

QString UIScenarioEditor_WorldRouteCore_Window::HelpTag() const {
    return IsAir() ? QStringLiteral("Help_QMR_Country_AirRoutes") : QStringLiteral("Help_QMR_Country_SeaRoutes");
}

// A step of 0 makes DoChangeCountry stay on the country named in the params, and drops a step that
// was still waiting for its fade.
void UIScenarioEditor_WorldRouteCore_Window::Refresh() {
    countryChange = 0;
    DoChangeCountry();
}

// The step is only stored here and takes effect in QuickFadeOutComplete. A second tap before then
// replaces the waiting step and does not add to it.
void UIScenarioEditor_WorldRouteCore_Window::ChangeCountryIndex(int change) {
    countryChange = change;
    QuickFadeOut();
}

// The new country's rows are built before the base class carries on with its own part of the fade.
void UIScenarioEditor_WorldRouteCore_Window::QuickFadeOutComplete() {
    DoChangeCountry();
    EditorScreen::QuickFadeOutComplete();
}

void UIScenarioEditor_WorldRouteCore_Window::DoChangeCountry() {
    WorldLab* world = World();
    const int count = world ? int(world->countries.size()) : 0;
    // Cleared first, so that with no world or no countries RedrawComponents finds no country and
    // leaves the page without rows.
    currentCountryId.clear();
    if (count > 0) {
        int index = MutableParams().countryIndex + countryChange;
        // Without a step, the id in the params decides, because the index may be out of date after
        // a re-sort. With a step, the index is used, as it was written back when the present
        // country was shown.
        if (countryChange == 0 && !Params().countryId.isEmpty())
            if (const CountryData* named = world->FindCountryById(Params().countryId))
                index = world->GetCountryIndex(named);
        // Wraps around by one end or the other: with 5 countries, stepping back from 0 gives -1
        // and so 4, and stepping on from 4 gives 5 and so 0.
        index = index < 0 ? count - 1 : index >= count ? 0 : index;
        // The step is used up, so another call does not move on by one more country.
        countryChange = 0;
        const CountryData& country = *world->countries[std::size_t(index)];
        // The params hold the country now shown, which is where the next step starts and what
        // ClickBack passes to the world map.
        MutableParams().countryIndex = index;
        MutableParams().countryId = country.id->value;
        currentCountryId = country.id->value;
        title =
            CLocalisationManager::GetText(IsAir() ? QStringLiteral("UI_Air_Routes") : QStringLiteral("UI_Sea_Routes")) +
            QStringLiteral(" - ") + CLocalisationManager::GetText(country.title->value, true);
    }
    RedrawComponents();
}

// Worked out afresh at each read, so the text follows edits to the routes once shownChanged is
// emitted.
QString UIScenarioEditor_WorldRouteCore_Window::CurrentCountryText() const {
    WorldLab* world = World();
    const CountryData* country = world ? world->FindCountryById(currentCountryId) : nullptr;
    return country ? UIScenarioEditor_CountryItem::Text(world, *country, WorldLab::SubType(Params().subType))
                   : QString();
}

// Subscriptions go first, then the plain pointers, and the widgets return to the pool last.
// Otherwise a widget reused elsewhere could still call into this page.
void UIScenarioEditor_WorldRouteCore_Window::ReturnComponents() {
    subscriptions.clear();
    components.clear();
    if (auto* cache = UIScenarioEditor_CacheManager::For(this))
        cache->Widgets()->ResetItems(this);
}

void UIScenarioEditor_WorldRouteCore_Window::RedrawComponents() {
    ReturnComponents();
    WorldLab* world = World();
    const CountryData* country = world ? world->FindCountryById(currentCountryId) : nullptr;
    auto* cache = UIScenarioEditor_CacheManager::For(this);
    if (country && cache && itemHolder) {
        if (IsAir()) {
            for (AirRoute* route : world->GetAirRoutes(*country)) {
                auto* widget = qobject_cast<UIScenarioEditor_Comp_AirRoute*>(
                    cache->Widgets()->GetComponentItem(Property::Type::AirRoute, this));
                // When the pool gives no widget, or one of another class, drawing stops and the
                // remaining routes have no row.
                if (!widget)
                    break;
                widget->setParentItem(itemHolder);
                widget->setScale(1);
                // Init gets no property here. The widget's content comes from CustomInit, which
                // takes the route and the country from whose side it is shown.
                widget->Init(nullptr);
                widget->CustomInit(route, *country);
                widget->setVisible(true);
                subscriptions.push_back(widget->onDelete.Add([this](UIScenarioEditor_Comp_AirRoute* row) {
                    // The lab is looked up when the delete happens, not captured when the row is
                    // drawn. The route leaves the lab before the redraw, which then reads the list
                    // without it.
                    if (WorldLab* lab = World())
                        lab->RemoveAirRoute(row->Route());
                    RedrawComponents();
                }));
                components.push_back(widget);
            }
        } else {
            for (SeaRoute* route : world->GetSeaRoutes(*country)) {
                auto* widget = qobject_cast<UIScenarioEditor_Comp_SeaRoute*>(
                    cache->Widgets()->GetComponentItem(Property::Type::SeaRoute, this));
                if (!widget)
                    break;
                widget->setParentItem(itemHolder);
                widget->setScale(1);
                widget->Init(nullptr);
                widget->CustomInit(route, *country);
                widget->setVisible(true);
                // Any change to a sea route redraws the whole page, which also emits shownChanged
                // and so renews the country's text.
                subscriptions.push_back(widget->AddOnChange([this](Property*) { RedrawComponents(); }));
                components.push_back(widget);
            }
        }
    }
    Q_EMIT shownChanged();
}

// Does nothing on the sea page or when no country is shown. The new route gets its row from the
// redraw, not by adding a single widget.
void UIScenarioEditor_WorldRouteCore_Window::ClickAdd() {
    WorldLab* world = World();
    const CountryData* country = world ? world->FindCountryById(currentCountryId) : nullptr;
    if (!country || !IsAir())
        return;
    world->CreateAirRoute(country, nullptr);
    RedrawComponents();
}

void UIScenarioEditor_WorldRouteCore_Window::ClickBack() {
    auto params = std::make_shared<UIScenarioEditor_WorldMap_WindowParams>();
    params->worldLabSubType = Params().subType;
    params->currentCountryIndex = Params().countryIndex;
    params->currentCountryId = Params().countryId;
    params->viewType = Params().viewType;
    OpenScreen("UIScenarioEditor_WorldMap_Window", params, -1);
}

void UIScenarioEditor_WorldRouteCore_Window::FinaliseDestroy() {
    ReturnComponents();
    EditorScreen::FinaliseDestroy();
}
