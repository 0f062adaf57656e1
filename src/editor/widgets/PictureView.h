#pragma once
#include <QImage>
#include <QQuickPaintedItem>

/// Shows a picture held in memory, such as an icon the author uploaded, fitted into the item and centred.
class PictureView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY pictureChanged)

public:
    explicit PictureView(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

    void SetImage(const QImage& value);
    const QImage& Image() const { return image; }
    bool HasPicture() const { return !image.isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void pictureChanged();

private:
    QImage image;
};
