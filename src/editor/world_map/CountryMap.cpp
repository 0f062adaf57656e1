#include "editor/world_map/CountryMap.h"

#include "platform/Numbers.h"
#include "platform/QmlType.h"
#include "platform/Resources.h"

#include <QPainter>
#include <QTouchEvent>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>

QML_TYPE(CountryMap)

CountryMap* CountryMap::instance = nullptr;

namespace {
// An SVG path of absolute moves and lines, as the map data is written. Read by hand: a regular expression took
// longer over the world's outlines than the whole rest of the map's first opening.
QPainterPath ReadPath(const QString& d) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const QByteArray text = d.toLatin1();
    const char* at = text.constData();
    const char* const end = at + text.size();
    char command = 'M';
    std::vector<double> numbers;
    auto flush = [&] {
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            const QPointF p(numbers[i], numbers[i + 1]);
            if (command == 'M' && i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        numbers.clear();
    };
    while (at < end) {
        const char c = *at;
        if (c == 'M' || c == 'L' || c == 'Z' || c == 'm' || c == 'l' || c == 'z') {
            flush();
            command = char(c & ~0x20);
            if (command == 'Z')
                path.closeSubpath();
            ++at;
        } else if (c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            double value = 0;
            const auto read = std::from_chars(at, end, value);
            if (read.ec == std::errc() || read.ec == std::errc::result_out_of_range)
                numbers.push_back(read.ec == std::errc() ? value : 0);
            at = read.ptr == at ? at + 1 : read.ptr;
        } else {
            ++at;
        }
    }
    flush();
    return path;
}

// The built-in world drawn at one size and in one set of colours, kept for the next map: every opening of the map
// would otherwise draw all the outlines again.
struct DrawnWorld {
    QImage image;
    QColor land;
    QColor border;
};
DrawnWorld& LastDrawnWorld() {
    static DrawnWorld drawn;
    return drawn;
}
} // namespace

CountryMap::CountryMap(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
    static const std::vector<Outline> world = [] {
        return ReadOutlines(resources::Read(QStringLiteral("Map/world.svg")).value_or(QByteArray()));
    }();
    outlines = world;
    instance = this;
}

CountryMap::~CountryMap() {
    if (instance == this)
        instance = nullptr;
}

std::vector<CountryMap::Outline> CountryMap::ReadOutlines(const QByteArray& svg, QSizeF* box) {
    std::vector<Outline> found;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"svg" && box) {
            const QStringList parts =
                attributes.value(QStringLiteral("viewBox")).toString().split(u' ', Qt::SkipEmptyParts);
            if (parts.size() == 4)
                *box =
                    QSizeF(numbers::ParseDouble(parts[2]).value_or(2000), numbers::ParseDouble(parts[3]).value_or(994));
        } else if (xml.name() == u"path" && attributes.hasAttribute(QStringLiteral("id"))) {
            found.push_back({attributes.value(QStringLiteral("id")).toString(),
                             ReadPath(attributes.value(QStringLiteral("d")).toString())});
        }
    }
    return found;
}

void CountryMap::SetOutlines(std::vector<Outline> value, QSizeF box) {
    outlines = std::move(value);
    builtIn = false;
    viewBox = box;
    base = {};
    update();
}

QTransform CountryMap::ToItem() const {
    const double scale = std::min(width() / viewBox.width(), height() / viewBox.height());
    const double dx = (width() - viewBox.width() * scale) / 2;
    const double dy = (height() - viewBox.height() * scale) / 2;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

const CountryMap::Outline* CountryMap::Find(const QString& id) const {
    for (const Outline& outline : outlines)
        if (outline.id == id)
            return &outline;
    return nullptr;
}

bool CountryMap::HasOutline(const QString& id) const {
    return Find(id) != nullptr;
}

QPointF CountryMap::CentreOf(const QString& id) const {
    const Outline* outline = Find(id);
    if (!outline)
        return {};
    // The middle of the bounds may be sea, as for a crescent; then the first corner of the outline stands in.
    QPointF middle = outline->path.boundingRect().center();
    if (!outline->path.contains(middle))
        middle = outline->path.pointAtPercent(0);
    return ToItem().map(middle);
}

QPointF CountryMap::Probe(QPointF p, int i) {
    if (i <= 0)
        return p;
    const bool inner = i <= 8;
    const double radius = inner ? 8 : 13;
    const double degrees = inner ? 45.0 * (i - 1) : 22.0 + 45.0 * (i - 9);
    const double a = degrees * M_PI / 180;
    // Straight up is 0 degrees and angles grow towards +x; up is -y on the screen.
    return {p.x() + radius * std::sin(a), p.y() - radius * std::cos(a)};
}

QString CountryMap::CountryAt(QPointF point) const {
    bool invertible = false;
    const QPointF at = ToItem().inverted(&invertible).map(point);
    if (!invertible || !QRectF(QPointF(), viewBox).contains(at))
        return {};
    for (const Outline& outline : outlines)
        if (outline.path.controlPointRect().contains(at) && outline.path.contains(at))
            return outline.id;
    return {};
}

void CountryMap::ProcessClick(QPointF point) {
    markers.clear();
    for (int i = 0; i < probeCount; ++i) {
        const QPointF probe = Probe(point, i);
        markers.push_back(probe);
        const QString id = CountryAt(probe);
        if (!id.isEmpty()) {
            update();
            onSelectCountry.Raise(id);
            return;
        }
    }
    update();
}

void CountryMap::Select(const QString& id) {
    if (selectedId == id)
        return;
    selectedId = id;
    update();
    Q_EMIT selectionChanged();
}

void CountryMap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        base = {};
}

void CountryMap::paint(QPainter* painter) {
    const QTransform transform = ToItem();
    const double scale = transform.m11();
    // Outlines that cross the date line stand on both edges of the map: beyond its box they would show a second
    // time beside the map, cut by the item's edge.
    const QRectF frame = transform.mapRect(QRectF(QPointF(), viewBox));
    const QSize size{int(width()), int(height())};
    DrawnWorld& drawn = LastDrawnWorld();
    if (base.size() != size && builtIn && drawn.image.size() == size && drawn.land == landColor &&
        drawn.border == borderColor)
        base = drawn.image;
    if (base.size() != size && width() > 0 && height() > 0) {
        // Every outline is drawn once per size; a change of selection draws only the chosen one again.
        base = QImage(size, QImage::Format_ARGB32_Premultiplied);
        base.fill(Qt::transparent);
        QPainter p(&base);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(frame);
        p.setTransform(transform);
        p.setBrush(landColor);
        p.setPen(QPen(borderColor, 0.8 / std::max(scale, 0.01) * 0.6));
        for (const Outline& outline : outlines)
            p.drawPath(outline.path);
        p.end();
        if (builtIn)
            drawn = {base, landColor, borderColor};
    }
    painter->drawImage(0, 0, base);
    painter->setRenderHint(QPainter::Antialiasing);
    if (const Outline* chosen = Find(selectedId)) {
        painter->save();
        painter->setClipRect(frame, Qt::IntersectClip);
        painter->setTransform(transform, true);
        painter->setBrush(selectedColor);
        painter->setPen(QPen(selectedColor.lighter(130), 1.6 / std::max(scale, 0.01)));
        painter->drawPath(chosen->path);
        painter->restore();
        // A small island is hard to see at this size: a ring marks where it is.
        const QRectF bounds = transform.mapRect(chosen->path.boundingRect());
        if (bounds.width() < 10 && bounds.height() < 10) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(selectedColor, 2));
            painter->drawEllipse(bounds.center(), 11, 11);
        }
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 70));
    for (const QPointF& marker : markers)
        painter->drawEllipse(marker, 1.6, 1.6);
}

void CountryMap::mousePressEvent(QMouseEvent* event) {
    event->accept();
    ProcessClick(event->position());
}

void CountryMap::touchEvent(QTouchEvent* event) {
    event->accept();
    if (!event->points().isEmpty() && event->points().first().state() == QEventPoint::Pressed)
        ProcessClick(event->points().first().position());
}
