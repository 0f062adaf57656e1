/*
 * Shows air and sea routes as rows that hold a borrowed route pointer and the id of the page's
 * country. CustomInit binds a row and Reset releases it; in between, Refresh works out the far end
 * again from the route. Edits do not touch the route directly but go through the world lab,
 * fetched anew by World(). The shared base handles typed days and reaches the concrete route
 * through DaysOf and WriteDays.
 */
#include "editor/world_map/RouteWidgets.h"

#include "document/CustomScenario.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/EditorParams.h"
#include "platform/Numbers.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>

QML_TYPE(UIScenarioEditor_Comp_AirRoute)
QML_TYPE(UIScenarioEditor_Comp_SeaRoute)

namespace {
// Null when there is no shell, no open scenario or no lab. The scenario owns the lab, so the
// pointer is for immediate use and not for keeping.
WorldLab* World() {
    auto* quillmere = Quillmere::instance;
    const auto& scenario = quillmere ? quillmere->CurrentScenario() : nullptr;
    return scenario ? scenario->worldLab.get() : nullptr;
}

QString TitleOf(const CountryData* country) {
    return country ? CLocalisationManager::GetText(country->title->value, true) : QString();
}

void ShowInfo(const char* tag) {
    auto params = std::make_shared<CompInfoWindowParams>();
    params->message = CLocalisationManager::GetText(QString::fromLatin1(tag));
    WindowManager::instance()->OpenWindowOverlay<CompInfoWindow>(params);
}
} // namespace

// For a route from France to Japan, the id of Japan gives France and the id of France gives Japan.
// If neither end matches, the first end is returned. The result can be null when an end is not
// set, so callers check it.
const CountryData* UIScenarioEditor_Comp_Route::FarEndOf(const CountryData* country1, const CountryData* country2,
                                                         const QString& currentId) {
    return country1 && country1->id->value == currentId ? country2 : country1;
}

QString UIScenarioEditor_Comp_Route::Days() const {
    const int* days = DaysOf();
    return days ? QString::number(*days) : QString();
}

// With 3 days stored, " 5 " is trimmed and written as 5, while "0", "-2" and "3" write nothing.
// The refresh runs in each case, so that a rejected text gives way to the stored number.
void UIScenarioEditor_Comp_Route::OnEndEdit(const QString& text) {
    const int* days = DaysOf();
    const std::optional<int> typed = numbers::ParseInt(text.trimmed());
    if (days && typed && *typed > 0 && *typed != *days)
        WriteDays(*typed);
    Refresh();
}

// The route is kept by pointer and must stay alive until Reset or the next CustomInit; of the
// country only the id is copied.
void UIScenarioEditor_Comp_AirRoute::CustomInit(AirRoute* route, const CountryData& currentCountry) {
    airRoute = route;
    currentCountryId = currentCountry.id->value;
    Refresh();
}

void UIScenarioEditor_Comp_AirRoute::Refresh() {
    focusCountry = airRoute ? FarEndOf(airRoute->country1, airRoute->country2, currentCountryId) : nullptr;
    farEnd = TitleOf(focusCountry);
    UIScenarioEditor_Comp_Route::Refresh();
}

void UIScenarioEditor_Comp_AirRoute::Reset() {
    // Drops the handlers of the page that used the row, so that a delete click after reuse does
    // not reach them.
    onDelete = {};
    airRoute = nullptr;
    focusCountry = nullptr;
    UIScenarioEditor_Comp_Route::Reset();
}

int* UIScenarioEditor_Comp_AirRoute::DaysOf() const {
    return airRoute ? &airRoute->days : nullptr;
}

// Dereferences the route unchecked: OnEndEdit calls this only after DaysOf returned a pointer,
// which means a route is bound.
void UIScenarioEditor_Comp_AirRoute::WriteDays(int days) {
    if (WorldLab* world = World())
        world->SetDays(*airRoute, days);
}

void UIScenarioEditor_Comp_AirRoute::ClickInfo() {
    ShowInfo("Help_Air_Routes");
}

void UIScenarioEditor_Comp_AirRoute::ClickChange() {
    WorldLab* world = World();
    const CountryData* current = world ? world->FindCountryById(currentCountryId) : nullptr;
    if (!airRoute || !current)
        return;
    auto params = std::make_shared<UIScenarioEditor_Comp_AirRouteSelection_WindowParams>();
    params->currentCountryId = currentCountryId;
    // The far ends of the country's other air routes are taken; this route's own far end stays allowed.
    params->bannedCountries.insert(currentCountryId);
    // If France has routes to Japan and Brazil and the Japan route is being edited, France and
    // Brazil end up banned and Japan can be picked.
    for (const AirRoute* other : world->GetAirRoutes(*current)) {
        const CountryData* end = FarEndOf(other->country1, other->country2, currentCountryId);
        if (other != airRoute && end)
            params->bannedCountries.insert(end->id->value);
    }
    // Another route may already end in the random country and have put its id in the set. Erasing
    // it after the loop lets several routes have a random end.
    params->bannedCountries.erase(CountryData::RANDOM_COUNTRY_ID);
    params->countryIds.push_back(CountryData::RANDOM_COUNTRY_ID);
    for (const auto& country : world->countries)
        params->countryIds.push_back(country->id->value);
    // By the time of the choice the row may be gone or bound to another route. `route` is
    // dereferenced only once the row is known to hold it still.
    params->onChoose = [self = QPointer(this), route = airRoute](const QString& id) {
        WorldLab* lab = World();
        if (!self || self->airRoute != route || !lab)
            return;
        const CountryData* edited = lab->FindCountryById(self->currentCountryId);
        // The random country is a shared object of WorldLab and is taken from there instead of
        // being looked up by id.
        const CountryData* chosen =
            id == CountryData::RANDOM_COUNTRY_ID ? WorldLab::randomCountry.get() : lab->FindCountryById(id);
        const CountryData* before = FarEndOf(route->country1, route->country2, self->currentCountryId);
        // Ends are compared by pointer; picking the present far end again is no edit.
        if (edited && chosen && chosen != before)
            lab->SetOtherEnd(*route, *edited, chosen);
    };
    // The choice itself does not redraw the row, so the new far end appears when the window
    // closes. No route check is needed, as Refresh shows whatever the row holds then.
    params->closeFunc = [self = QPointer(this)] {
        if (self)
            self->Refresh();
    };
    WindowManager::instance()->OpenWindowOverlayByName(QStringLiteral("UIScenarioEditor_Comp_AirRouteSelection_Window"),
                                                       params);
}

void UIScenarioEditor_Comp_SeaRoute::CustomInit(SeaRoute* route, const CountryData& currentCountry) {
    seaRoute = route;
    currentCountryId = currentCountry.id->value;
    Refresh();
}

void UIScenarioEditor_Comp_SeaRoute::Refresh() {
    farEnd = seaRoute ? TitleOf(FarEndOf(seaRoute->country1, seaRoute->country2, currentCountryId)) : QString();
    UIScenarioEditor_Comp_Route::Refresh();
}

void UIScenarioEditor_Comp_SeaRoute::Reset() {
    seaRoute = nullptr;
    UIScenarioEditor_Comp_Route::Reset();
}

bool UIScenarioEditor_Comp_SeaRoute::IsOn() const {
    return seaRoute && seaRoute->isOn;
}

int* UIScenarioEditor_Comp_SeaRoute::DaysOf() const {
    return seaRoute ? &seaRoute->days : nullptr;
}

// As with the air row, a bound route is a precondition that OnEndEdit has checked.
void UIScenarioEditor_Comp_SeaRoute::WriteDays(int days) {
    if (WorldLab* world = World())
        world->SetDays(*seaRoute, days);
}

void UIScenarioEditor_Comp_SeaRoute::ClickInfo() {
    ShowInfo("Help_Sea_Destination");
}

void UIScenarioEditor_Comp_SeaRoute::Switch(bool on) {
    // Pressing the side that is already chosen is no edit.
    if (!seaRoute || seaRoute->isOn == on)
        return;
    if (WorldLab* world = World())
        world->SetOn(*seaRoute, on);
    // Follows the write, so that the row and then the change handlers see the new state.
    Refresh();
    TriggerOnChange();
}
