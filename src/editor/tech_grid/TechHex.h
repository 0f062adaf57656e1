#pragma once
#include "platform/Multicast.h"

#include "platform/ui/Palette.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>

class QQmlComponent;
class Tech;

/// One hexagonal tile of the technology grid: the technology's hex colour, icon, numeral and overlay over a base
/// that shows the selection. It takes touches only inside its hexagon, reports a press and a drop, and follows the
/// finger while a technology is dragged; the window decides what a drop does. The tile paints itself; its look, made
/// when a window first takes it from its pool, gives it its size and the name that assistive tools read.
class TechHex : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(int id READ Id NOTIFY changed)
    Q_PROPERTY(bool isSelected READ IsSelected NOTIFY changed)
    Q_PROPERTY(bool landing READ Landing WRITE SetLanding NOTIFY changed)
    Q_PROPERTY(int numberSize READ NumberSize NOTIFY changed)

public:
    /// A tile without a look, as one that only paints.
    explicit TechHex(QQuickItem* parent = nullptr);
    /// Makes the tile, hidden, under `parent`; its look comes from `look`, which must outlive the tile.
    TechHex(QQmlComponent& look, QQuickItem* parent);

    /// Makes the tile's look when it has none yet; the pool calls it when it lends the tile.
    bool MakeLook();
    bool HasLook() const { return look != nullptr; }

    /// The image names that the tile draws, in layer order; empty where a layer is hidden.
    struct Layers {
        QString background;
        QString icon;
        bool customIcon = false;
        QString numeral;
        QString overlay;
        bool customOverlay = false;
        bool selectedFrame = false;
        double baseTint = 0.5;
    };

    void Init(Tech* tech, bool isSelected, int id);
    void UpdateTech(Tech* tech);
    void UpdateSelected(bool isSelected);
    void Refresh();
    /// Drops the tile's listeners, as the pool does when it takes the tile back.
    void Reset();
    /// Shows the tile at the origin of `holder` as a picture that takes no touches, as a preview does.
    void ShowAsPicture(QQuickItem* holder);

    Tech* GetTech() const { return tech; }
    int Id() const { return id; }
    bool IsSelected() const { return isSelected; }
    bool IsDragging() const { return isDragging; }
    bool Landing() const { return landing; }
    /// The pixel size of the tile's number, in the tile's own units.
    int NumberSize() const;
    void SetLanding(bool value);
    const Layers& Shown() const { return shown; }
    /// The tile's centre in its parent's coordinates, and where it was when a drag began.
    QPointF Centre() const;
    QPointF OrigPosition() const { return origPosition; }
    void PlaceCentre(QPointF centre);

    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter) override;

    /// The background image of a hex type, by exact comparison.
    static QString BackgroundFor(const QString& hexType);

    Multicast<TechHex*> onSelect;
    /// Raised with the centre the tile would land on, while it is dragged.
    Multicast<TechHex*, QPointF> onDrag;
    Multicast<TechHex*, QPointF> onEndDrag;

Q_SIGNALS:
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;

private:
    double Radius() const;
    void Press(QPointF scenePoint);
    void Move(QPointF scenePoint);
    void Release();
    QPointF InParent(QPointF scenePoint) const;

    Tech* tech = nullptr;
    int id = 0;
    bool isSelected = false;
    bool landing = false;
    bool pressed = false;
    bool isDragging = false;
    QPointF pressPoint;
    QPointF dragOffset;
    QPointF origPosition;
    Layers shown;
    QImage iconPicture;
    QImage overlayPicture;
    QPointer<QQmlComponent> lookTemplate;
    QQuickItem* look = nullptr;
    const QColor baseColor = Palette::raised();
    const QColor selectedColor = Palette::accent();
    const QColor labelColor = Palette::inkFaint();
    const QString fontFamily = QStringLiteral("Inter");
};
