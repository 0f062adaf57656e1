/*
 * Fills a picker row, redraws it whenever its state changes and reports taps by index and value.
 */
#include "editor/pools/UIScenarioEditor_SelectionItem.h"

#include "platform/ui/AutoTranslateLabel.h"

void UIScenarioEditor_SelectionItem::Init(int newIndex, const QString& newVal, const QString& label, bool selected) {
    index = newIndex;
    val = newVal;
    if (mainLbl)
        mainLbl->SetText(label);
    isSelected = selected;
    Refresh();
}

void UIScenarioEditor_SelectionItem::Refresh() {
    ShowSelected(isSelected);
    // SetSelected and Click come through here too, so either one also shows a hidden row.
    setVisible(true);
}

void UIScenarioEditor_SelectionItem::SetSelected(bool value) {
    isSelected = value;
    Refresh();
}

void UIScenarioEditor_SelectionItem::Click() {
    isSelected = !isSelected;
    Refresh();
    // Raised last, so handlers find the new state already stored and drawn.
    onClick.Raise(index, val);
}

void UIScenarioEditor_SelectionItem::Reset() {
    onClick = {};
    if (mainBtn)
        mainBtn->setEnabled(true);
}

void UIScenarioEditor_SelectionItem::Disable() {
    if (mainBtn)
        mainBtn->setEnabled(false);
}
