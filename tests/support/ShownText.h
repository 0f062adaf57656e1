#pragma once
#include <QQuickItem>
#include <QString>

/// Whether a text item is drawn at its font's own size and in full: "shrunk" to fit its box, "cut off" (elided or
/// past its line limit), or empty.
QString FitFault(const QQuickItem* text);

/// What is wrong with how a text item is drawn: shrunk below its font's own size to fit, cut off, or reaching past
/// `frame` or to within `clearance` of its edges. Empty when it is drawn whole.
QString TextFault(const QQuickItem* text, const QQuickItem* frame, qreal clearance = 0);

/// Whether `item` is drawn within `clip`, the part of the scene that its clipping parents leave: visible, not
/// transparent, and not wholly cut away. An item that clips its children narrows `clip` for them.
bool DrawnWithin(const QQuickItem* item, QRectF& clip);

/// The first item under `item` of the class `className` or one derived from it, in tree order; null when there is
/// none.
QQuickItem* FirstOfKind(QQuickItem* item, const char* className);
/// The first text item under `item`, in tree order; null when there is none.
inline QQuickItem* FirstText(QQuickItem* item) {
    return FirstOfKind(item, "QQuickText");
}
