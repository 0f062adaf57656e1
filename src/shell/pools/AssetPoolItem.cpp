/*
 * Clears the placement a row's last list may have left before the virtual Activate shows it.
 */
#include "shell/pools/AssetPoolItem.h"

#include "platform/QmlType.h"

QML_TYPE(AssetPoolItem)

void AssetPoolItem::Activate(QQuickItem* parent) {
    setParentItem(parent);
    setPosition({0, 0});
    setRotation(0);
    setScale(1);
    Activate();
}
