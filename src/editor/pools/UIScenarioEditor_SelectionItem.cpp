#include "editor/pools/UIScenarioEditor_SelectionItem.h"

#include "shell/windows/SceneObjectExt.h"

#include <QQmlComponent>

UIScenarioEditor_SelectionItem::UIScenarioEditor_SelectionItem(QQmlComponent& look, QQuickItem* parent)
    : QQuickItem(parent) {
    mainBtn = SceneObjectExt::CustomInstantiate(this, look, true);
    if (!mainBtn)
        return;
    mainLbl = mainBtn->property("label").value<AutoTranslateLabel*>();
    setHeight(mainBtn->implicitHeight());
    setVisible(false);
}

void UIScenarioEditor_SelectionItem::Init(int newIndex, const QString& newVal, const QString& label, bool selected) {
    index = newIndex;
    val = newVal;
    if (mainLbl)
        mainLbl->SetText(label);
    isSelected = selected;
    Refresh();
}

void UIScenarioEditor_SelectionItem::Refresh() {
    if (mainBtn)
        mainBtn->setProperty("selected", isSelected);
    setVisible(true);
}

void UIScenarioEditor_SelectionItem::SetSelected(bool value) {
    isSelected = value;
    Refresh();
}

void UIScenarioEditor_SelectionItem::Click() {
    isSelected = !isSelected;
    Refresh();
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

void UIScenarioEditor_SelectionItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        FollowParentWidth();
}

void UIScenarioEditor_SelectionItem::FollowParentWidth() {
    disconnect(widthFollow);
    QQuickItem* holder = parentItem();
    if (!holder)
        return;
    setWidth(holder->width());
    widthFollow = connect(holder, &QQuickItem::widthChanged, this, [this, holder] { setWidth(holder->width()); });
}
