#include "platform/ui/IconProvider.h"

#include "platform/Resources.h"

#include <QPainter>
#include <QSvgRenderer>

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.indexOf(u'/');
    const QString name = id.left(slash);
    const QString colour = slash < 0 ? QStringLiteral("#ffffff") : id.mid(slash + 1);
    QByteArray svg = resources::Read(QStringLiteral("Icons/") + name + QStringLiteral(".svg")).value_or(QByteArray());
    svg.replace("currentColor", colour.toUtf8());
    QSvgRenderer renderer(svg);
    const QSize target = requestedSize.isValid() ? requestedSize : QSize(64, 64);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    if (size)
        *size = target;
    return image;
}
