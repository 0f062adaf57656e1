/*
 * Fills the shared item list with the scenario's custom events and carries out the buttons'
 * actions on them. `Items` sorts the lab's own list before the base class asks `LendRow` for each
 * row, so a row's number is also the event's index in the lab. Adding and duplicating change the
 * lab first and then redraw by id, which finds the event wherever sorting has put it. Deleting
 * waits for a question and then redraws with nothing chosen.
 */
#include "editor/lists/UIScenarioEditor_EventsList_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/UIScenarioEditor_EventItem.h"
#include "platform/Log.h"
#include "platform/QmlType.h"
#include "shell/Quillmere.h"
#include "shell/pools/AssetPoolManager.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_EventsList_Window)

namespace {
// Null when there is no application instance, no open scenario or no events lab; callers treat
// that as an empty list.
EventsLab* EventsOfScenario() {
    auto* quillmere = Quillmere::instance;
    const auto& scenario = quillmere ? quillmere->CurrentScenario() : nullptr;
    return scenario ? scenario->eventsLab.get() : nullptr;
}

// An event without a name gets an empty id, which `Draw` never matches, so such an event cannot be
// chosen again by id after a redraw.
QString IdOf(const CustomEventData& event) {
    return event.customEvent().name.value_or(QString());
}
} // namespace

CustomEventData* UIScenarioEditor_EventsList_Window::Selected() const {
    EventsLab* lab = EventsOfScenario();
    const int index = SelectedRow();
    // The bounds are checked against the lab as it is now, which may hold fewer events than when
    // the rows were drawn.
    return lab && index >= 0 && index < int(lab->events.size()) ? lab->events[std::size_t(index)].get() : nullptr;
}

QString UIScenarioEditor_EventsList_Window::Title() const {
    return CLocalisationManager::GetText(CustomScenario::GetLabName(Lab::Type::EventsLab));
}

void UIScenarioEditor_EventsList_Window::FillFromParams() {
    DrawAndShow(Params().preselectedEvent);
}

std::vector<UIScenarioEditor_ItemList_Window::Row> UIScenarioEditor_EventsList_Window::Items() {
    std::vector<Row> rows;
    EventsLab* lab = EventsOfScenario();
    if (!lab)
        return rows;
    // This has to come before the rows are built, because `LendRow`, `Selected` and `ClickEdit`
    // all use the row number as an index into this same list.
    lab->SortByTitle();
    // Custom event titles are shown as stored.
    for (const auto& event : lab->events)
        rows.push_back({IdOf(*event), event->title->value});
    return rows;
}

QQuickItem* UIScenarioEditor_EventsList_Window::LendRow(int index, bool selected) {
    EventsLab* lab = EventsOfScenario();
    auto* pools = AssetPoolManager::WithDefaultPools(this);
    if (!lab || !pools || index >= int(lab->events.size()))
        return nullptr;
    UIScenarioEditor_EventItem* row = nullptr;
    try {
        row = pools->Get<UIScenarioEditor_EventItem>();
    } catch (const std::exception& error) {
        // A missing row is logged and left out, and the rest of the list is still drawn.
        qCWarning(logWindows) << "No event row to show:" << error.what();
        return nullptr;
    }
    row->Init(index, lab->events[std::size_t(index)].get(), selected);
    // The tap is wired to a position, which holds only until the next redraw; `Draw` drops the
    // wiring before it lends rows again.
    WireTap(row->onSelect, index);
    row->Activate(itemHolder);
    // Remembered so that `ReturnRows` can hand back exactly the rows lent here.
    eventItems.emplace_back(row);
    return row;
}

void UIScenarioEditor_EventsList_Window::MarkRow(QQuickItem* row, bool selected) {
    if (auto* item = qobject_cast<UIScenarioEditor_EventItem*>(row))
        item->ToggleSelected(selected);
}

void UIScenarioEditor_EventsList_Window::ReturnRows() {
    // One by one: another list of events, opened before this one is gone, keeps its own rows.
    if (auto* pools = AssetPoolManager::instance)
        for (const auto& row : eventItems)
            if (row)
                pools->Reset(row);
    // Forgotten even when no pool manager is left, so no row is handed back twice.
    eventItems.clear();
}

void UIScenarioEditor_EventsList_Window::ClickAddNewEvent() {
    if (EventsLab* lab = EventsOfScenario())
        DrawAndShow(IdOf(*lab->AddNewEvent()));
}

void UIScenarioEditor_EventsList_Window::ClickDuplicateEvent() {
    // A selected event implies that the lab exists, so it needs no second check. The copy, not the
    // original, ends up chosen.
    if (CustomEventData* event = Selected())
        DrawAndShow(IdOf(*EventsOfScenario()->DuplicateEvent(*event)));
}

void UIScenarioEditor_EventsList_Window::ClickDeleteEvent() {
    CustomEventData* event = Selected();
    if (!event)
        return;
    Ask(CLocalisationManager::GetText(QStringLiteral("UI_Delete_Event_Trigger_Warning_Text")),
        [doomed = event](UIScenarioEditor_ItemList_Window* self) {
            if (EventsLab* lab = EventsOfScenario())
                lab->DeleteEvent(doomed);
            self->ClearChoice();
        });
}

void UIScenarioEditor_EventsList_Window::ClickDeleteAllEvents() {
    // Goes by the rows last drawn, the same test that `canDeleteAll` offers to QML.
    if (Empty())
        return;
    Ask(CLocalisationManager::GetText(QStringLiteral("UI_Delete_Event_Trigger_Warning_Text")),
        [](UIScenarioEditor_ItemList_Window* self) {
            if (EventsLab* lab = EventsOfScenario())
                lab->DeleteAllEvents();
            self->ClearChoice();
        });
}

void UIScenarioEditor_EventsList_Window::ClickEdit() {
    if (!Selected())
        return;
    qCDebug(logWindows).noquote() << "----selectedItemIndex:" << SelectedRow();
    auto params = std::make_shared<UIScenarioEditor_EventCore_WindowParams>();
    // The editor receives an index and not an id, which works because the lab's list was left in
    // the order of the rows.
    params->eventIndex = SelectedRow();
    OpenScreen("UIScenarioEditor_EventCore_Window", params, 1);
}

void UIScenarioEditor_EventsList_Window::ClickBack() {
    OpenScreen("UIScenarioEditor_EventsLab_Window", {}, -1);
}
