#include "editor/pools/PooledRow.h"

#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/SceneObjectExt.h"

#include <QQmlComponent>

PooledRow::PooledRow(QQmlComponent& look, QQuickItem* parent) : QQuickItem(nullptr) {
    // Hidden before it joins the scene, so that it never lays out or draws while idle.
    setVisible(false);
    setParent(parent);
    setParentItem(parent);
    mainBtn = SceneObjectExt::CustomInstantiate(this, look, true);
    if (!mainBtn)
        return;
    mainLbl = mainBtn->property("label").value<AutoTranslateLabel*>();
    if (!mainLbl)
        mainLbl = mainBtn->findChild<AutoTranslateLabel*>(QStringLiteral("mainLbl"));
    setHeight(mainBtn->implicitHeight());
    connect(mainBtn, &QQuickItem::implicitHeightChanged, this, [this] { setHeight(mainBtn->implicitHeight()); });
}

void PooledRow::ShowSelected(bool selected) {
    isSelected = selected;
    if (mainBtn)
        mainBtn->setProperty("selected", selected);
}

void PooledRow::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        FollowParentWidth();
}

void PooledRow::FollowParentWidth() {
    disconnect(widthFollow);
    QQuickItem* holder = parentItem();
    if (!holder)
        return;
    setWidth(holder->width());
    widthFollow = connect(holder, &QQuickItem::widthChanged, this, [this, holder] { setWidth(holder->width()); });
}
