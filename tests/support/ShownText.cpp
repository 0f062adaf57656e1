/*
 * Inspects laid-out Qt Quick items. The text checks read properties by name and return the first
 * fault found, or an empty string; TextFault runs FitFault before it measures the distance to the
 * frame.
 */
#include "support/ShownText.h"

#include <QFont>
#include <QFontMetricsF>

QString FitFault(const QQuickItem* text) {
    const QFont font = text->property("font").value<QFont>();
    const int lines = text->property("lineCount").toInt();
    // Three lines of 20 px at lineHeight 1 need 60, so 58 counts as shrunk and 59 does not.
    const qreal height = text->property("contentHeight").toReal();
    // A text fitted to its box is drawn smaller, and so shorter than its lines are at the font's size.
    if (height < lines * QFontMetricsF(font).height() * text->property("lineHeight").toReal() - 1)
        return QStringLiteral("shrunk");
    if (text->property("truncated").toBool())
        return QStringLiteral("cut off, %1 lines of %2 px").arg(lines).arg(font.pixelSize());
    return {};
}

QString TextFault(const QQuickItem* text, const QQuickItem* frame, qreal clearance) {
    if (QString fault = FitFault(text); !fault.isEmpty())
        return fault;
    const qreal height = text->property("contentHeight").toReal();
    const QRectF drawn = text->mapRectToItem(frame, QRectF(0, 0, text->width(), height));
    // Only top and bottom count: with clearance 4 in a frame 50 high, the text must stay within 4
    // to 46.
    if (drawn.top() < clearance || drawn.bottom() > frame->height() - clearance)
        return QStringLiteral("too close to the edge");
    return {};
}

// A clipping item narrows the caller's clip, so sibling branches need their own copies. Opacity is
// the item's own, not its ancestors'.
bool DrawnWithin(const QQuickItem* item, QRectF& clip) {
    if (!item->isVisible() || item->opacity() == 0)
        return false;
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->clip())
        clip &= area;
    return area.isEmpty() || clip.intersects(area);
}

// Searches depth first, a child's whole subtree before its next sibling; the starting item itself
// is not tested.
QQuickItem* FirstOfKind(QQuickItem* item, const char* className) {
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits(className))
            return child;
        if (QQuickItem* found = FirstOfKind(child, className))
            return found;
    }
    return nullptr;
}
