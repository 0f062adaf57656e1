/*
 * Keeps the state behind the comparison button, the option button and the two-sided toggle, and
 * turns it into the texts that QML shows. Each setter ends in changed(), on which the bound
 * properties are read again. A click on either of the first two builds a list of entries and opens
 * a picker; the choice comes back in a callback that first checks through a QPointer that the item
 * still exists. The comparison button only reports the choice, while the option button and the
 * toggle store it before they report it.
 */
#include "event_editor/expressions/EventEditorWidgets.h"

#include "editor/pickers/PickerSupport.h"
#include "event_editor/expressions/ExpressionPickers.h"
#include "event_editor/syntax/SyntaxContext.h"
#include "shell/text/CLocalisationManager.h"

#include <algorithm>

#include <map>

QML_TYPE(UIScenarioEditor_Comp_Event_Comparison)
QML_TYPE(UIScenarioEditor_Comp_Event_Selection)
QML_TYPE(UIScenarioEditor_Comp_Event_Toggle)
QML_TYPE(UIScenarioEditor_Comp_Event_Expression_Toggle)

void UIScenarioEditor_Comp_Event_Comparison::Init(QStringList offered, QString shown, bool changes,
                                                  std::function<void(const QString&)> selected) {
    // `shown` and `changes` are the header's `current` and `assignment`; under those names the
    // parameters would hide the members they are stored in.
    options = std::move(offered);
    current = std::move(shown);
    assignment = changes;
    onSelected = std::move(selected);
    Q_EMIT changed();
}

QString UIScenarioEditor_Comp_Event_Comparison::Describe(const QString& symbol, bool assignment) {
    static const std::map<QString, QString> comparisons = {
        {QStringLiteral("="), QStringLiteral("UI_Event_Compare_Equal")},
        {QStringLiteral("≠"), QStringLiteral("UI_Event_Compare_Not_Equal")},
        {QStringLiteral("<"), QStringLiteral("UI_Event_Compare_Less")},
        {QStringLiteral(">"), QStringLiteral("UI_Event_Compare_Greater")},
        {QStringLiteral("≤"), QStringLiteral("UI_Event_Compare_Less_Or_Equal")},
        {QStringLiteral("≥"), QStringLiteral("UI_Event_Compare_Greater_Or_Equal")},
    };
    static const std::map<QString, QString> assignments = {
        {QStringLiteral("="), QStringLiteral("UI_Event_Assign_Set")},
        {QStringLiteral("+="), QStringLiteral("UI_Event_Assign_Add")},
        {QStringLiteral("-="), QStringLiteral("UI_Event_Assign_Subtract")},
        {QStringLiteral("*="), QStringLiteral("UI_Event_Assign_Multiply")},
        {QStringLiteral("/="), QStringLiteral("UI_Event_Assign_Divide")},
    };
    // A change reads as words alone; a comparison keeps its symbol, which the condition's summary also shows.
    const auto& words = assignment ? assignments : comparisons;
    const auto found = words.find(symbol);
    // A symbol outside the chosen table is shown as it stands: "<" asked for as an assignment is
    // not found and comes back as "<". "=" is in both tables, so the flag alone decides its words.
    if (found == words.end())
        return symbol;
    const QString text = CLocalisationManager::GetText(found->second);
    return assignment ? text : symbol + QStringLiteral("   ") + text;
}

void UIScenarioEditor_Comp_Event_Comparison::ClickChange() {
    if (!Changeable())
        return;
    std::vector<UIScenarioEditor_ListPicker_Window::Entry> entries;
    for (const QString& option : options)
        entries.push_back({option, Describe(option, assignment), option == current});
    const QPointer<UIScenarioEditor_Comp_Event_Comparison> self(this);
    expressionpickers::Open<UIScenarioEditor_Comp_Event_ComparisonSelection_Window>(
        assignment ? QStringLiteral("UI_Event_Choose_Change") : QStringLiteral("UI_Event_Choose_Comparison"),
        std::move(entries), [self](const QString& chosen) {
            // `current` is left alone here: the button shows the new symbol only once its owner
            // calls Init again.
            if (self && self->onSelected)
                self->onSelected(chosen);
        });
}

void UIScenarioEditor_Comp_Event_Selection::Clear() {
    // The current value outlives its list, so a refilled list can still mark it and SelectionText
    // can still show it.
    names.clear();
    values.clear();
    Q_EMIT changed();
}

void UIScenarioEditor_Comp_Event_Selection::CreateNameListFromEnum(const QStringList& members, const QString& prefix) {
    names.clear();
    values.clear();
    for (const QString& member : members) {
        // `names` and `values` run in parallel, one index for both: prefix "UI_X_" with member
        // "Low" gives the name "UI_X_Low" and the value "Low".
        names << prefix + member;
        values << member;
    }
    Q_EMIT changed();
}

void UIScenarioEditor_Comp_Event_Selection::AddElement(const QString& name, const QString& value) {
    names << name;
    // Only a null value falls back to the name. An empty but non-null one stays empty, and
    // choosing it counts as nothing chosen, since Chosen() tests for empty text.
    values << (value.isNull() ? name : value);
    Q_EMIT changed();
}

void UIScenarioEditor_Comp_Event_Selection::SetCurrent(const QString& value, Type type) {
    // The value is not looked up in the list, and `onChosen` does not run, so an owner can load a
    // value without hearing of it as a choice.
    currentValue = value;
    currentType = type;
    Q_EMIT changed();
}

QString UIScenarioEditor_Comp_Event_Selection::SelectionText() const {
    if (currentValue.isEmpty())
        return {};
    if (currentType == Type::Country)
        return context ? context->CountryTitle(currentValue) : QString();
    // A value that is not in the list is looked up by its own text instead of a name.
    const auto index = values.indexOf(currentValue);
    return CLocalisationManager::GetText(index >= 0 ? names[index] : currentValue, true);
}

void UIScenarioEditor_Comp_Event_Selection::ClickChange() {
    std::vector<UIScenarioEditor_ListPicker_Window::Entry> entries;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString shown = currentType != Type::Country ? CLocalisationManager::GetText(names[i], true)
                              : context                    ? context->CountryTitle(values[i])
                                                           : QString();
        // A country that is no longer in the scenario has no title and is not offered.
        if (!shown.isEmpty())
            entries.push_back({values[i], shown, values[i] == currentValue});
    }
    // Countries are put in title order; other options keep the order in which they were added.
    if (currentType == Type::Country)
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return pickers::TitleOrder().compare(a.label, b.label) < 0;
        });
    const QPointer<UIScenarioEditor_Comp_Event_Selection> self(this);
    expressionpickers::Open<UIScenarioEditor_Comp_Event_Expression_Selection_Window>(
        QStringLiteral("UI_Event_Choose_Value"), std::move(entries), [self](const QString& value) {
            if (!self)
                return;
            // Stored before `onChosen` runs, so a handler that reads CurrentValue() already finds
            // the new value.
            self->SetCurrent(value, self->currentType);
            if (self->onChosen)
                self->onChosen(value);
        });
}

void UIScenarioEditor_Comp_Event_Toggle::SetState(bool on, bool isChosen) {
    isOn = on;
    chosen = isChosen;
    Q_EMIT changed();
}

void UIScenarioEditor_Comp_Event_Toggle::SetToggleText(const QString& on, const QString& off) {
    onTag = on;
    offTag = off;
    Q_EMIT changed();
}

QString UIScenarioEditor_Comp_Event_Toggle::OnText() const {
    return CLocalisationManager::GetText(onTag, true);
}

QString UIScenarioEditor_Comp_Event_Toggle::OffText() const {
    return CLocalisationManager::GetText(offTag, true);
}

void UIScenarioEditor_Comp_Event_Toggle::Click(bool on) {
    // A click also marks the toggle as chosen, which settles a value not set yet. `onToggled` runs
    // even if that side was already on; SetState alone never runs it.
    SetState(on, true);
    if (onToggled)
        onToggled(on);
}
