/*
 * Draws a hexagonal tile for a tech or an empty place, and turns mouse and touch input into
 * selecting and dragging. Changes of tech or selection go through Refresh, which works out the
 * picture layers that paint later draws. Both kinds of input feed one sequence of Press, Move and
 * Release, which raises the handlers. A dragged tile goes back to where it started once the drop
 * is reported, so any rearranging is up to the handlers. Reset clears handlers and drag state
 * before the tile gets another owner.
 */
#include "editor/tech_grid/TechHex.h"

#include "document/labs/Tech.h"
#include "document/properties/IconProperty.h"
#include "document/properties/ValueProperties.h"
#include "platform/Resources.h"
#include "platform/ui/IconProvider.h"
#include "shell/windows/SceneObjectExt.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QStyleHints>
#include <QTouchEvent>
#include <cmath>

namespace {
bool HasIcon(const QString& name) {
    return !name.isEmpty() && resources::Exists(QStringLiteral("Icons/") + name + QStringLiteral(".svg"));
}

// Built-in icons drawn once per name and size; stock icons take the tile's white ink.
const QImage& IconImage(const QString& name, int size) {
    // Entries are never dropped, so each new size of an icon adds an image. The returned reference
    // points into this hash and must be used before the next call, whose insert may move the
    // entries.
    static QHash<QString, QImage> cache;
    const QString key = name + u'@' + QString::number(size);
    auto found = cache.find(key);
    if (found != cache.end())
        return *found;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ui::PaintIcon(painter, name, Qt::white, QRectF(0, 0, size, size));
    painter.end();
    return *cache.insert(key, image);
}

// A flat-topped hexagon of circumradius `r` around `c`.
QPolygonF Hexagon(QPointF c, double r) {
    QPolygonF points;
    // The first corner lies straight to the right of the centre, which makes the top and bottom
    // edges flat. With a radius of 10 around the origin, the first two corners are (10, 0) and
    // about (5, 8.66).
    for (int k = 0; k < 6; ++k) {
        const double a = M_PI / 3 * k;
        points << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return points;
}

QImage Masked(const QImage& picture, int size) {
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, size, size));
    painter.setClipPath(clip);
    // The picture is stretched to the square, so one that is not square loses its proportions; the
    // clip then leaves a round image.
    painter.drawImage(QRectF(0, 0, size, size), picture);
    return out;
}
} // namespace

TechHex::TechHex(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // A QQuickItem accepts no mouse button by default, so presses would pass the tile by.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
}

TechHex::TechHex(QQmlComponent& look, QQuickItem* parent) : TechHex(nullptr) {
    // Only the address is kept, so the component must outlive the wait until MakeLook uses it.
    lookTemplate = &look;
    // Hidden before it joins the scene, so that it never lays out or draws while idle.
    setVisible(false);
    setParent(parent);
    setParentItem(parent);
}

bool TechHex::MakeLook() {
    if (look)
        return true;
    if (!lookTemplate)
        return false;
    // The look is made on demand and only once. After a failure the pointer is still null, so the
    // next call tries again.
    look = SceneObjectExt::CustomInstantiate(this, *lookTemplate, true);
    if (!look)
        return false;
    setSize({look->implicitWidth(), look->implicitHeight()});
    // Init may have run before the look existed, so the number it stored is handed over here.
    look->setProperty("hexId", id);
    return true;
}

void TechHex::Init(Tech* value, bool selected, int number) {
    tech = value;
    isSelected = selected;
    id = number;
    if (look)
        look->setProperty("hexId", id);
    Refresh();
    setVisible(true);
}

void TechHex::UpdateTech(Tech* value) {
    // Call this again for the same tech after its icons or type change too, because paint uses
    // layers copied from it in Refresh.
    tech = value;
    Refresh();
}

void TechHex::UpdateSelected(bool selected) {
    isSelected = selected;
    Refresh();
}

void TechHex::SetLanding(bool value) {
    // Repeating the same value costs no redraw and raises no signal.
    if (landing == value)
        return;
    landing = value;
    update();
    Q_EMIT changed();
}

void TechHex::Reset() {
    onSelect = {};
    onDrag = {};
    onEndDrag = {};
    landing = false;
    // With this cleared, a move or release that still arrives is ignored, and no end of drag is
    // raised. The tech, selection and number stay until the next Init.
    pressed = false;
    isDragging = false;
    // A tile taken back in the middle of a drag, or as a picture, is an ordinary tile to its next owner.
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    setZ(0);
    setEnabled(true);
}

void TechHex::ShowAsPicture(QQuickItem* holder) {
    setParentItem(holder);
    setPosition({0, 0});
    setScale(1);
    // Taps go to what lies beneath, such as the button that opens the chooser.
    setEnabled(false);
    setVisible(true);
}

QString TechHex::BackgroundFor(const QString& hexType) {
    static const QHash<QString, QString> sprites = {
        {QStringLiteral("TOLVAN"), QStringLiteral("Hex_Evolved_Tolvn")},
        {QStringLiteral("GREVIK"), QStringLiteral("Hex_Evolved_Grevik")},
        {QStringLiteral("YELLOW"), QStringLiteral("Hex_Evolved_Vorn_Humans")},
        {QStringLiteral("GREEN"), QStringLiteral("Hex_Evolved_Vorn_Apes")},
        {QStringLiteral("VAMP"), QStringLiteral("Hex_Evolved_Vampire")},
        {QStringLiteral("VAMP_WHITE"), QStringLiteral("Hex_Evolved_Vampire_White")},
    };
    // An unlisted type gets the general background.
    return sprites.value(hexType, QStringLiteral("Hex_Evolved"));
}

void TechHex::Refresh() {
    // Starting from empty layers keeps nothing of the previous tech.
    Layers next;
    next.baseTint = isSelected ? 1.0 : 0.5;
    iconPicture = {};
    overlayPicture = {};
    if (tech) {
        next.background = BackgroundFor(tech->hexType->GetValue());

        IconProperty* icon = tech->baseGraphic;
        if (icon->IsCustom()) {
            iconPicture = icon->GetTexture();
            // A custom icon without a picture leaves the layer empty; no built-in icon takes its
            // place.
            if (!iconPicture.isNull()) {
                next.icon = icon->value;
                next.customIcon = true;
            }
        } else if (HasIcon(icon->value)) {
            next.icon = icon->value;
        }

        if (HasIcon(tech->techOverlay->value)) {
            next.numeral = tech->techOverlay->value;
        } else {
            // Without an overlay icon of its own, the numeral comes from the end of the id: one
            // ending in "_3" gets "tech_3" if that icon exists, while "_13" matches nothing.
            for (int n = 1; n <= 5; ++n) {
                const QString suffix = u'_' + QString::number(n);
                if (tech->id->value.endsWith(suffix)) {
                    const QString name = QStringLiteral("tech_") + QString::number(n);
                    if (HasIcon(name))
                        next.numeral = name;
                    break;
                }
            }
        }

        IconProperty* overlay = tech->graphicOverlay;
        if (overlay->IsCustom()) {
            const QImage picture = overlay->GetTexture();
            // Numerals belong to the numeral layer, whichever way they were stored.
            if (!picture.isNull() && !overlay->value.startsWith(u"tech_")) {
                overlayPicture = picture;
                next.overlay = overlay->value;
                next.customOverlay = true;
            }
        } else if (!overlay->value.startsWith(u"tech_") && HasIcon(overlay->value)) {
            next.overlay = overlay->value;
        }
        // Only a filled hex gets the solid frame; a selected empty one is drawn with a dotted
        // outline.
        next.selectedFrame = isSelected;
    }
    // Replaced in one step before the signal, so handlers see finished layers.
    shown = next;
    update();
    Q_EMIT changed();
}

QPointF TechHex::Centre() const {
    // In the parent's coordinates, like the centres passed to the drag handlers.
    return position() + QPointF(width() / 2, height() / 2);
}

void TechHex::PlaceCentre(QPointF centre) {
    setPosition(centre - QPointF(width() / 2, height() / 2));
}

double TechHex::Radius() const {
    // A flat-topped hexagon of radius r is 2r wide and r times the root of 3 high, and the tighter
    // side decides. A tile of 100 by 80 gives the smaller of 50 and about 46.2.
    return std::min(width() / 2, height() / std::sqrt(3.0));
}

int TechHex::NumberSize() const {
    return int(Radius() * 0.3);
}

bool TechHex::contains(const QPointF& point) const {
    const double r = Radius();
    // Hit testing follows the hexagon, so points in the corners of the bounding box are left to
    // the items behind or beside it.
    return Hexagon(QPointF(width() / 2, height() / 2), r).containsPoint(point, Qt::OddEvenFill);
}

void TechHex::paint(QPainter* painter) {
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPointF c(width() / 2, height() / 2);
    const double r = Radius();

    // Drawn first so that the shadow lies under the tile.
    if (isDragging) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 90));
        painter->drawPolygon(Hexagon(c + QPointF(0, 5), r - 2));
    }

    // The base: always there, brighter when selected.
    QColor base = baseColor;
    // The factor is 1 when selected and 0.75 otherwise, as the tint is 1.0 or 0.5: a channel of
    // 0.8 becomes 0.6 on an unselected tile.
    base = QColor::fromRgbF(base.redF() * (0.5 + shown.baseTint * 0.5), base.greenF() * (0.5 + shown.baseTint * 0.5),
                            base.blueF() * (0.5 + shown.baseTint * 0.5));
    painter->setPen(QPen(baseColor.lighter(shown.baseTint > 0.75 ? 150 : 115), 1.5));
    painter->setBrush(base);
    painter->drawPolygon(Hexagon(c, r - 2));

    if (tech) {
        const int bg = int(std::lround((r - 4) * 2));
        painter->drawImage(QRectF(c.x() - bg / 2.0, c.y() - bg / 2.0, bg, bg), IconImage(shown.background, bg));
        // Sizes are cut to whole pixels, which also keeps down the number of cached images. At a
        // radius of 60 the icon is 46, the numeral 20 and the overlay 21 pixels wide.
        const int iconSize = int(r * 0.78);
        // Centred, which leaves the number above a clear gap even over an icon that fills its box to the top.
        const QRectF iconRect(c.x() - iconSize / 2.0, c.y() - iconSize / 2.0, iconSize, iconSize);
        if (shown.customIcon)
            painter->drawImage(iconRect, Masked(iconPicture, iconSize));
        else if (!shown.icon.isEmpty())
            painter->drawImage(iconRect, IconImage(shown.icon, iconSize));
        if (!shown.numeral.isEmpty()) {
            const int n = int(r * 0.34);
            painter->drawImage(QRectF(c.x() - n / 2.0, c.y() + r * 0.48, n, n), IconImage(shown.numeral, n));
        }
        const int o = int(r * 0.36);
        const QRectF overlayRect(c.x() + r * 0.28, c.y() - r * 0.72, o, o);
        if (shown.customOverlay)
            painter->drawImage(overlayRect, Masked(overlayPicture, o));
        else if (!shown.overlay.isEmpty())
            painter->drawImage(overlayRect, IconImage(shown.overlay, o));
    }

    if (shown.selectedFrame) {
        painter->setPen(QPen(selectedColor, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(Hexagon(c, r - 3));
    } else if (isSelected) {
        painter->setPen(QPen(selectedColor, 2, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(Hexagon(c, r - 4));
    }
    // Its smaller radius keeps the dashed outline inside the selection frame, so both can be seen,
    // and the thin fill lets the tile show through.
    if (landing) {
        painter->setPen(QPen(selectedColor, 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(QColor(selectedColor.red(), selectedColor.green(), selectedColor.blue(), 40));
        painter->drawPolygon(Hexagon(c, r - 6));
    }

    // A hex outside the grid, as a preview, has no number.
    if (id > 0 && (!tech || !isDragging)) {
        QFont font(fontFamily);
        font.setPixelSize(NumberSize());
        painter->setFont(font);
        painter->setPen(tech ? QColor(255, 255, 255, 150) : labelColor);
        // A filled hex keeps its number in the band between its top edge and its icon.
        const QRectF label = tech ? QRectF(c.x() - r * 0.3, c.y() - r * 0.72, r * 0.6, r * 0.3)
                                  : QRectF(c.x() - r, c.y() - r * 0.3, r * 2, r * 0.6);
        painter->drawText(label, Qt::AlignCenter, QString::number(id));
    }
}

QPointF TechHex::InParent(QPointF scenePoint) const {
    // The parent stays put while the tile moves; points in the tile's own coordinates would shift
    // with each step of the drag.
    return parentItem() ? parentItem()->mapFromScene(scenePoint) : scenePoint;
}

void TechHex::Press(QPointF scenePoint) {
    pressed = true;
    isDragging = false;
    pressPoint = InParent(scenePoint);
    // Selection happens on the press, so a drag has already selected its tile before it starts.
    onSelect.Raise(this);
}

void TechHex::Move(QPointF scenePoint) {
    if (!pressed)
        return;
    const QPointF point = InParent(scenePoint);
    if (!isDragging) {
        // Shorter moves still count as a tap. With a threshold of 10, a move of (4, 5) adds up to
        // 9 and does nothing, while (6, 5) gives 11 and starts the drag. An empty hex cannot be
        // dragged.
        if ((point - pressPoint).manhattanLength() < QGuiApplication::styleHints()->startDragDistance() || !tech)
            return;
        isDragging = true;
        origPosition = Centre();
        // Keeps the grabbed spot under the pointer. A centre of (100, 100) pressed at (110, 95)
        // gives (-10, 5), so a pointer at (150, 95) puts the centre at (140, 100).
        dragOffset = origPosition - pressPoint;
        setZ(10);
        // Keeps a parent such as a Flickable from taking over the gesture halfway.
        setKeepMouseGrab(true);
        setKeepTouchGrab(true);
    }
    PlaceCentre(point + dragOffset);
    update();
    onDrag.Raise(this, Centre());
}

void TechHex::Release() {
    // A release and a lost grab can both arrive for one press; the second stops here, so the drop
    // is reported once.
    if (!pressed)
        return;
    pressed = false;
    if (!isDragging)
        return;
    // Read before the tile goes back, since handlers need the place where it was dropped.
    const QPointF dropped = Centre();
    isDragging = false;
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    onEndDrag.Raise(this, dropped);
    // Runs after the handlers, so a position they give this tile is overwritten.
    PlaceCentre(origPosition);
    setZ(0);
    update();
}

void TechHex::mousePressEvent(QMouseEvent* event) {
    // An accepted press makes the tile the mouse grabber, so moves and the release reach it even
    // outside the hexagon.
    event->accept();
    Press(event->scenePosition());
}

void TechHex::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Move(event->scenePosition());
}

void TechHex::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    Release();
}

void TechHex::mouseUngrabEvent() {
    // Losing the grab in mid-drag counts as a drop at the current place.
    Release();
}

void TechHex::touchEvent(QTouchEvent* event) {
    if (event->points().isEmpty())
        return;
    // Only the first point steers the tile; further fingers are ignored.
    const QEventPoint& point = event->points().first();
    event->accept();
    switch (point.state()) {
    case QEventPoint::Pressed:
        Press(point.scenePosition());
        break;
    case QEventPoint::Updated:
        Move(point.scenePosition());
        break;
    case QEventPoint::Released:
        Release();
        break;
    default:
        break;
    }
}
