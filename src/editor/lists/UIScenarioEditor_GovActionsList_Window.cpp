/*
 * Fills the shared item list with the government actions of one sub-group, which the window's
 * parameters name. Every step reaches the actions through `Core`, so the same code serves each
 * sub-group. `Items` sorts the core's own list, which makes a row's number the action's index
 * there; adding, importing and duplicating then redraw by id to find the new action's place. Rows
 * are borrowed from a shared cache under this window's name and go back the same way.
 */
#include "editor/lists/UIScenarioEditor_GovActionsList_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/GovActionsLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "platform/QmlType.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <QCollator>
#include <QPointer>

QML_TYPE(UIScenarioEditor_GovActionsList_Window)

namespace {
GovActionsLab* GovActionsOfScenario() {
    auto* quillmere = Quillmere::instance;
    const auto& scenario = quillmere ? quillmere->CurrentScenario() : nullptr;
    return scenario ? scenario->govActionsLab.get() : nullptr;
}

// The stored title goes through the localisation, so the label can differ from the text that the
// list is sorted by. The action must have a title property.
QString ShownTitle(const GovAction& action) {
    return CLocalisationManager::GetText(action.title->value, true);
}
} // namespace

// Looks the sub-group up afresh on each call; null when the scenario has no government actions
// lab.
GovActionsLabCore* UIScenarioEditor_GovActionsList_Window::Core() const {
    GovActionsLab* lab = GovActionsOfScenario();
    return lab ? lab->GetLabCore(GovAction::SubGroupType(Params().subGroupType)) : nullptr;
}

GovAction* UIScenarioEditor_GovActionsList_Window::Selected() const {
    GovActionsLabCore* core = Core();
    const int index = SelectedRow();
    // Tests the row against the core's present size, so an outdated choice gives null and not a
    // neighbour's action.
    return core && index >= 0 && index < int(core->govActions.size()) ? core->govActions[std::size_t(index)].get()
                                                                      : nullptr;
}

QString UIScenarioEditor_GovActionsList_Window::Title() const {
    // Joins the lab's translated name and the sub-group's name with a dash, so lists of different
    // sub-groups can be told apart.
    return CLocalisationManager::GetText(CustomScenario::GetLabName(Lab::Type::GovActionsLab)) + QStringLiteral(" - ") +
           GovActionsLab::GetSubTypeName(GovAction::SubGroupType(Params().subGroupType));
}

void UIScenarioEditor_GovActionsList_Window::FillFromParams() {
    presetId = Params().preselectedGovAction;
    if (GovActionsLab* lab = GovActionsOfScenario())
        lab->currentSubGroupType = GovAction::SubGroupType(Params().subGroupType);
    DrawAndShow(presetId);
}

std::vector<UIScenarioEditor_ItemList_Window::Row> UIScenarioEditor_GovActionsList_Window::Items() {
    std::vector<Row> rows;
    GovActionsLabCore* core = Core();
    if (!core)
        return rows;
    // The lab's own list is sorted, so the page of one action and the saved file follow the same order.
    const QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    // A stable sort keeps actions with equal titles in the same order from one redraw to the next.
    // The collator is fixed to US English, so the order does not change with the player's
    // language.
    std::stable_sort(core->govActions.begin(), core->govActions.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a->title->value, b->title->value) < 0;
    });
    for (const auto& action : core->govActions)
        rows.push_back({action->id->value, ShownTitle(*action)});
    return rows;
}

QQuickItem* UIScenarioEditor_GovActionsList_Window::LendRow(int index, bool selected) {
    GovActionsLabCore* core = Core();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    UIScenarioEditor_GovActionItem* row =
        core && pools && index < int(core->govActions.size()) ? pools->govActionItems.Take(this, itemHolder) : nullptr;
    if (!row)
        return nullptr;
    row->Init(index, core->govActions[std::size_t(index)].get(), selected);
    // `index` is the position in the list just sorted, and the wiring lasts until the next redraw
    // replaces it.
    WireTap(row->onClick, index);
    return row;
}

void UIScenarioEditor_GovActionsList_Window::MarkRow(QQuickItem* row, bool selected) {
    // The cast gives null for a row of another kind, which is then left alone.
    if (auto* item = qobject_cast<UIScenarioEditor_GovActionItem*>(row))
        item->ToggleSelected(selected);
}

void UIScenarioEditor_GovActionsList_Window::ReturnRows() {
    // The cache knows which rows were taken for this window, so passing `this` is enough and no
    // list of them is kept here.
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetGovActionItems(this);
}

void UIScenarioEditor_GovActionsList_Window::ClickAddNewGovAction() {
    // The new action is sorted in by its title, so its row is found by id and not assumed to be
    // the last.
    if (GovActionsLabCore* core = Core())
        DrawAndShow(core->AddNewGovAction()->id->value);
}

void UIScenarioEditor_GovActionsList_Window::ClickImportGovActions() {
    auto params = std::make_shared<UIScenarioEditor_GovActionSelection_WindowParams>();
    // The standard built-in actions are offered whichever sub-group is shown.
    for (const auto& action : GovActionsLab::masterGovActions[GovAction::SubGroupType::STANDARD])
        params->govActions.push_back(action.get());
    // The box can outlast this window, hence the guarded pointer. Choosing copies the built-in
    // action into the sub-group shown here and leaves the original as it is.
    params->onSelect = [self = QPointer(this)](GovAction* chosen) {
        if (self && chosen)
            if (GovActionsLabCore* core = self->Core())
                self->DrawAndShow(core->DuplicateGovAction(*chosen)->id->value);
    };
    params->closeFunc = [self = QPointer(this)] {
        if (self)
            self->Draw();
    };
    Stack("UIScenarioEditor_GovActionSelection_Window", params);
}

void UIScenarioEditor_GovActionsList_Window::ClickDuplicateGovAction() {
    // `Selected` gives an action only when `Core` exists, so the second call to `Core` goes
    // unchecked.
    if (GovAction* action = Selected())
        DrawAndShow(Core()->DuplicateGovAction(*action)->id->value);
}

void UIScenarioEditor_GovActionsList_Window::ClickDeleteGovAction() {
    GovAction* action = Selected();
    if (!action)
        return;
    QString message = CLocalisationManager::GetText(QStringLiteral("UI_Gov_Action_Delete"));
    // The title takes the place of each %s in the translated question; a text without one is shown
    // as it is.
    message.replace(QStringLiteral("%s"), ShownTitle(*action));
    Ask(message, [doomed = action](UIScenarioEditor_ItemList_Window* window) {
        // The cast holds because `Ask` hands back the very window that asked.
        auto* self = static_cast<UIScenarioEditor_GovActionsList_Window*>(window);
        // The lab ignores an action that has gone meanwhile.
        if (GovActionsLabCore* core = self->Core())
            core->DeleteGovAction(doomed);
        self->ClearChoice();
    });
}

void UIScenarioEditor_GovActionsList_Window::ClickEdit() {
    if (!Selected())
        return;
    auto params = std::make_shared<UIScenarioEditor_GovActionCore_WindowParams>();
    // The index means something only within its sub-group, so both numbers travel together.
    params->subGroupType = Params().subGroupType;
    params->govActionIndex = SelectedRow();
    OpenScreen("UIScenarioEditor_GovActionCore_Window", params, 1);
}

void UIScenarioEditor_GovActionsList_Window::ClickBack() {
    OpenScreen("UIScenarioEditor_GovActionsLab_Window", {}, -1);
}
