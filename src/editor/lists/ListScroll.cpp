/*
 * Finds the flickable around a row, settles the layout between them and moves `contentY` just far
 * enough, kept within the content's range.
 */
#include "editor/lists/ListScroll.h"

#include <QQuickItem>
#include <algorithm>

void lists::BringIntoView(QQuickItem* row) {
    if (!row)
        return;
    QQuickItem* view = row->parentItem();
    while (view && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    if (!view)
        return;
    for (QQuickItem* up = row->parentItem(); up && up != view; up = up->parentItem())
        up->ensurePolished();
    auto* content = view->property("contentItem").value<QQuickItem*>();
    if (!content)
        return;
    // Measured in the content's own coordinates, so the present scroll position does not affect
    // it.
    const double top = row->mapToItem(content, QPointF(0, 0)).y();
    const double height = view->height();
    double y = view->property("contentY").toDouble();
    // With `contentY` 100, view height 200 and a row from 280 to 320, the bottom passes 300, so y
    // becomes 320 - 200 = 120.
    if (top < y)
        y = top;
    else if (top + row->height() > y + height)
        y = top + row->height() - height;
    const double maxY = std::max(0.0, view->property("contentHeight").toDouble() - height);
    view->setProperty("contentY", std::clamp(y, 0.0, maxY));
}
