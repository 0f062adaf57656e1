#pragma once
#include <QQuickImageProvider>

class QPainter;

namespace ui {
/// Paints the stock icon `name` from its vector source in `colour` over `target`; false, with nothing painted, when
/// there is no such icon. The one drawing of the icons, for the templates and for the pictures made of them.
bool PaintIcon(QPainter& painter, const QString& name, const QColor& colour, const QRectF& target);
} // namespace ui

/// Draws the stock icons ("image://icons/<name>/<colour>") in any colour, since the software renderer cannot tint.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
