/*
 * Keeps a picture in memory and paints it scaled and centred, asking for a repaint whenever
 * SetImage replaces it.
 */
#include "editor/widgets/PictureView.h"

#include "platform/QmlType.h"

#include <QPainter>

QML_TYPE(PictureView)

void PictureView::SetImage(const QImage& value) {
    image = value;
    update();
    Q_EMIT pictureChanged();
}

void PictureView::paint(QPainter* painter) {
    if (image.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A 200 by 100 picture in a 100 by 100 item becomes 100 by 50, drawn 25 below the top.
    const QSizeF fitted = QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    painter->drawImage(target, image);
}
