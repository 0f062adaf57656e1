/*
 * Shows the countries of the current scenario's world on a map and as a list of pooled rows, and
 * keeps one of them chosen. Taps on rows or the map and the previous and next arrows all end in a
 * new index, from which RefreshCurrentCountry derives the id, the text and the marks on the map
 * and the list. Rows are drawn in the order of the lab's countries, so one index serves both.
 * Opening the screen therefore sorts first, draws second and chooses last.
 */
#include "editor/world_map/UIScenarioEditor_WorldMap_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/lists/ListScroll.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/world_map/CountryMap.h"
#include "platform/Log.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_WorldMap_Window)

namespace {
// Gives null when there is no application object, no open scenario or no world lab, and callers
// check for that. The pointer is borrowed from the scenario, so it is looked up at each use and
// not stored.
WorldLab* World() {
    auto* quillmere = Quillmere::instance;
    const auto& scenario = quillmere ? quillmere->CurrentScenario() : nullptr;
    return scenario ? scenario->worldLab.get() : nullptr;
}

int CountryCount() {
    const WorldLab* world = World();
    return world ? int(world->countries.size()) : 0;
}
} // namespace

QString UIScenarioEditor_WorldMap_Window::HelpTag() const {
    switch (Params().worldLabSubType) {
    case 1:
        return QStringLiteral("Help_QMR_WorldMap_AirRoutes");
    case 2:
        return QStringLiteral("Help_QMR_WorldMap_SeaRoutes");
    default:
        return QStringLiteral("Help_QMR_WorldMap_CountryData");
    }
}

void UIScenarioEditor_WorldMap_Window::FillFromParams() {
    WorldLab* world = World();
    // Sorting has to come before the rows are drawn and before an index is worked out, since both
    // rely on the final order of the countries.
    if (world)
        world->SortCountries();
    DrawCountryList();
    const int count = CountryCount();
    // An empty world gives -1, which stands for no choice. It is tested first because std::clamp
    // must not get an upper bound below its lower one, and count - 1 would be -1. With 5
    // countries, a passed index of 9 becomes 4.
    currentCountryIndex = count == 0 ? -1 : std::clamp(Params().currentCountryIndex, 0, count - 1);
    // An id that the lab knows wins over the index, which may point at another country once the
    // list has been sorted. An unknown id leaves the clamped index in place.
    if (world && !Params().currentCountryId.isEmpty())
        if (const CountryData* country = world->FindCountryById(Params().currentCountryId))
            currentCountryIndex = world->GetCountryIndex(country);
    currentViewType = Params().viewType == 1 ? ViewType::List : ViewType::Map;
    Refresh();
    ScrollToCurrent();
}

void UIScenarioEditor_WorldMap_Window::Refresh() {
    title = CLocalisationManager::GetText(CustomScenario::GetLabName(Lab::Type::WorldLab)) + QStringLiteral(" - ") +
            WorldLab::GetSubTypeName(WorldLab::SubType(Params().worldLabSubType));
    Q_EMIT viewChanged();
    for (const auto& row : countryItems)
        if (row)
            row->Refresh();
    RefreshCurrentCountry();
}

// Rebuilds the list from the pool. The tap subscriptions and row pointers are dropped before the
// rows go back, so no handler of this window stays behind on a row that is handed out again.
void UIScenarioEditor_WorldMap_Window::DrawCountryList() {
    countryTaps.clear();
    countryItems.clear();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    if (pools)
        pools->ResetCountryItems(this);
    const WorldLab* world = World();
    if (world && pools) {
        qCDebug(logWindows).noquote() << "---countries:" << world->countries.size();
        const auto subType = WorldLab::SubType(Params().worldLabSubType);
        for (const auto& country : world->countries) {
            UIScenarioEditor_CountryItem* row = pools->countryItems.Take(this, listItemHolder);
            // When the pool gives no row the list ends early. CountryRow then returns null for the
            // later countries, which can still be chosen from the map or by the arrows.
            if (!row)
                break;
            // currentCountryId is still the choice from before this redraw, and empty on a first
            // opening. The mark is settled when RefreshCurrentCountry runs afterwards.
            row->Init(country.get(), country->id->value == currentCountryId, subType);
            // The handler holds the window through a QPointer, so a tap that comes after the
            // window is gone does nothing.
            countryTaps.push_back(row->onClick.Add([self = QPointer(this)](CountryData* tapped) {
                if (self)
                    self->CountryButton_onClick(tapped);
            }));
            countryItems.emplace_back(row);
        }
    }
}

UIScenarioEditor_CountryItem* UIScenarioEditor_WorldMap_Window::CountryRow(int index) const {
    return index >= 0 && index < int(countryItems.size()) ? countryItems[std::size_t(index)].data() : nullptr;
}

// Does nothing in the map view. SetView calls it again on the way to the list, so a country chosen
// on the map is brought into view then.
void UIScenarioEditor_WorldMap_Window::ScrollToCurrent() {
    if (!IsMapView())
        lists::BringIntoView(CountryRow(currentCountryIndex));
}

// Brings everything that depends on the choice into line with currentCountryIndex. The index is
// the source here: the id and text are cleared and read again from the country at that position,
// and both stay empty when there is none.
void UIScenarioEditor_WorldMap_Window::RefreshCurrentCountry() {
    WorldLab* world = World();
    const int count = CountryCount();
    // The list may have shrunk since the index was set. With 3 countries left an index of 5
    // becomes 2, and with none left it becomes -1.
    if (currentCountryIndex >= count)
        currentCountryIndex = count - 1;
    // Marks are cleared on all rows, not just on the one chosen before, because a tapped row may
    // have marked itself already. The one right row is marked further down.
    for (const auto& row : countryItems)
        if (row && row->IsSelected())
            row->SetSelected(false);
    currentCountryId.clear();
    currentCountryText.clear();
    if (world && currentCountryIndex >= 0) {
        const CountryData& country = *world->countries[std::size_t(currentCountryIndex)];
        currentCountryId = country.id->value;
        currentCountryText =
            UIScenarioEditor_CountryItem::Text(world, country, WorldLab::SubType(Params().worldLabSubType));
    }
    if (map)
        map->Select(currentCountryId);
    if (UIScenarioEditor_CountryItem* row = CountryRow(currentCountryIndex))
        row->SetSelected(true);
    Q_EMIT currentChanged();
}

// Sets the choice without scrolling, unlike Step: a tapped row is already in view, and the map has
// no list to scroll. An index outside the list leaves the choice as it was.
void UIScenarioEditor_WorldMap_Window::Choose(int index) {
    if (index < 0 || index >= CountryCount())
        return;
    currentCountryIndex = index;
    RefreshCurrentCountry();
}

void UIScenarioEditor_WorldMap_Window::CountryButton_onClick(const CountryData* country) {
    // The tapped row flipped its own mark; the chosen country's row is marked again, even when tapped twice.
    WorldLab* world = World();
    if (world && country)
        Choose(world->GetCountryIndex(country));
}

void UIScenarioEditor_WorldMap_Window::Instance_onSelectCountry(const QString& id) {
    // A country that the world's lab lacks, such as one removed from the scenario, changes nothing.
    WorldLab* world = World();
    const CountryData* country = world ? world->FindCountryById(id) : nullptr;
    if (country)
        Choose(world->GetCountryIndex(country));
}

// The signal goes out before the scroll, so bindings to isMapView hear of the switch before the
// list is moved to the chosen row.
void UIScenarioEditor_WorldMap_Window::SetView(ViewType view) {
    currentViewType = view;
    Q_EMIT viewChanged();
    ScrollToCurrent();
}

void UIScenarioEditor_WorldMap_Window::Step(int change) {
    const int count = CountryCount();
    if (count == 0)
        return;
    // Wraps at both ends. The remainder of a negative number is negative in C++, so count is added
    // before the second remainder: with 5 countries, going back from 0 gives (-1 % 5 + 5) % 5 = 4,
    // and going on from 4 gives 0.
    currentCountryIndex = ((currentCountryIndex + change) % count + count) % count;
    RefreshCurrentCountry();
    ScrollToCurrent();
}

// Sub-type 0 opens the country page and other sub-types open the route page, which is told which
// one it is. The index, id and view type travel along so that the route page can hand them back
// and this screen reopens on the same country in the same view.
void UIScenarioEditor_WorldMap_Window::ClickEdit() {
    if (currentCountryIndex < 0)
        return;
    if (Params().worldLabSubType == 0) {
        auto params = std::make_shared<UIScenarioEditor_CountryCore_WindowParams>();
        params->subType = 0;
        params->countryIndex = currentCountryIndex;
        params->viewType = int(currentViewType);
        params->countryId = currentCountryId;
        OpenScreen("UIScenarioEditor_CountryCore_Window", params, 1);
        return;
    }
    auto params = std::make_shared<UIScenarioEditor_WorldRouteCore_WindowParams>();
    params->subType = Params().worldLabSubType;
    params->countryIndex = currentCountryIndex;
    params->viewType = int(currentViewType);
    params->countryId = currentCountryId;
    OpenScreen("UIScenarioEditor_WorldRouteCore_Window", params, 1);
}

void UIScenarioEditor_WorldMap_Window::ClickBack() {
    OpenScreen("UIScenarioEditor_WorldLab_Window", {}, -1);
}

// The map's handler captures this directly, so its subscription is kept from Enable to Disable and
// no longer.
void UIScenarioEditor_WorldMap_Window::Enable() {
    EditorScreen::Enable();
    if (map)
        mapSubscription = map->onSelectCountry.Add([this](const QString& id) { Instance_onSelectCountry(id); });
}

void UIScenarioEditor_WorldMap_Window::Disable() {
    EditorScreen::Disable();
    mapSubscription.Reset();
}

// The pool outlives this window's use of the rows, so they are handed back before the base class
// finishes the teardown, after the taps and pointers to them have been dropped.
void UIScenarioEditor_WorldMap_Window::FinaliseDestroy() {
    countryTaps.clear();
    countryItems.clear();
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetCountryItems(this);
    EditorScreen::FinaliseDestroy();
}
