#pragma once

class QQuickItem;

namespace lists {
/// Scrolls the flickable list around `row` as little as needs be to show the whole row; a row already in view, or
/// none, moves nothing. The row's column is laid out first, so a row placed in this frame is found where it will be.
void BringIntoView(QQuickItem* row);
} // namespace lists
