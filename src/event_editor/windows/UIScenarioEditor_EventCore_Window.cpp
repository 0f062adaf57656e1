#include "event_editor/windows/UIScenarioEditor_EventCore_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/WidgetPools.h"
#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_EventCore_Window)

namespace {
std::shared_ptr<CustomScenario> Scenario() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
}
} // namespace

void UIScenarioEditor_EventCore_Window::FillFromParams() {
    blocks = std::make_unique<EventBlocks>(SyntaxContext::None());
    const QPointer<UIScenarioEditor_EventCore_Window> self(this);
    eventSubscriptions.push_back(blocks->Changed.Add([self] {
        if (!self)
            return;
        self->SaveCurrentEvent();
        self->RedrawRows();
    }));
    for (BlockPanel* panel : std::initializer_list<BlockPanel*>{&blocks->global, &blocks->local, &blocks->outcomes})
        eventSubscriptions.push_back(panel->BlockRemoved.Add([self](const Block* doomed) {
            if (!self)
                return;
            // QML may read the rows at any time; none may point at a block that is going.
            self->rows.clear();
            if (self->selectedBlock == doomed)
                self->selectedBlock = nullptr;
        }));

    LoadEvent();
    const int groups = currentCustomEvent ? static_cast<int>(currentCustomEvent->subSections.size()) : 0;
    currentGroup = std::clamp(Params().startLabSubSectionIndex, 0, std::max(0, groups - 1));
    DrawButtons();
    RedrawComponents(true);
    Q_EMIT titleChanged();
}

void UIScenarioEditor_EventCore_Window::LoadEvent() {
    titleSubscription = {};
    currentCustomEvent = nullptr;
    selectedBlock = nullptr;
    rows.clear();
    const std::shared_ptr<CustomScenario> scenario = Scenario();
    shownScenario = scenario;
    EventsLab* lab = scenario ? scenario->eventsLab.get() : nullptr;
    const int index = Params().eventIndex;
    if (!lab || index < 0 || index >= static_cast<int>(lab->events.size())) {
        blocks->Load(GameEvent());
        return;
    }
    currentCustomEvent = lab->events[static_cast<std::size_t>(index)].get();
    blocks->Load(currentCustomEvent->customEvent());
    const QPointer<UIScenarioEditor_EventCore_Window> self(this);
    titleSubscription = currentCustomEvent->title->AddOnChanged([self](Property*) {
        if (self)
            self->RefreshTitle();
    });
    title = currentCustomEvent->title->value;
}

bool UIScenarioEditor_EventCore_Window::Current() const {
    const std::shared_ptr<CustomScenario> scenario = Scenario();
    return currentCustomEvent && scenario && scenario == shownScenario.lock();
}

void UIScenarioEditor_EventCore_Window::GainFocus() {
    EditorScreen::GainFocus();
    if (!blocks || Current() || (!currentCustomEvent && Scenario() == shownScenario.lock()))
        return;
    LoadEvent();
    Q_EMIT titleChanged();
    DrawButtons();
    RedrawComponents(false);
}

void UIScenarioEditor_EventCore_Window::RefreshTitle() {
    title = CLocalisationManager::GetText(QStringLiteral("UI_Event_Editor")) + QStringLiteral(" - ") +
            (currentCustomEvent ? currentCustomEvent->title->value : QString());
    Q_EMIT titleChanged();
}

void UIScenarioEditor_EventCore_Window::DrawButtons() {
    shownGroups.clear();
    if (currentCustomEvent)
        for (int i = 0; i < static_cast<int>(currentCustomEvent->subSections.size()); ++i) {
            const LabSubSection& group = currentCustomEvent->subSections[i];
            if (Requirement::DoesMatch(Scenario().get(), &group.properties, &group.showRequirements))
                shownGroups.push_back(i);
        }
    Q_EMIT menuChanged();
}

QStringList UIScenarioEditor_EventCore_Window::GroupTags() const {
    QStringList tags;
    for (int index : shownGroups)
        tags << currentCustomEvent->subSections[index].id;
    return tags;
}

int UIScenarioEditor_EventCore_Window::SelectedGroup() const {
    const auto found = std::find(shownGroups.begin(), shownGroups.end(), currentGroup);
    return found == shownGroups.end() ? -1 : static_cast<int>(found - shownGroups.begin());
}

UIScenarioEditor_EventCore_Window::Section UIScenarioEditor_EventCore_Window::CurrentSection() const {
    return currentGroup >= GeneralSettings && currentGroup <= AdvancedSettings ? static_cast<Section>(currentGroup)
                                                                               : GeneralSettings;
}

bool UIScenarioEditor_EventCore_Window::IsConditionEditor() const {
    return currentCustomEvent && ShownPanel() != nullptr;
}

BlockPanel* UIScenarioEditor_EventCore_Window::ShownPanel() const {
    if (!blocks)
        return nullptr;
    switch (CurrentSection()) {
    case GlobalConditions:
        return &blocks->global;
    case LocalConditions:
        return &blocks->local;
    case Outcomes:
        return &blocks->outcomes;
    default:
        return nullptr;
    }
}

QString UIScenarioEditor_EventCore_Window::SectionHelpTag() const {
    switch (CurrentSection()) {
    case GlobalConditions:
        return QStringLiteral("Help_Event_Global_Conditions");
    case LocalConditions:
        return QStringLiteral("Help_Event_Local_Conditions");
    case Outcomes:
        return QStringLiteral("Help_Event_Outcomes");
    default:
        return {};
    }
}

void UIScenarioEditor_EventCore_Window::ClickGroup(int position) {
    if (position < 0 || position >= static_cast<int>(shownGroups.size()))
        return;
    CommitPending();
    currentGroup = shownGroups[position];
    Q_EMIT menuChanged();
    RedrawComponents(true);
}

void UIScenarioEditor_EventCore_Window::RedrawComponents(bool isAutoScroll) {
    componentSubscriptions.clear();
    components.clear();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    WidgetPools* widgets = pools ? pools->Widgets() : nullptr;
    if (widgets)
        widgets->ResetItems(this);
    // The block sub-sections hold one hidden property each; only the settings sub-sections draw widgets.
    if (widgets && currentCustomEvent && !ShownPanel() &&
        currentGroup < static_cast<int>(currentCustomEvent->subSections.size())) {
        const LabSubSection& group = currentCustomEvent->subSections[currentGroup];
        for (Property* property : group.properties) {
            if (!property->isShow ||
                !Requirement::DoesMatch(Scenario().get(), &group.properties, &property->showRequirements))
                continue;
            UIScenarioEditor_CompCore* widget = widgets->GetComponentItem(property->type, this);
            if (!widget)
                continue;
            widget->setParentItem(itemHolder);
            widget->setScale(1);
            widget->Init(property);
            widget->setVisible(true);
            const QPointer<UIScenarioEditor_EventCore_Window> self(this);
            componentSubscriptions.push_back(widget->AddOnChange([self](Property*) {
                if (self)
                    self->RedrawComponents(false);
            }));
            components.push_back(widget);
        }
    }
    selectedBlock = nullptr;
    RedrawRows();
    if (isAutoScroll)
        ScrollToIndex(1, 0);
}

void UIScenarioEditor_EventCore_Window::RedrawRows() {
    BlockPanel* panel = ShownPanel();
    rows = panel ? BlockRows::Of(*panel) : std::vector<BlockRow>{};
    if (selectedBlock && (!panel || !panel->Contains(selectedBlock)))
        selectedBlock = nullptr;
    Q_EMIT rowsChanged();
}

QVariantList UIScenarioEditor_EventCore_Window::Rows() const {
    return BlockRows::Describe(rows, selectedBlock, SyntaxContext::None());
}

int UIScenarioEditor_EventCore_Window::SelectedRow() const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].block == selectedBlock)
            return static_cast<int>(i);
    return -1;
}

void UIScenarioEditor_EventCore_Window::ClickRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    Block* block = rows[static_cast<std::size_t>(row)].block;
    selectedBlock = selectedBlock == block ? nullptr : block;
    Q_EMIT rowsChanged();
}

bool UIScenarioEditor_EventCore_Window::CanMove() const {
    return selectedBlock != nullptr;
}

bool UIScenarioEditor_EventCore_Window::CanDuplicate() const {
    BlockPanel* panel = ShownPanel();
    return selectedBlock && selectedBlock->CanDuplicate() && panel &&
           panel->FreeBlocks() >= selectedBlock->BlockCount();
}

void UIScenarioEditor_EventCore_Window::ClickMoveUp() {
    if (selectedBlock)
        selectedBlock->MoveUp();
}

void UIScenarioEditor_EventCore_Window::ClickMoveDown() {
    if (selectedBlock)
        selectedBlock->MoveDown();
}

void UIScenarioEditor_EventCore_Window::ClickDuplicate() {
    if (CanDuplicate())
        selectedBlock->Duplicate();
}

void UIScenarioEditor_EventCore_Window::ClickDelete() {
    if (!selectedBlock)
        return;
    const QPointer<UIScenarioEditor_EventCore_Window> self(this);
    Block* doomed = selectedBlock;
    Confirm(QStringLiteral("UI_Events_Delete_Warning"), [self, doomed] {
        // The block may have gone while the question was open; only a block still shown is deleted.
        if (!self || self->selectedBlock != doomed)
            return;
        self->selectedBlock = nullptr;
        doomed->Delete();
        self->RedrawRows();
    });
}

void UIScenarioEditor_EventCore_Window::SaveCurrentEvent() {
    // After a swap the old event may be gone; its edits were written before the menu that swapped it opened.
    if (!blocks || !Current())
        return;
    if (blocks->WriteBack(currentCustomEvent->customEvent()))
        Scenario()->SetDirty();
}

void UIScenarioEditor_EventCore_Window::CommitPending() {
    for (auto* widget : components)
        widget->CommitPending();
}

void UIScenarioEditor_EventCore_Window::LoseFocus1() {
    CommitPending();
    SaveCurrentEvent();
}

Routine UIScenarioEditor_EventCore_Window::ScrollToPositionCo(float pos) {
    co_await NextFrame();
    if (!scrollRect)
        co_return;
    const double range = std::max(0.0, scrollRect->property("contentHeight").toDouble() - scrollRect->height());
    scrollRect->setProperty("contentY", (1.0 - pos) * range);
}

void UIScenarioEditor_EventCore_Window::ClickBack() {
    CommitPending();
    SaveCurrentEvent();
    auto params = std::make_shared<UIScenarioEditor_EventsList_WindowParams>();
    if (Current())
        params->preselectedEvent = currentCustomEvent->customEvent().name.value_or(QString());
    OpenScreen("UIScenarioEditor_EventsList_Window", params, -1);
}

void UIScenarioEditor_EventCore_Window::FinaliseDestroy() {
    SaveCurrentEvent();
    componentSubscriptions.clear();
    components.clear();
    eventSubscriptions.clear();
    titleSubscription = {};
    rows.clear();
    selectedBlock = nullptr;
    if (auto* pools = UIScenarioEditor_CacheManager::instance; pools && pools->Widgets())
        pools->Widgets()->ResetItems(this);
    EditorScreen::FinaliseDestroy();
}
