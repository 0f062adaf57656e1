/*
 * Shows one list of technologies from the edited scenario's disease lab, picked by techType in the
 * window's parameters, and adds new or copied ones to it. Nothing is cached here: rows and counts
 * are read afresh from the lab through Techs, so a row index is a position in that list at the
 * time of the call. Both ways of adding end in Place, and both must pass CanAdd first, which also
 * proves that a lab exists. Row items are borrowed from a pool under this window's pointer and go
 * back through ReturnRows.
 */
#include "editor/lists/UIScenarioEditor_TechList_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "platform/QmlType.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <QPointer>

QML_TYPE(UIScenarioEditor_TechList_Window)

namespace {
// Null when there is no application instance, no current scenario or no lab. The pointer is
// borrowed from the scenario, so callers fetch it anew instead of keeping it.
DiseaseLab* DiseaseOfScenario() {
    auto* quillmere = Quillmere::instance;
    const auto& scenario = quillmere ? quillmere->CurrentScenario() : nullptr;
    return scenario ? scenario->diseaseLab.get() : nullptr;
}
} // namespace

QString UIScenarioEditor_TechList_Window::Title() const {
    static const char* const kinds[] = {"Transmission", "Symptom", "Ability"};
    // The clamp keeps the index inside the three words: a techType of 5 reads Ability, -1 reads
    // Transmission.
    return CLocalisationManager::GetText(u"UI_Enum_Tech_"_qs +
                                         QLatin1String(kinds[std::clamp(Params().techType, 0, 2)]));
}

void UIScenarioEditor_TechList_Window::FillFromParams() {
    Draw();
}

std::vector<std::unique_ptr<Tech>>* UIScenarioEditor_TechList_Window::Techs() const {
    DiseaseLab* lab = DiseaseOfScenario();
    return lab ? lab->GetTechs(DiseaseLab::TechType(Params().techType)) : nullptr;
}

bool UIScenarioEditor_TechList_Window::CanAdd() const {
    const auto* list = Techs();
    return list && int(list->size()) < Tech::gridSize;
}

std::vector<UIScenarioEditor_ItemList_Window::Row> UIScenarioEditor_TechList_Window::Items() {
    std::vector<Row> rows;
    if (auto* list = Techs())
        for (const auto& tech : *list)
            rows.push_back({tech->id->value, CLocalisationManager::GetText(tech->title->value, true)});
    return rows;
}

QQuickItem* UIScenarioEditor_TechList_Window::LendRow(int index, bool selected) {
    auto* list = Techs();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    // The bounds are checked before Take, so no item leaves the pool for a row that the list no
    // longer has.
    UIScenarioEditor_TechItem* row =
        list && pools && index < int(list->size()) ? pools->techItems.Take(this, itemHolder) : nullptr;
    if (!row)
        return nullptr;
    row->Init((*list)[std::size_t(index)].get(), selected);
    WireTap(row->onClick, index);
    return row;
}

void UIScenarioEditor_TechList_Window::MarkRow(QQuickItem* row, bool selected) {
    if (auto* item = qobject_cast<UIScenarioEditor_TechItem*>(row))
        item->SetSelected(selected);
}

void UIScenarioEditor_TechList_Window::ReturnRows() {
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetTechItems(this);
}

void UIScenarioEditor_TechList_Window::Place(Tech* tech) {
    // As on the grid: a free hex and the list's own kind, so the technology reloads into this list.
    const auto kind = DiseaseLab::TechType(Params().techType);
    tech->gridPosition->SetValue(DiseaseOfScenario()->GetNextAvailableGridPosition(kind));
    tech->gridType->SetValue(DiseaseLab::GridTypeWord(kind));
    DrawAndShow(tech->id->value);
}

void UIScenarioEditor_TechList_Window::AddNewTech() {
    if (CanAdd())
        Place(DiseaseOfScenario()->CreateNewTech(DiseaseLab::TechType(Params().techType)));
}

void UIScenarioEditor_TechList_Window::AddExistingTech() {
    if (!CanAdd())
        return;
    auto params = std::make_shared<UIScenarioEditor_TechSelection_WindowParams>();
    // The choice comes back later, when this window may be gone or the list full, so both are
    // tested again before the copy is made.
    params->onSelect = [self = QPointer(this)](Tech* chosen) {
        if (self && chosen && self->CanAdd())
            self->Place(DiseaseOfScenario()->CloneExistingTech(DiseaseLab::TechType(self->Params().techType), *chosen));
    };
    params->closeFunc = [self = QPointer(this)] {
        if (self)
            self->Draw();
    };
    Stack("UIScenarioEditor_TechSelection_Window", params);
}

void UIScenarioEditor_TechList_Window::ClickBack() {
    OpenScreen("UIScenarioEditor_DiseaseLab_Window", {}, 0);
}
