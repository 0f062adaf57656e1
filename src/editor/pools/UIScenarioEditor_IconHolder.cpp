#include "editor/pools/UIScenarioEditor_IconHolder.h"

#include "platform/QmlType.h"

QML_TYPE(UIScenarioEditor_IconHolder)

void UIScenarioEditor_IconHolder::Init(const BuiltInIcon& value, bool selected) {
    icon = value;
    isSelected = selected;
    Refresh();
}

void UIScenarioEditor_IconHolder::Refresh() {
    setVisible(true);
    Q_EMIT changed();
}

void UIScenarioEditor_IconHolder::Select() {
    isSelected = true;
    Refresh();
}

void UIScenarioEditor_IconHolder::Deselect() {
    isSelected = false;
    Refresh();
}
