/*
 * Fills the list rows for technologies, countries and government actions and keeps their selected
 * mark. Init binds a row to its object and shows it, and later changes of the mark go through
 * Refresh to PooledRow's ShowSelected. The rows hold plain pointers and delete nothing, so the
 * object must outlive its use by the row. A row's label exists only after MakeLook, so Init has to
 * come after it or the title is not written.
 */
#include "editor/pools/ItemRows.h"

#include "document/CustomScenario.h"
#include "document/labs/CountryData.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/Tech.h"
#include "document/properties/ValueProperties.h"
#include "platform/Numbers.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

namespace {
// A title that is a text tag shows its translation; any other shows as typed.
QString Localised(const TextProperty* title) {
    return title ? CLocalisationManager::GetText(title->value, true) : QString();
}
} // namespace

void UIScenarioEditor_TechItem::Init(Tech* value, bool selected) {
    tech = value;
    if (mainLbl)
        mainLbl->SetText(tech ? Localised(tech->title) : QString());
    isSelected = selected;
    Refresh();
}

// Redraws the mark only; the title is written in Init, so a renamed technology needs Init again.
void UIScenarioEditor_TechItem::Refresh() {
    ShowSelected(isSelected);
    setVisible(true);
}

void UIScenarioEditor_TechItem::SetSelected(bool value) {
    isSelected = value;
    Refresh();
}

// The mark flips before the handlers run, so they see the new state and whatever they set through
// SetSelected stands.
void UIScenarioEditor_TechItem::Click() {
    SetSelected(!isSelected);
    onClick.Raise(this);
}

void UIScenarioEditor_CountryItem::Init(CountryData* value, bool selected, WorldLab::SubType subType) {
    country = value;
    worldLabSubType = subType;
    isSelected = selected;
    Refresh();
    setVisible(true);
}

QString UIScenarioEditor_CountryItem::Text(WorldLab* world, const CountryData& country, WorldLab::SubType subType) {
    QString text = Localised(country.title);
    const std::size_t routes = !world                                    ? 0
                               : subType == WorldLab::SubType::SeaRoutes ? world->GetSeaRoutes(country).size()
                               : subType == WorldLab::SubType::AirRoutes ? world->GetAirRoutes(country).size()
                                                                         : 0;
    // Three sea routes on the sea route view give "Title (3)". No routes, another view or a null
    // world leave the bare title.
    if (routes > 0)
        text += QStringLiteral(" (") + numbers::FormatInt(static_cast<long long>(routes)) + u')';
    return text;
}

void UIScenarioEditor_CountryItem::Refresh() {
    // The routes are counted afresh: the route page may have added or removed some.
    const auto& scenario = Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
    if (mainLbl)
        mainLbl->SetText(country ? Text(scenario ? scenario->worldLab.get() : nullptr, *country, worldLabSubType)
                                 : QString());
    ShowSelected(isSelected);
}

void UIScenarioEditor_CountryItem::SetSelected(bool value) {
    isSelected = value;
    Refresh();
}

void UIScenarioEditor_CountryItem::Click() {
    SetSelected(!isSelected);
    onClick.Raise(country);
}

void UIScenarioEditor_GovActionItem::Init(int newIndex, GovAction* value, bool selected) {
    index = newIndex;
    govAction = value;
    if (mainLbl)
        mainLbl->SetText(govAction ? Localised(govAction->title) : QString());
    isSelected = selected;
    Refresh();
    setVisible(true);
}

// Unlike the technology row's Refresh, this doesn't make the row visible; Init does that.
void UIScenarioEditor_GovActionItem::Refresh() {
    ShowSelected(isSelected);
}

void UIScenarioEditor_GovActionItem::ToggleSelected(bool isOn) {
    isSelected = isOn;
    Refresh();
}
