#pragma once
#include <QQuickImageProvider>

/// Draws the stock icons ("image://icons/<name>/<colour>") from their vector sources in any colour, since the
/// software renderer cannot tint.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
