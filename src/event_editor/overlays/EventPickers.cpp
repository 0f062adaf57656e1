/*
 * Supplies the headings, rows and click handling of five list pickers used while an event is
 * edited. Two of them act as menus: a row carries an enum's number, the click turns it back into
 * the enum, and the opener's callback is set to run on closing. The other three are sets of
 * switches whose clicks edit the list held in their own params. The complexity filter passes each
 * change on at once, while the two trigger pickers hand their list over in FinaliseDestroy. The
 * trigger pickers must work out `missing` before they draw, since their rows are built from it.
 */
#include "event_editor/overlays/EventPickers.h"

#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventsLab.h"
#include "document/labs/Tech.h"
#include "document/properties/ValueProperties.h"
#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_Comp_Event_FilterComplexity_Window)
QML_TYPE(UIScenarioEditor_Comp_Event_SelectConditionType_Window)
QML_TYPE(UIScenarioEditor_Comp_Event_ConditionType_Window)
QML_TYPE(UIScenarioEditor_Event_Condition_SelectEventTriggers_Window)
QML_TYPE(UIScenarioEditor_Event_Condition_SelectTechTriggers_Window)

namespace {
QString Text(const QString& tag) {
    return CLocalisationManager::GetText(tag);
}

// Null when there is no shell instance or no current scenario, so callers must test the result
// before using it.
std::shared_ptr<CustomScenario> Scenario() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
}

using Known = std::vector<std::pair<QString, QString>>;

/// The list's ids that the scenario no longer has, in the list's order.
QStringList Missing(const Known& known, const QStringList& ids) {
    // An id repeated in `ids` is reported once: with e1 and e2 known, the list e2, x, x gives just
    // x.
    QStringList missing;
    for (const QString& id : ids)
        if (std::none_of(known.begin(), known.end(), [&](const auto& entry) { return entry.first == id; }) &&
            !missing.contains(id))
            missing << id;
    return missing;
}

/// The rows of a trigger picker: what the scenario has, then the ids it no longer has, shown by id, so that they
/// can be deselected. The missing rows stay while the picker is open, so that every row keeps its place.
std::vector<UIScenarioEditor_ListPicker_Window::Entry> TriggerEntries(const Known& known, const QStringList& missing,
                                                                      const QStringList& ids) {
    // Every known item gets a row, selected or not. With a and b known, `ids` holding b and gone,
    // and `missing` holding gone, the rows are a off, b on, gone on.
    std::vector<UIScenarioEditor_ListPicker_Window::Entry> entries;
    for (const auto& [id, title] : known)
        entries.push_back({id, title, ids.contains(id)});
    // Whether a missing row is on comes from `ids`, not from `missing`, so an id the author has
    // deselected still has a row and can be switched back on.
    for (const QString& id : missing) {
        QString label = Text(QStringLiteral("UI_Event_Trigger_Missing"));
        entries.push_back({id, label.replace(QStringLiteral("{0}"), id), ids.contains(id)});
    }
    return entries;
}

Known KnownEvents() {
    Known known;
    // The result is empty without a scenario or an events lab. The id is the custom event's name,
    // and an event without one is listed under an empty id.
    if (const auto scenario = Scenario(); scenario && scenario->eventsLab)
        for (const auto& event : scenario->eventsLab->events)
            known.emplace_back(event->customEvent().name.value_or(QString()), event->title->value);
    return known;
}

Known KnownTechs() {
    Known known;
    // Held in a local for the whole loop, because the lab is passed on as a raw pointer that the
    // scenario owns.
    const auto scenario = Scenario();
    for (const Tech* tech : DiseaseLab::GetAllTechs(scenario ? scenario->diseaseLab.get() : nullptr))
        known.emplace_back(tech->id->value, CLocalisationManager::GetText(tech->title->value, true));
    return known;
}

void Toggle(QStringList& ids, const QString& id) {
    // removeAll tells how many entries it removed, and zero means the id was absent and must be
    // added. Toggling a in a, b, a leaves b, and toggling it again gives b, a, so a returned id
    // moves to the end.
    if (ids.removeAll(id) == 0)
        ids << id;
}
} // namespace

QString UIScenarioEditor_Comp_Event_FilterComplexity_Window::Heading() const {
    return Text(QStringLiteral("UI_Event_Variable_Complexity"));
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry>
UIScenarioEditor_Comp_Event_FilterComplexity_Window::Entries() const {
    std::vector<Entry> entries;
    // Rows follow the order of `allOptions`, while `options` only decides which are on. The order
    // in which levels were switched on therefore does not move the rows.
    for (const QString& level : Params().allOptions)
        entries.push_back({level, Text(UIScenarioEditor_Comp_Event_Select_Variable_Window::ComplexityTag(level)),
                           Params().options.contains(level)});
    return entries;
}

void UIScenarioEditor_Comp_Event_FilterComplexity_Window::Item_onClick(int, const QString& val) {
    // A reference into the params, so the toggle changes what Entries reads next. The browser is
    // given the whole new list, which is empty once the last level is switched off.
    QStringList& options = MutableParams().options;
    Toggle(options, val);
    if (Params().selectVariableWindow)
        Params().selectVariableWindow->UpdateComplexity(options);
}

QString UIScenarioEditor_Comp_Event_SelectConditionType_Window::TypeTag(Type type) {
    // There is no default case, and a number that matches no enumerator falls through to the empty
    // tag at the end.
    switch (type) {
    case Type::AddAndCondition:
        return QStringLiteral("UI_Event_Add_And_Condition");
    case Type::AddOrCondition:
        return QStringLiteral("UI_Event_Add_Or_Condition");
    case Type::AddOutcome:
        return QStringLiteral("UI_Event_Add_Always_Outcome");
    case Type::AddIfCondition:
        return QStringLiteral("UI_Event_Add_If_Outcome");
    case Type::AddElseIfCondition:
        return QStringLiteral("UI_Event_Add_Else_If_Outcome");
    case Type::AddElseCondition:
        return QStringLiteral("UI_Event_Add_Else_Outcome");
    case Type::AddEffect:
        return QStringLiteral("UI_Event_Add_Effect");
    }
    return {};
}

QString UIScenarioEditor_Comp_Event_SelectConditionType_Window::TypeName(Type type) {
    // The number is the row's value, which Item_onClick casts back to Type. The two must stay
    // inverse to each other.
    return QString::number(static_cast<int>(type));
}

QString UIScenarioEditor_Comp_Event_SelectConditionType_Window::Heading() const {
    return Text(QStringLiteral("UI_Event_Add_Title"));
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry>
UIScenarioEditor_Comp_Event_SelectConditionType_Window::Entries() const {
    using ExpressionMenu::Scope;
    std::vector<Type> types;
    const auto& params = Params();
    // The scope fixes which blocks make sense and the flags narrow them. For an outcome list with
    // `simpleMode` and `elsesValid` off and `effectValid` on, the rows are outcome, if and effect.
    // An expression scope offers no rows.
    switch (params.Scope) {
    case Scope::Local:
    case Scope::Global:
        types.push_back(Type::AddAndCondition);
        // The same flag guards the or-condition here and both else forms in the outcome list.
        if (params.elsesValid)
            types.push_back(Type::AddOrCondition);
        break;
    case Scope::Outcome:
        types.push_back(Type::AddOutcome);
        // Simple mode withholds all branching, so `elsesValid` has no effect there, but an effect
        // can still be offered.
        if (!params.simpleMode) {
            types.push_back(Type::AddIfCondition);
            if (params.elsesValid) {
                types.push_back(Type::AddElseIfCondition);
                types.push_back(Type::AddElseCondition);
            }
        }
        if (params.effectValid)
            types.push_back(Type::AddEffect);
        break;
    case Scope::Expression:
        break;
    }
    std::vector<Entry> entries;
    for (Type type : types)
        entries.push_back({TypeName(type), Text(TypeTag(type))});
    return entries;
}

void UIScenarioEditor_Comp_Event_SelectConditionType_Window::Item_onClick(int, const QString& val) {
    // A click that arrives while the picker is already closing is dropped, so it cannot set a
    // second close function.
    if (IsClosing())
        return;
    const Type type = static_cast<Type>(val.toInt());
    // The callback and the type are captured by value, so the deferred call does not depend on the
    // params. Without a callback the picker still closes.
    if (auto choose = Params().onChoose)
        SetCloseFunc([choose, type] { choose(type); });
    Chosen();
}

QString UIScenarioEditor_Comp_Event_ConditionType_Window::Heading() const {
    return Text(Params().forEffect ? QStringLiteral("UI_Event_Effect_Kind_Title")
                                   : QStringLiteral("UI_Event_Condition_Kind_Title"));
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry>
UIScenarioEditor_Comp_Event_ConditionType_Window::Entries() const {
    // Stores the overlay type as a number in the row's value, to be read back by Item_onClick.
    auto entry = [](EditorOverlayType type, const char* tag) {
        return Entry{QString::number(static_cast<int>(type)), Text(QString::fromUtf8(tag))};
    };
    // A condition may hold any of three kinds. An effect never offers the trigger kinds: it has
    // the variable row, and the news row only when `newsValid` is set.
    if (!Params().forEffect)
        return {entry(EditorOverlayType::Variable, "UI_Event_Set_Variable"),
                entry(EditorOverlayType::Tech, "UI_Event_Set_Tech_Trigger"),
                entry(EditorOverlayType::Event, "UI_Event_Set_Event_Trigger")};
    std::vector<Entry> entries{entry(EditorOverlayType::Variable, "UI_Event_Set_Variable")};
    if (Params().newsValid)
        entries.push_back(entry(EditorOverlayType::News, "UI_Set_News_Popup"));
    return entries;
}

void UIScenarioEditor_Comp_Event_ConditionType_Window::Item_onClick(int, const QString& val) {
    if (IsClosing())
        return;
    const auto type = static_cast<EditorOverlayType>(val.toInt());
    // The choice is delivered by the close function rather than here, so that the matching editor
    // opens after this picker has gone.
    if (auto choose = Params().onChoose)
        SetCloseFunc([choose, type] { choose(type); });
    Chosen();
}

QString UIScenarioEditor_Event_Condition_SelectEventTriggers_Window::Heading() const {
    return Text(Params().isTriggered ? QStringLiteral("UI_Event_Triggered_Events")
                                     : QStringLiteral("UI_Event_Untriggered_Events"));
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry>
UIScenarioEditor_Event_Condition_SelectEventTriggers_Window::Entries() const {
    return TriggerEntries(KnownEvents(), missing, Params().eventIdList);
}

void UIScenarioEditor_Event_Condition_SelectEventTriggers_Window::FillFromParams() {
    // Fixed once per filling and before the first draw. Working it out again after a click would
    // drop the row of a missing id just deselected.
    missing = Missing(KnownEvents(), Params().eventIdList);
    Draw();
}

void UIScenarioEditor_Event_Condition_SelectEventTriggers_Window::Item_onClick(int, const QString& val) {
    // Changes only the picker's own list; the opener learns of it in FinaliseDestroy.
    Toggle(MutableParams().eventIdList, val);
}

void UIScenarioEditor_Event_Condition_SelectEventTriggers_Window::FinaliseDestroy() {
    // The list is handed over on teardown whether or not it changed, and before the base class
    // finishes, while the params are still at hand.
    if (Params().onDone)
        Params().onDone(Params().eventIdList);
    UIScenarioEditor_ListPicker_Window::FinaliseDestroy();
}

QString UIScenarioEditor_Event_Condition_SelectTechTriggers_Window::Heading() const {
    return Text(Params().isTriggered ? QStringLiteral("UI_Event_Evolved_Techs")
                                     : QStringLiteral("UI_Event_Unevolved_Techs"));
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry>
UIScenarioEditor_Event_Condition_SelectTechTriggers_Window::Entries() const {
    // Known technologies are read afresh for each build, whereas `missing` stays as it was when
    // the picker was filled.
    return TriggerEntries(KnownTechs(), missing, Params().techIdList);
}

void UIScenarioEditor_Event_Condition_SelectTechTriggers_Window::FillFromParams() {
    // As with events, the missing ids must be settled before drawing, so that they get rows of
    // their own.
    missing = Missing(KnownTechs(), Params().techIdList);
    Draw();
}

void UIScenarioEditor_Event_Condition_SelectTechTriggers_Window::Item_onClick(int, const QString& val) {
    Toggle(MutableParams().techIdList, val);
}

void UIScenarioEditor_Event_Condition_SelectTechTriggers_Window::FinaliseDestroy() {
    // `onDone` receives the complete final list, not the separate clicks, so the opener can
    // replace its old list outright.
    if (Params().onDone)
        Params().onDone(Params().techIdList);
    UIScenarioEditor_ListPicker_Window::FinaliseDestroy();
}
