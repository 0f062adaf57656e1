/*
 * Shows one event of the current scenario at a time, one sub-section after another: settings as
 * pooled widgets, conditions and outcomes as block lists edited through BlockListEditor. LoadEvent
 * copies the event into the blocks, and SaveCurrentEvent writes them back after each block change
 * and before the window moves on or closes. After a load, DrawButtons and then RedrawComponents
 * must run, since the load leaves the editor without a panel. The event is held by a bare pointer,
 * so Current checks that the scenario it came from is still the open one.
 */
#include "event_editor/windows/UIScenarioEditor_EventCore_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/pages/CompactMenuButton.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/WidgetPools.h"
#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "event_editor/windows/SubSectionWidgets.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_EventCore_Window)

UIScenarioEditor_EventCore_Window* UIScenarioEditor_EventCore_Window::instance = nullptr;

namespace {
// The shared pointer keeps the scenario alive while the caller works with it; the result is null
// when there is no shell.
std::shared_ptr<CustomScenario> Scenario() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
}
} // namespace

void UIScenarioEditor_EventCore_Window::FillFromParams() {
    instance = this;
    // The context is made first, because the blocks and the editor are built on a reference to it.
    context = std::make_unique<EventCatalogueContext>(Scenario());
    blocks = std::make_unique<EventBlocks>(*context);
    editor = std::make_unique<BlockListEditor>(*context);
    // The callbacks hold a guarded pointer, so one that runs after the window has been destroyed
    // does nothing.
    const QPointer<UIScenarioEditor_EventCore_Window> self(this);
    // The event is written first, so that the rows drawn after it read what was saved.
    eventSubscriptions.push_back(blocks->Changed.Add([self] {
        if (self)
            self->SaveCurrentEvent();
    }));
    // All three panels are watched from the start, since RedrawComponents later switches the
    // editor between them.
    for (BlockPanel* panel : std::initializer_list<BlockPanel*>{&blocks->global, &blocks->local, &blocks->outcomes})
        editor->Watch(*panel);
    eventSubscriptions.push_back(editor->RowsChanged.Add([self] {
        if (self) {
            Q_EMIT self->rowsChanged();
            Q_EMIT self->selectionChanged();
        }
    }));
    eventSubscriptions.push_back(editor->SelectionChanged.Add([self] {
        if (self)
            Q_EMIT self->selectionChanged();
    }));

    eventIndex = Params().eventIndex;
    LoadEvent();
    const int groups = currentCustomEvent ? static_cast<int>(currentCustomEvent->subSections.size()) : 0;
    // The wanted group is clamped once the event is loaded and its groups can be counted: index 7
    // of 5 groups becomes 4, and without an event it is 0.
    currentGroup = std::clamp(Params().startLabSubSectionIndex, 0, std::max(0, groups - 1));
    DrawButtons();
    RedrawComponents(true);
    Q_EMIT titleChanged();
}

// The title subscription and the editor's panel are let go before the event pointer moves on, so
// neither stays bound to the former event during the load.
void UIScenarioEditor_EventCore_Window::LoadEvent() {
    titleSubscription = {};
    currentCustomEvent = nullptr;
    editor->Show(nullptr, {});
    const std::shared_ptr<CustomScenario> scenario = Scenario();
    // Remembered even when null, so that GainFocus can tell an unchanged absence of a scenario
    // from a swap.
    shownScenario = scenario;
    context->SetScenario(scenario);
    EventsLab* lab = scenario ? scenario->eventsLab.get() : nullptr;
    const int index = eventIndex;
    // With no lab or an index out of range, the blocks are loaded from an empty event, so nothing
    // of the former one stays in view, and currentCustomEvent remains null.
    if (!lab || index < 0 || index >= static_cast<int>(lab->events.size())) {
        blocks->Load(GameEvent());
        return;
    }
    currentCustomEvent = lab->events[static_cast<std::size_t>(index)].get();
    blocks->Load(currentCustomEvent->customEvent());
    const QPointer<UIScenarioEditor_EventCore_Window> self(this);
    titleSubscription = currentCustomEvent->title->AddOnChanged([self](Property*) {
        if (!self || !self->currentCustomEvent)
            return;
        // A rename reaches the event's own triggers too; the blocks show them as they now are.
        self->blocks->Load(self->currentCustomEvent->customEvent());
        self->RefreshTitle();
    });
    RefreshTitle();
}

// True only while an event is loaded and the open scenario is the very object it was loaded from.
// An expired shownScenario locks to null and cannot match, as the open scenario must be non-null.
// Saving, adding and editing depend on this check before they touch the event.
bool UIScenarioEditor_EventCore_Window::Current() const {
    const std::shared_ptr<CustomScenario> scenario = Scenario();
    return currentCustomEvent && scenario && scenario == shownScenario.lock();
}

void UIScenarioEditor_EventCore_Window::Refresh() {
    if (!blocks)
        return;
    // Pending input goes to the properties and the blocks to the event before the reload; the
    // other way round, the reload would overwrite them.
    CommitPending();
    SaveCurrentEvent();
    LoadEvent();
    DrawButtons();
    RedrawComponents(false);
}

void UIScenarioEditor_EventCore_Window::GainFocus() {
    EditorScreen::GainFocus();
    // Nothing is reloaded while the event is still current, or when there was no event and the
    // scenario is the same. Otherwise the event at the same index of the new scenario is loaded,
    // without a save, because the blocks belong to the old one.
    if (!blocks || Current() || (!currentCustomEvent && Scenario() == shownScenario.lock()))
        return;
    LoadEvent();
    Q_EMIT titleChanged();
    DrawButtons();
    RedrawComponents(false);
}

void UIScenarioEditor_EventCore_Window::RefreshTitle() {
    // A rename sorts the events anew; the shown one keeps its place in the new order.
    if (const auto scenario = Scenario(); currentCustomEvent && scenario && scenario->eventsLab) {
        const auto& events = scenario->eventsLab->events;
        const auto found = std::find_if(events.begin(), events.end(),
                                        [this](const auto& event) { return event.get() == currentCustomEvent; });
        // If the shown event moves from index 2 to 0, eventIndex becomes 0, so the position text
        // and the next step count from its new place.
        if (found != events.end())
            eventIndex = static_cast<int>(found - events.begin());
    }
    // The event's own title, as stored, in one form from opening through every rename, as the item pages show
    // theirs; an untitled event is named by the screen.
    const QString own = currentCustomEvent ? currentCustomEvent->title->value : QString();
    // Trimming serves only the test for blankness; a title that has text is shown with its spaces.
    title = own.trimmed().isEmpty() ? CLocalisationManager::GetText(QStringLiteral("UI_Event_Editor")) : own;
    Q_EMIT titleChanged();
}

// Builds shownGroups, which maps a menu position to a sub-section index. If group 1 of 5 is
// hidden, it holds 0, 2, 3, 4, and position 1 means group 2. ClickGroup and SelectedGroup
// translate through it, so it must be filled before the menu is drawn.
void UIScenarioEditor_EventCore_Window::DrawButtons() {
    shownGroups.clear();
    if (currentCustomEvent)
        for (int i = 0; i < static_cast<int>(currentCustomEvent->subSections.size()); ++i) {
            const LabSubSection& group = currentCustomEvent->subSections[i];
            if (Requirement::DoesMatch(Scenario().get(), &group.properties, &group.showRequirements))
                shownGroups.push_back(i);
        }
    if (auto* pools = UIScenarioEditor_CacheManager::For(this)) {
        static const std::vector<LabSubSection> none;
        pools->ResetEventButtons(this);
        menu.Draw([this, pools] { return CompactMenuButton(pools->eventButtons.Take(this, buttonHolder)); },
                  SideMenu::Shown(currentCustomEvent ? currentCustomEvent->subSections : none, shownGroups),
                  SelectedGroup(),
                  [self = QPointer(this)](int position) {
                      if (self)
                          self->ClickGroup(position);
                  });
    }
    Q_EMIT menuChanged();
}

QStringList UIScenarioEditor_EventCore_Window::GroupTags() const {
    QStringList tags;
    for (int index : shownGroups)
        tags << currentCustomEvent->subSections[index].id;
    return tags;
}

// Gives a menu position, or -1 when the current group is not among those shown.
int UIScenarioEditor_EventCore_Window::SelectedGroup() const {
    const auto found = std::find(shownGroups.begin(), shownGroups.end(), currentGroup);
    return found == shownGroups.end() ? -1 : static_cast<int>(found - shownGroups.begin());
}

// The group index is read directly as a Section, so the enumerators must follow the order of the
// event's sub-sections. An index outside the range counts as general settings, which has no block
// panel.
UIScenarioEditor_EventCore_Window::Section UIScenarioEditor_EventCore_Window::CurrentSection() const {
    return currentGroup >= GeneralSettings && currentGroup <= AdvancedSettings ? static_cast<Section>(currentGroup)
                                                                               : GeneralSettings;
}

QString UIScenarioEditor_EventCore_Window::NameNotice() const {
    const auto scenario = Scenario();
    if (!currentCustomEvent || !scenario || !scenario->eventsLab ||
        !scenario->eventsLab->NameHeldByAnother(currentCustomEvent->title->value, currentCustomEvent))
        return {};
    return CLocalisationManager::GetText(QStringLiteral("UI_Event_Name_Shared"));
}

// Reads the event as saved, not the blocks, and returns localisation tags. Sections other than the
// two condition ones give none.
QStringList UIScenarioEditor_EventCore_Window::KeptConditionTags(const GameEvent& event, Section section) {
    const auto filled = [](const auto& list) { return list && !list->empty(); };
    // Both values must reach 1: a roll of 1 with a chance of 0 adds no tag.
    const auto gated = [](const auto& condition) { return condition.randomRoll >= 1 && condition.randomChance >= 1; };
    QStringList tags;
    if (section == GlobalConditions && event.diseaseCondition) {
        const DiseaseCondition& condition = *event.diseaseCondition;
        if (filled(condition.eventsFired) || filled(condition.eventsNotFired))
            tags << QStringLiteral("UI_Event_Kept_Events");
        // An empty list of researched technologies, unlike none, asks that none is evolved.
        if (condition.techResearched || filled(condition.techNotResearched) || filled(condition.preemptiveTech))
            tags << QStringLiteral("UI_Event_Kept_Technologies");
        if (gated(condition))
            tags << QStringLiteral("UI_Event_Kept_Random");
    } else if (section == LocalConditions) {
        if (event.countryCondition && filled(event.countryCondition->parameterConditions))
            tags << QStringLiteral("UI_Event_Kept_Country");
        if (event.localCondition && gated(*event.localCondition))
            tags << QStringLiteral("UI_Event_Kept_Random");
    }
    return tags;
}

QString UIScenarioEditor_EventCore_Window::KeptNote() const {
    if (!currentCustomEvent)
        return {};
    const QStringList tags = KeptConditionTags(currentCustomEvent->customEvent(), CurrentSection());
    if (tags.isEmpty())
        return {};
    QString note = CLocalisationManager::GetText(QStringLiteral("UI_Event_Kept_Conditions"));
    for (const QString& tag : tags)
        note += u"\n• " + CLocalisationManager::GetText(tag);
    return note;
}

bool UIScenarioEditor_EventCore_Window::IsConditionEditor() const {
    return currentCustomEvent && ShownPanel() != nullptr;
}

// Null for the settings sections. RedrawComponents takes that as the sign to place widgets, and
// the Add and Edit clicks as the sign to do nothing.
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

// Takes a menu position, not a group index. Pending input is committed first, because
// RedrawComponents then clears the list of widgets that CommitPending walks.
void UIScenarioEditor_EventCore_Window::ClickGroup(int position) {
    if (position < 0 || position >= static_cast<int>(shownGroups.size()))
        return;
    CommitPending();
    currentGroup = shownGroups[position];
    menu.Select(position);
    Q_EMIT menuChanged();
    RedrawComponents(true);
}

// The subscriptions are dropped before the pool resets the widgets, so a change reported during
// the reset cannot start another redraw. A redraw caused by a widget's own change passes false,
// which leaves the scroll position alone.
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
        const QPointer<UIScenarioEditor_EventCore_Window> self(this);
        components = PlaceSubSectionWidgets(
            this, itemHolder, currentCustomEvent->subSections[currentGroup], Scenario().get(),
            [self] {
                if (self)
                    self->RedrawComponents(false);
            },
            componentSubscriptions);
    }
    // This runs for settings sections too; their null panel clears the list left by the section
    // before.
    editor->Show(ShownPanel(), CurrentPlace());
    if (isAutoScroll)
        ScrollToIndex(1, 0);
}

void UIScenarioEditor_EventCore_Window::RedrawRows() {
    editor->SetPlace(CurrentPlace());
    editor->Redraw();
}

// Settings sections also come out as Local, which has no effect there because they show no panel
// to add to.
BlockListEditor::Place UIScenarioEditor_EventCore_Window::CurrentPlace() const {
    BlockListEditor::Place place;
    place.scope = CurrentSection() == GlobalConditions ? ExpressionMenu::Scope::Global
                  : CurrentSection() == Outcomes       ? ExpressionMenu::Scope::Outcome
                                                       : ExpressionMenu::Scope::Local;
    place.simpleMode = currentCustomEvent && currentCustomEvent->isSimpleMode();
    place.eventIsLocal = CurrentEventIsLocal();
    return place;
}

// Looks at the saved event, so a block edit counts once SaveCurrentEvent has written it. Parameter
// conditions in the country condition make the event local just as those in the local condition
// do.
bool UIScenarioEditor_EventCore_Window::CurrentEventIsLocal() const {
    if (!currentCustomEvent)
        return false;
    const GameEvent& event = currentCustomEvent->customEvent();
    const auto has = [](const auto& condition) {
        return condition && condition->parameterConditions && !condition->parameterConditions->empty();
    };
    return has(event.localCondition) || has(event.countryCondition);
}

// The editor exists only after FillFromParams, so this and the getters below answer with an empty
// or negative result until then.
QVariantList UIScenarioEditor_EventCore_Window::Rows() const {
    return editor ? editor->Rows() : QVariantList();
}

int UIScenarioEditor_EventCore_Window::SelectedRow() const {
    return editor ? editor->SelectedRow() : -1;
}

void UIScenarioEditor_EventCore_Window::ClickRow(int row) {
    if (editor)
        editor->ClickRow(row);
}

bool UIScenarioEditor_EventCore_Window::CanMove() const {
    return editor && editor->CanMove();
}

bool UIScenarioEditor_EventCore_Window::CanDuplicate() const {
    return editor && editor->CanDuplicate();
}

bool UIScenarioEditor_EventCore_Window::CanEdit() const {
    return editor && editor->CanEdit();
}

void UIScenarioEditor_EventCore_Window::ClickMoveUp() {
    editor->MoveUp();
}

void UIScenarioEditor_EventCore_Window::ClickMoveDown() {
    editor->MoveDown();
}

void UIScenarioEditor_EventCore_Window::ClickDuplicate() {
    editor->Duplicate();
}

void UIScenarioEditor_EventCore_Window::ClickDelete() {
    editor->Delete();
}

void UIScenarioEditor_EventCore_Window::ClickAdd() {
    if (!Current() || !ShownPanel())
        return;
    // The place is read afresh, since the event may have gained its first local condition, or lost
    // its last, since the section was drawn.
    editor->SetPlace(CurrentPlace());
    editor->Add();
}

void UIScenarioEditor_EventCore_Window::ClickEdit() {
    if (!Current() || !ShownPanel())
        return;
    editor->SetPlace(CurrentPlace());
    editor->Edit();
}

int UIScenarioEditor_EventCore_Window::EventCount() const {
    const auto scenario = Scenario();
    return scenario && scenario->eventsLab ? static_cast<int>(scenario->eventsLab->events.size()) : 0;
}

QString UIScenarioEditor_EventCore_Window::EventPosition() const {
    QString text = CLocalisationManager::GetText(QStringLiteral("UI_Event_Position"));
    // The index counts from 0 and the text from 1: index 0 of 12 events fills in 1 and 12.
    return text.replace(QStringLiteral("{0}"), QString::number(eventIndex + 1))
        .replace(QStringLiteral("{1}"), QString::number(EventCount()));
}

// The step waits in eventChange until the fade out has finished. A step of 0 skips the fade and
// simply saves and reloads the event at the present index.
void UIScenarioEditor_EventCore_Window::ChangeEventIndex(int change) {
    eventChange = change;
    if (change == 0)
        return DoChangeEvent();
    QuickFadeOut();
}

void UIScenarioEditor_EventCore_Window::QuickFadeOutComplete() {
    DoChangeEvent();
    QuickFadeIn();
}

// Saves the old event before the index moves, then loads the new one and stays on the same kind of
// section.
void UIScenarioEditor_EventCore_Window::DoChangeEvent() {
    CommitPending();
    SaveCurrentEvent();
    const int count = EventCount();
    if (count == 0)
        return;
    eventIndex += eventChange;
    eventChange = 0;
    // The index wraps to the far end, not by remainder: with 12 events, -1 from 0 gives 11, +1
    // from 11 gives 0, and +5 from 10 also gives 0.
    if (eventIndex < 0)
        eventIndex = count - 1;
    if (eventIndex >= count)
        eventIndex = 0;
    // The section is remembered by id, since its index belongs to this event alone, and is read
    // before LoadEvent replaces the event. If the new event has no section by that id, its first
    // one is shown.
    const QString shownId =
        currentCustomEvent && currentGroup < static_cast<int>(currentCustomEvent->subSections.size())
            ? currentCustomEvent->subSections[currentGroup].id
            : QString();
    LoadEvent();
    currentGroup = 0;
    if (currentCustomEvent)
        for (int i = 0; i < static_cast<int>(currentCustomEvent->subSections.size()); ++i)
            if (currentCustomEvent->subSections[i].id == shownId)
                currentGroup = i;
    DrawButtons();
    RedrawComponents(true);
    Q_EMIT titleChanged();
}

void UIScenarioEditor_EventCore_Window::SaveCurrentEvent() {
    // After a swap the old event may be gone; its edits were written before the menu that swapped it opened.
    if (!blocks || !Current())
        return;
    // Only a WriteBack that returns true marks the scenario dirty, so saving on every step or loss
    // of focus does not by itself count as a change.
    if (blocks->WriteBack(currentCustomEvent->customEvent()))
        Scenario()->SetDirty();
}

// Makes the widgets apply input they still hold, and so must run before a save or a change of
// event. In block sections the list is empty and nothing happens.
void UIScenarioEditor_EventCore_Window::CommitPending() {
    for (auto* widget : components)
        widget->CommitPending();
}

void UIScenarioEditor_EventCore_Window::LoseFocus1() {
    CommitPending();
    SaveCurrentEvent();
}

// Waits a frame before measuring, so that the redrawn content has had a chance to be laid out.
// Here 1 is the top and 0 the bottom: content of 900 in a view of 300 has a range of 600, so 1
// scrolls to 0 and 0.25 to 450. Content shorter than the view has a range of 0.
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
    // The name is read after the commit, so a rename still pending in a widget is the one the list
    // looks for.
    if (Current())
        params->preselectedEvent = currentCustomEvent->customEvent().name.value_or(QString());
    OpenScreen("UIScenarioEditor_EventsList_Window", params, -1);
}

void UIScenarioEditor_EventCore_Window::FinaliseDestroy() {
    // Saving comes first, while the event pointer and the blocks are still in place.
    SaveCurrentEvent();
    componentSubscriptions.clear();
    components.clear();
    // Cut before the editor is emptied, so that clearing its panel raises no signals from a window
    // that is closing.
    eventSubscriptions.clear();
    titleSubscription = {};
    if (editor)
        editor->Show(nullptr, {});
    // Another window may have taken over the static pointer by now, so it is cleared only when it
    // still names this one.
    if (instance == this)
        instance = nullptr;
    menu.Clear();
    if (auto* pools = UIScenarioEditor_CacheManager::instance) {
        pools->Widgets()->ResetItems(this);
        pools->ResetEventButtons(this);
    }
    EditorScreen::FinaliseDestroy();
}
