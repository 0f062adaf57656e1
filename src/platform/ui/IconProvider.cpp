/*
 * Draws vector icons by putting the wanted colour into the SVG source before rendering it; the
 * image provider parses name and colour from the id and paints onto a transparent image through
 * the same function.
 */
#include "platform/ui/IconProvider.h"

#include "platform/Resources.h"

#include <QPainter>
#include <QSvgRenderer>

bool ui::PaintIcon(QPainter& painter, const QString& name, const QColor& colour, const QRectF& target) {
    // A missing file becomes empty data, which the renderer rejects below before the painter is
    // touched.
    QByteArray svg = resources::Read(QStringLiteral("Icons/") + name + QStringLiteral(".svg")).value_or(QByteArray());
    svg.replace("currentColor", colour.name(colour.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    painter.restore();
    return true;
}

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // "close/red" gives the name "close" and the colour "red"; without a slash, left(-1) keeps the
    // whole id as the name.
    const qsizetype slash = id.indexOf(u'/');
    const QString colour = slash < 0 ? QStringLiteral("#ffffff") : id.mid(slash + 1);
    const QSize target = requestedSize.isValid() ? requestedSize : QSize(64, 64);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; an unknown icon thus comes out fully transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ui::PaintIcon(painter, id.left(slash), QColor::fromString(colour), QRectF(QPointF(), target));
    painter.end();
    if (size)
        *size = target;
    return image;
}
