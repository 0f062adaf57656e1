/*
 * Filters rows of variables by place, disease type and category switch. Configure binds a row or a
 * category to its data and label. UpdateContents then recomputes the flags of each row from the
 * switch and the current scenario, applies them, and shows the category by what it counted.
 * `IsScope` is only read here, so it has to be set from outside beforehand.
 */
#include "event_editor/expressions/VariableMenu.h"

#include "document/CustomScenario.h"
#include "document/labs/EventVariable.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <algorithm>

void VariableSelectRow::Configure(EventVariable* chosen) {
    variable = chosen;
    setObjectName(QStringLiteral("Row: ") + (variable ? variable->CamelCaseID() : QString()));
    if (label && variable)
        label->SetTag(variable->variableString);
}

bool VariableSelectRow::Match(const QString& text) const {
    const QString shown = label      ? label->ShownText()
                          : variable ? CLocalisationManager::GetText(variable->variableString, true)
                                     : QString();
    // Both sides are lowered before the search, and an empty text matches every row.
    return shown.toLower().contains(text.toLower());
}

void VariableSelectRow::SetSelected(bool selected) {
    if (toggle)
        toggle->SetState(selected);
}

void VariableSelectCategory::Configure(const QString& name) {
    category = name;
    setObjectName(QStringLiteral("Category: ") + name);
    if (labelTranslate) {
        // Replacing works in place, so it is done on a copy and `category` keeps its spaces: "A B"
        // gives a tag ending in "A_B".
        QString tag = name;
        labelTranslate->SetTag(QStringLiteral("UI_Event_Variable_Category_") + tag.replace(u' ', u'_'));
    }
}

void VariableSelectCategory::UpdateVisibility(bool clearToggle) {
    SetVisible(std::any_of(contents.begin(), contents.end(), [](const auto* row) { return row && row->IsActive; }));
    // The switch is cleared before UpdateContents, which reads it to set `IsActive` on the rows.
    if (clearToggle && toggle)
        toggle->SetState(false);
    UpdateContents();
}

void VariableSelectCategory::UpdateContents() {
    const auto scenario = Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
    const bool switchedOn = toggle && toggle->GetState();
    int shown = 0;
    for (VariableSelectRow* row : contents) {
        if (!row)
            continue;
        row->IsActive = switchedOn;
        if (EventVariable* variable = row->Variable()) {
            // A variable without disease types suits every scenario; otherwise one matching type
            // is enough, and with no scenario none matches.
            row->IsType = variable->diseaseType.isEmpty();
            for (DiseaseType type :
                 variable->diseaseType.isEmpty() ? std::vector<DiseaseType>{} : variable->DiseaseTypes())
                row->IsType = row->IsType || (scenario && scenario->IsDisease(type));
        }
        // The count leaves out `IsActive`, so a category that is switched off stays visible and
        // can be switched on again. With three rows of which two suit place and type, `shown` is 2
        // even while the switch hides them all.
        if (row->IsType && row->IsScope)
            ++shown;
        row->SetVisibility();
    }
    SetVisible(shown > 0);
}
