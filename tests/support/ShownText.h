#pragma once
#include <QQuickItem>
#include <QString>

/// What is wrong with how a text item is drawn: shrunk below its font's own size to fit, cut off, or reaching past
/// `frame` or to within `clearance` of its edges. Empty when it is drawn whole.
QString TextFault(const QQuickItem* text, const QQuickItem* frame, qreal clearance = 0);

/// The first text item under `item`, in tree order; null when there is none.
QQuickItem* FirstText(QQuickItem* item);
