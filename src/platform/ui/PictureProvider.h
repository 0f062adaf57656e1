#pragma once
#include <QQuickImageProvider>

/// Serves pictures held in memory, such as a scenario's icon, to the templates ("image://pictures/<key>"). A picture
/// is kept under a key made from its pixels, so showing the same one again adds nothing; the oldest go when many
/// have been shown.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// The address of `picture` for an Image's source; empty for no picture.
    static QString Source(const QImage& picture);
};
