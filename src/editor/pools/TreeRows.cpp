/*
 * Fills the two kinds of row in the variable tree, category headers and the variables under them.
 * A header flips its own open state when tapped, while a variable row waits for the window to call
 * SetSelected. Both write to the look's button and label, so the look must be made before Init.
 */
#include "editor/pools/TreeRows.h"

#include "platform/ui/AutoTranslateLabel.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"

void UIScenarioEditor_TreeCategoryItem::Init(int newIndex, const QString& newVal, const QString& newLabel, bool open) {
    index = newIndex;
    val = newVal;
    label = newLabel;
    isOpen = open;
    Refresh();
}

void UIScenarioEditor_TreeCategoryItem::Refresh() {
    if (mainLbl)
        mainLbl->SetText(label); // the chevron, turned down, says that the category is open
    if (mainBtn)
        mainBtn->setProperty("open", isOpen);
    setVisible(true);
}

void UIScenarioEditor_TreeCategoryItem::SetOpen(bool value) {
    isOpen = value;
    Refresh();
}

// The state flips before the handlers run, so a window that reads IsOpen in its handler gets the
// new value.
void UIScenarioEditor_TreeCategoryItem::Click() {
    SetOpen(!isOpen);
    onClick.Raise(index, val);
}

// Rows are lent again after a reset, so a button left disabled would stay dead for the next
// window.
void UIScenarioEditor_TreeCategoryItem::Reset() {
    onClick = {};
    if (mainBtn)
        mainBtn->setEnabled(true);
}

void UIScenarioEditor_TreeCategoryItem::Disable() {
    if (mainBtn)
        mainBtn->setEnabled(false);
}

void UIScenarioEditor_TreeItem::Init(int newIndex, EventVariable* variable, const QString& label, const QString& help,
                                     bool selected) {
    index = newIndex;
    val = variable;
    helpId = help;
    if (mainLbl)
        mainLbl->SetText(label);
    if (mainBtn)
        mainBtn->setProperty("hasHelp", !helpId.isEmpty());
    isSelected = selected;
    Refresh();
}

// Label and help mark are written in Init alone; this redraws the selection and shows the row.
void UIScenarioEditor_TreeItem::Refresh() {
    ShowSelected(isSelected);
    setVisible(true);
}

void UIScenarioEditor_TreeItem::SetSelected(bool value) {
    isSelected = value;
    Refresh();
}

void UIScenarioEditor_TreeItem::ClickHelp() {
    ShowTooltip(CLocalisationManager::GetText(helpId));
}

void UIScenarioEditor_TreeItem::Reset() {
    onClick = {};
    if (mainBtn)
        mainBtn->setEnabled(true);
}

// Stops input to the look's button only; the row stays visible, and Click called from code still
// raises onClick.
void UIScenarioEditor_TreeItem::Disable() {
    if (mainBtn)
        mainBtn->setEnabled(false);
}
