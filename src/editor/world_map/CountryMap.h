#pragma once
#include "platform/Multicast.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QQuickPaintedItem>
#include <vector>

/// The world drawn flat from the outlines of its countries, each named by the country's id. A tap looks for a
/// country at the finger and then in two rings around it, so that small islands can be hit; one country at a time
/// is highlighted.
class CountryMap : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor landColor MEMBER landColor)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor)
    Q_PROPERTY(QColor seaColor MEMBER seaColor)
    Q_PROPERTY(QString selectedId READ SelectedId NOTIFY selectionChanged)

public:
    explicit CountryMap(QQuickItem* parent = nullptr);
    ~CountryMap() override;

    /// The map on screen, if any.
    static CountryMap* instance;
    static constexpr int probeCount = 17;

    struct Outline {
        QString id;
        QPainterPath path;
    };
    /// Reads the outlines of an SVG text: every path with an id, in absolute M, L and Z steps.
    static std::vector<Outline> ReadOutlines(const QByteArray& svg, QSizeF* viewBox = nullptr);
    /// Replaces the outlines, as for a small test world.
    void SetOutlines(std::vector<Outline> outlines, QSizeF viewBox);

    /// The probe `i` around a tap at `p`, in item units: the point itself, then eight at radius 8 from straight
    /// up clockwise, then eight at radius 13 between them.
    static QPointF Probe(QPointF p, int i);
    /// Looks for a country at the item point and raises `onSelectCountry` with the first id found.
    void ProcessClick(QPointF point);
    /// The id of the country under the item point, or empty.
    QString CountryAt(QPointF point) const;
    void Select(const QString& id);
    QString SelectedId() const { return selectedId; }
    bool HasOutline(const QString& id) const;
    /// Where an outline's middle is on the item, for tests and drivers; a null point when there is none.
    QPointF CentreOf(const QString& id) const;

    void paint(QPainter* painter) override;

    Multicast<QString> onSelectCountry;

Q_SIGNALS:
    void selectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QTransform ToItem() const;
    const Outline* Find(const QString& id) const;

    std::vector<Outline> outlines;
    bool builtIn = true; // the outlines are the built-in world's
    QSizeF viewBox{2000, 994};
    QString selectedId;
    std::vector<QPointF> markers;
    QImage base;
    QColor landColor{0x3d, 0x5a, 0x80};
    QColor borderColor{0x98, 0xc1, 0xd9};
    QColor selectedColor{0xf4, 0xa2, 0x3c};
    QColor seaColor{0x0d, 0x14, 0x24};
};
