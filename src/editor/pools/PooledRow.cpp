#include "editor/pools/PooledRow.h"

#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/SceneObjectExt.h"

#include <QQmlComponent>

PooledRow::PooledRow(QQmlComponent& look, QQuickItem* parent) : QQuickItem(nullptr), look(&look) {
    // Hidden before it joins the scene, so that it never lays out or draws while idle.
    setVisible(false);
    setParent(parent);
    setParentItem(parent);
}

// The base item's destructor unparents the row, and a wrapping look then lays out again: its signals must no longer
// reach this part of the row, which is gone by then.
PooledRow::~PooledRow() {
    disconnect(widthFollow);
    disconnect(heightFollow);
}

bool PooledRow::MakeLook() {
    if (mainBtn)
        return true;
    if (!look)
        return false;
    mainBtn = SceneObjectExt::CustomInstantiate(this, *look, true);
    if (!mainBtn)
        return false;
    mainLbl = mainBtn->property("label").value<AutoTranslateLabel*>();
    if (!mainLbl)
        mainLbl = mainBtn->findChild<AutoTranslateLabel*>(QStringLiteral("mainLbl"));
    setHeight(mainBtn->implicitHeight());
    heightFollow =
        connect(mainBtn, &QQuickItem::implicitHeightChanged, this, [this] { setHeight(mainBtn->implicitHeight()); });
    mainBtn->setProperty("selected", isSelected);
    LookMade();
    return true;
}

void PooledRow::ShowSelected(bool selected) {
    isSelected = selected;
    if (mainBtn)
        mainBtn->setProperty("selected", selected);
}

void PooledRow::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemParentHasChanged)
        return;
    if (FollowsHolderWidth())
        FollowParentWidth();
    else
        disconnect(widthFollow);
}

void PooledRow::FollowParentWidth() {
    disconnect(widthFollow);
    QQuickItem* holder = parentItem();
    if (!holder)
        return;
    setWidth(holder->width());
    widthFollow = connect(holder, &QQuickItem::widthChanged, this, [this, holder] { setWidth(holder->width()); });
}
