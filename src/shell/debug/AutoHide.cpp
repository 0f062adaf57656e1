/*
 * Hides the parent item, if any, when this item completes.
 */
#include "shell/debug/AutoHide.h"

#include "platform/QmlType.h"

QML_TYPE(AutoHide)

void AutoHide::componentComplete() {
    QQuickItem::componentComplete();
    if (parentItem())
        parentItem()->setVisible(false);
}
