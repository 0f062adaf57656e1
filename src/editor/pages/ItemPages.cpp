/*
 * Supplies the country, technology and government action pages with what sets them apart, on top
 * of their common base. Each page collects its items as bare pointers into the current scenario's
 * labs and keeps its position as an index in its own parameters, so an index means a place in the
 * order that Items returns now. Leaving through GoBack commits pending edits first, then hands the
 * target screen what it needs to show the same group again. Deleting a technology is the one step
 * here that destroys an item, and it detaches the page beforehand.
 */
#include "editor/pages/ItemPages.h"

#include "document/CustomScenario.h"
#include "document/labs/CountryData.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>

QML_TYPE(UIScenarioEditor_CountryCore_Window)
QML_TYPE(UIScenarioEditor_TechCore_Window)
QML_TYPE(UIScenarioEditor_GovActionCore_Window)

namespace {
// The pointer does not keep the scenario alive, so it is fetched anew for each use, also inside
// the delete callback.
CustomScenario* Current() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario().get() : nullptr;
}
} // namespace

void UIScenarioEditor_CountryCore_Window::FillFromParams() {
    // The id names the country even when a rename has re-sorted the list since the index was taken.
    if (!Params().countryId.isEmpty()) {
        // Say the index was 4 and the renamed country now sorts to 7: the loop sets 7. An id that
        // is not found leaves the index as passed, and if two countries shared an id the later one
        // would win.
        const auto items = Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (static_cast<CountryData*>(items[i])->id->value == Params().countryId)
                MutableParams().countryIndex = static_cast<int>(i);
    }
    ChangeItem(0);
}

// Empty without a scenario or world lab. The countries stay owned by the lab, so the pointers last
// only as long as its entries.
std::vector<PropertyRecord*> UIScenarioEditor_CountryCore_Window::Items() const {
    std::vector<PropertyRecord*> items;
    if (CustomScenario* scenario = Current(); scenario && scenario->worldLab)
        for (const auto& country : scenario->worldLab->countries)
            items.push_back(country.get());
    return items;
}

TextProperty* UIScenarioEditor_CountryCore_Window::TitleOf(PropertyRecord* item) const {
    // The cast relies on Items of this class returning nothing but countries; the other pages cast
    // in the same way.
    return static_cast<CountryData*>(item)->title;
}

void UIScenarioEditor_CountryCore_Window::GoBack() {
    // Committed while the item that the fields belong to is still current.
    CommitPending();
    auto params = std::make_shared<UIScenarioEditor_WorldMap_WindowParams>();
    params->worldLabSubType = Params().subType;
    params->currentCountryIndex = Params().countryIndex;
    params->viewType = Params().viewType;
    // The id goes along with the index, which a re-sort may have made stale; with no current item
    // it stays unset.
    if (auto* country = static_cast<CountryData*>(CurrentItem()))
        params->currentCountryId = country->id->value;
    OpenScreen("UIScenarioEditor_WorldMap_Window", params, -1);
}

QString UIScenarioEditor_CountryCore_Window::HelpTag() const {
    switch (Params().subType) {
    case 1:
        return QStringLiteral("Help_QMR_WorldMap_AirRoutes");
    case 2:
        return QStringLiteral("Help_QMR_WorldMap_SeaRoutes");
    default:
        return QStringLiteral("Help_QMR_WorldMap_CountryData");
    }
}

std::vector<PropertyRecord*> UIScenarioEditor_TechCore_Window::Items() const {
    std::vector<PropertyRecord*> items;
    // GetTechs may return null, which leaves the list empty just as a scenario without a lab does.
    if (CustomScenario* scenario = Current(); scenario && scenario->diseaseLab)
        if (const auto* techs = scenario->diseaseLab->GetTechs(DiseaseLab::TechType(Params().techType)))
            for (const auto& tech : *techs)
                items.push_back(tech.get());
    return items;
}

TextProperty* UIScenarioEditor_TechCore_Window::TitleOf(PropertyRecord* item) const {
    return static_cast<Tech*>(item)->title;
}

void UIScenarioEditor_TechCore_Window::GoBack() {
    CommitPending();
    // Only the grid is told which technology to preselect; the list gets just the kind.
    if (Params().isGrid) {
        auto params = std::make_shared<UIScenarioEditor_TechGrid_WindowParams>();
        params->techType = Params().techType;
        if (auto* tech = static_cast<Tech*>(CurrentItem()))
            params->preselectedTech = tech->id->value;
        OpenScreen("UIScenarioEditor_TechGrid_Window", params, -1);
        return;
    }
    auto params = std::make_shared<UIScenarioEditor_TechList_WindowParams>();
    params->techType = Params().techType;
    OpenScreen("UIScenarioEditor_TechList_Window", params, -1);
}

void UIScenarioEditor_TechCore_Window::ClickDelete() {
    auto* doomed = static_cast<Tech*>(CurrentItem());
    if (!doomed)
        return;
    // Committed before the title is read, so the question names the technology by its latest
    // title.
    CommitPending();
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("UI_Trait_Delete"))
                          .replace(QStringLiteral("%s"), CLocalisationManager::GetText(doomed->title->value, true));
    params->destructive = true;
    // The doomed pointer is only compared until the page proves to show that same technology
    // still. If the page has closed or moved to another item, confirming does nothing.
    params->yesFunc = [self = QPointer(this), doomed] {
        CustomScenario* scenario = self ? Current() : nullptr;
        if (!scenario || !scenario->diseaseLab || self->CurrentItem() != doomed)
            return;
        // No widget may write into the technology's properties once they are gone, not even as its field loses
        // the focus while the page closes.
        self->LetGoOfItem();
        // From here on doomed must not be used; the steps below need only the page's parameters.
        scenario->diseaseLab->DeleteTech(DiseaseLab::TechType(self->Params().techType), doomed);
        auto list = std::make_shared<UIScenarioEditor_TechList_WindowParams>();
        list->techType = self->Params().techType;
        self->OpenScreen("UIScenarioEditor_TechList_Window", list, 0);
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

std::vector<PropertyRecord*> UIScenarioEditor_GovActionCore_Window::Items() const {
    std::vector<PropertyRecord*> items;
    // A sub-group without a core yields an empty list.
    if (CustomScenario* scenario = Current(); scenario && scenario->govActionsLab)
        if (const GovActionsLabCore* core =
                scenario->govActionsLab->GetLabCore(GovAction::SubGroupType(Params().subGroupType)))
            for (const auto& action : core->govActions)
                items.push_back(action.get());
    return items;
}

TextProperty* UIScenarioEditor_GovActionCore_Window::TitleOf(PropertyRecord* item) const {
    return static_cast<GovAction*>(item)->title;
}

void UIScenarioEditor_GovActionCore_Window::GoBack() {
    CommitPending();
    auto params = std::make_shared<UIScenarioEditor_GovActionsList_WindowParams>();
    params->subGroupType = Params().subGroupType;
    // The list receives the id rather than the index, and no id at all when the page has no
    // current item.
    if (auto* action = static_cast<GovAction*>(CurrentItem()))
        params->preselectedGovAction = action->id->value;
    OpenScreen("UIScenarioEditor_GovActionsList_Window", params, -1);
}

// Taking and resetting have to name the same pool, so the two overrides of a page change together.
// Each of the three page types draws from a pool of its own.
UIScenarioEditor_MenuButton* UIScenarioEditor_CountryCore_Window::TakeMenuButton(UIScenarioEditor_CacheManager& pools) {
    return pools.countryButtons.Take(this, buttonHolder);
}

void UIScenarioEditor_CountryCore_Window::ResetMenuButtons(UIScenarioEditor_CacheManager& pools) {
    pools.ResetCountryButtons(this);
}

UIScenarioEditor_MenuButton* UIScenarioEditor_TechCore_Window::TakeMenuButton(UIScenarioEditor_CacheManager& pools) {
    return pools.techButtons.Take(this, buttonHolder);
}

void UIScenarioEditor_TechCore_Window::ResetMenuButtons(UIScenarioEditor_CacheManager& pools) {
    pools.ResetTechButtons(this);
}

UIScenarioEditor_MenuButton*
UIScenarioEditor_GovActionCore_Window::TakeMenuButton(UIScenarioEditor_CacheManager& pools) {
    return pools.govActionButtons.Take(this, buttonHolder);
}

void UIScenarioEditor_GovActionCore_Window::ResetMenuButtons(UIScenarioEditor_CacheManager& pools) {
    pools.ResetGovActionButtons(this);
}
